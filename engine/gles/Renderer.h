#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <span>
#include <typeinfo>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/gles/CharacterPose.h"
#include "engine/gles/Font.h"
#include "engine/gles/GpuMesh.h"
#include "engine/gles/MeshInstance.h"
#include "engine/gles/QuadBatch.h"
#include "engine/gles/RenderStats.h"
#include "engine/gles/ShaderProgram.h"
#include "engine/gles/TextLayoutCache.h"
#include "engine/gles/TextureCache.h"
#include "engine/ui/GuiLabel.h"
#include "engine/visuals/MeshRenderer.h"
#include "engine/visuals/SkyGradient.h"

namespace Engine {

class Scene;
class GameObject;
class Camera;
class SkyRenderer;
class DirectionalLight;
class SpriteRenderer;
class ParticleEffect;
class CharacterModel;
class Canvas;
class Graphic;

// Draws a scene with OpenGL ES 3.0 into the current framebuffer: sky, meshes instanced by mesh,
// bots, world sprites, particles, then the UI of every canvas. It only reads the scene. Needs a
// current GL context for its whole life; setting up throws RenderError naming what failed.
class Renderer {
public:
    // An empty font path, or an unusable font, takes the default font (see Font::Open).
    explicit Renderer(const std::filesystem::path& font = {});
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws a frame over the whole viewport of this many pixels.
    void Render(const Scene& scene, glm::ivec2 viewport);
    // Draws immediate-mode labels over what is there; their draw calls join the frame's count.
    void DrawLabels(std::span<const GuiLabel> labels, glm::ivec2 viewport);

    [[nodiscard]] const RenderStats& GetStats() const noexcept { return _stats; }

private:
    enum class Kind {
        Other,
        Mesh,
        Sprite,
        Particles,
        Character,
        Camera,
        Sky,
        Light,
        Canvas,
        Image,
        Text,
        Graphic,  // of another type than these two: counted, not drawn
    };
    struct Placed {
        const Component* component;
        glm::mat4 world;
    };
    struct UiElement {
        const Graphic* graphic;
        Kind kind;
    };
    static constexpr std::size_t kMeshKinds = 7;

    [[nodiscard]] Kind KindOf(const Component& component);
    void Collect(const Scene& scene);
    void Visit(const GameObject& object, const glm::mat4& parentWorld);
    void AddMesh(MeshKind mesh, const glm::mat4& world, glm::vec4 color, glm::vec4 params);
    void AddCharacters();
    void DrawSky(const SkyGradient& sky);
    void DrawMeshes(const glm::mat4& viewProjection, glm::vec3 cameraPosition);
    void DrawWorldQuads(const Camera& camera, const glm::mat4& viewProjection);
    void DrawUi();

    glm::vec2 _screenSize{1.0f};  // of the scene last drawn, in pixels
    ShaderProgram _meshProgram;
    ShaderProgram _skyProgram;
    ShaderProgram _quadProgram;
    std::vector<GpuMesh> _meshes;
    // Instance buffers used in turn, so that a frame never waits for one the GPU still reads,
    // each kept at its size so that frames do not allocate.
    static constexpr std::size_t kInstanceBuffers = 3;
    std::array<GlBuffer, kInstanceBuffers> _instanceBuffers;
    std::array<std::size_t, kInstanceBuffers> _instanceCapacity{};
    std::size_t _instanceTurn = 0;
    GlVertexArray _emptyVao;
    GlTexture _particleTexture;
    Font _font;
    TextLayoutCache _layouts;  // of _font, so declared after it
    QuadBatch _quads;
    TextureCache _textures;
    RenderStats _stats;

    // Gathered from the scene each frame; kept to reuse their memory.
    std::vector<std::pair<const std::type_info*, Kind>> _kinds;
    std::array<std::vector<MeshInstance>, kMeshKinds> _opaque;
    std::array<std::vector<MeshInstance>, kMeshKinds> _transparent;
    std::vector<Placed> _sprites;
    std::vector<const ParticleEffect*> _particles;
    std::vector<Placed> _characters;
    std::vector<CharacterPart> _parts;
    std::vector<const Canvas*> _canvases;
    std::vector<UiElement> _graphics;
    const Camera* _camera = nullptr;
    const Camera* _anyCamera = nullptr;
    const SkyRenderer* _sky = nullptr;
    const DirectionalLight* _light = nullptr;
    glm::mat4 _lightWorld{1.0f};
    const Material* _lastMaterial = nullptr;
    glm::vec4 _lastParams{0.0f};
    double _time = 0.0;
};

}  // namespace Engine
