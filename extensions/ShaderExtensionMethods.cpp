#include "extensions/ShaderExtensionMethods.h"

#include "engine/graphics/Material.h"

namespace MCorvelUtils::ExtensionMethods {
namespace {
// Blend factors as the renderer numbers them.
constexpr float kBlendZero = 0.0f;
constexpr float kBlendOne = 1.0f;
constexpr float kBlendSrcAlpha = 5.0f;
constexpr float kBlendOneMinusSrcAlpha = 10.0f;

struct RenderState {
    float mode;
    float srcBlend;
    float dstBlend;
    float zWrite;
    bool alphaTest;
    bool alphaBlend;
    bool alphaPremultiply;
};

void Apply(Engine::Material& material, const RenderState& s) {
    material.SetFloat("_Mode", s.mode);
    material.SetFloat("_SrcBlend", s.srcBlend);
    material.SetFloat("_DstBlend", s.dstBlend);
    material.SetFloat("_ZWrite", s.zWrite);
    material.SetFloat("_ALPHATEST_ON", s.alphaTest ? 1.0f : 0.0f);
    material.SetFloat("_ALPHABLEND_ON", s.alphaBlend ? 1.0f : 0.0f);
    material.SetFloat("_ALPHAPREMULTIPLY_ON", s.alphaPremultiply ? 1.0f : 0.0f);
}
}  // namespace

void ShaderExtensionMethods::ChangeRenderMode(Engine::Material& material, BlendMode blendMode) {
    switch (blendMode) {
        case BlendMode::Opaque:
            Apply(material, {0.0f, kBlendOne, kBlendZero, 1.0f, false, false, false});
            break;
        case BlendMode::Cutout:
            Apply(material, {1.0f, kBlendOne, kBlendZero, 1.0f, true, false, false});
            break;
        case BlendMode::Fade:
            Apply(material,
                  {2.0f, kBlendSrcAlpha, kBlendOneMinusSrcAlpha, 0.0f, false, true, false});
            break;
        case BlendMode::Transparent:
            Apply(material, {3.0f, kBlendOne, kBlendOneMinusSrcAlpha, 0.0f, false, false, true});
            break;
    }
}

}  // namespace MCorvelUtils::ExtensionMethods
