#pragma once

namespace Engine {
class Material;
}

namespace MCorvelUtils::ExtensionMethods {

// Switches a standard material between opaque, cut-out, fading and transparent drawing.
class ShaderExtensionMethods {
public:
    ShaderExtensionMethods() = delete;

    enum class BlendMode { Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3 };

    // Sets the float "_Mode", the integers "_SrcBlend", "_DstBlend" and "_ZWrite", the keywords
    // "_ALPHATEST_ON", "_ALPHABLEND_ON" and "_ALPHAPREMULTIPLY_ON" and the render queue. Another
    // value changes nothing.
    static void ChangeRenderMode(Engine::Material& material, BlendMode blendMode);
};

}  // namespace MCorvelUtils::ExtensionMethods
