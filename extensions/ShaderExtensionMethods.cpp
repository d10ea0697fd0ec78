/*
 * Puts a material into one of four drawing modes, each described by a fixed row of settings.
 * ChangeRenderMode picks the row and Apply writes every field of it, so none of these settings
 * lingers from the mode before.
 */
#include "extensions/ShaderExtensionMethods.h"

#include <string_view>

#include "engine/visuals/Material.h"

namespace MCorvelUtils::ExtensionMethods {
namespace {
// Blend factors as the renderer numbers them.
constexpr int kBlendZero = 0;
constexpr int kBlendOne = 1;
constexpr int kBlendSrcAlpha = 5;
constexpr int kBlendOneMinusSrcAlpha = 10;

// Render queues: cut-outs after the opaque queue (2000), fading and transparent after both.
constexpr int kQueueAlphaTest = 2450;
constexpr int kQueueTransparent = 3000;
constexpr int kQueueFromShader = -1;

// The rows in ChangeRenderMode fill these fields by position, so reordering them changes what each
// row means.
struct RenderState {
    float mode;
    int srcBlend;
    int dstBlend;
    int zWrite;
    bool alphaTest;
    bool alphaBlend;
    bool alphaPremultiply;
    int renderQueue;
};

void SetKeyword(Engine::Material& material, std::string_view keyword, bool on) {
    if (on) {
        material.EnableKeyword(keyword);
    } else {
        material.DisableKeyword(keyword);
    }
}

void Apply(Engine::Material& material, const RenderState& s) {
    material.SetFloat("_Mode", s.mode);
    material.SetInt("_SrcBlend", s.srcBlend);
    material.SetInt("_DstBlend", s.dstBlend);
    material.SetInt("_ZWrite", s.zWrite);
    // Keywords are switched off as well as on; otherwise going from Cutout to Fade would leave the
    // alpha test enabled.
    SetKeyword(material, "_ALPHATEST_ON", s.alphaTest);
    SetKeyword(material, "_ALPHABLEND_ON", s.alphaBlend);
    SetKeyword(material, "_ALPHAPREMULTIPLY_ON", s.alphaPremultiply);
    material.renderQueue = s.renderQueue;
}
}  // namespace

void ShaderExtensionMethods::ChangeRenderMode(Engine::Material& material, BlendMode blendMode) {
    switch (blendMode) {
        case BlendMode::Opaque:
            Apply(material,
                  {0.0f, kBlendOne, kBlendZero, 1, false, false, false, kQueueFromShader});
            break;
        case BlendMode::Cutout:
            // Blends like Opaque, with the source replacing the target; the alpha test is what
            // sets it apart.
            Apply(material, {1.0f, kBlendOne, kBlendZero, 1, true, false, false, kQueueAlphaTest});
            break;
        case BlendMode::Fade:
            // The source is weighted by its alpha: at 0.25 a quarter of the surface colour mixes
            // with three quarters of the background.
            Apply(material, {2.0f, kBlendSrcAlpha, kBlendOneMinusSrcAlpha, 0, false, true, false,
                             kQueueTransparent});
            break;
        case BlendMode::Transparent:
            // The source factor is one because the colour is expected to be multiplied by alpha
            // already, which the premultiply keyword goes with.
            Apply(material, {3.0f, kBlendOne, kBlendOneMinusSrcAlpha, 0, false, false, true,
                             kQueueTransparent});
            break;
    }
}

}  // namespace MCorvelUtils::ExtensionMethods
