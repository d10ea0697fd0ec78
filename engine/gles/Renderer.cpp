/*
 * Draws a frame in two steps: a walk over the scene sorts components into per-kind lists with
 * their world matrices, then passes draw those lists. Render goes through sky, instanced meshes,
 * blob shadows, sprites with particles, and UI, in that order, since later passes blend over
 * earlier ones. The lists hold pointers into the scene and are rebuilt on each Render. DrawLabels
 * comes later in the frame and reuses the screen size and statistics that Render left. Sprites,
 * particles, UI and labels share one quad batch, which each pass empties by flushing it.
 */
#include "engine/gles/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Animator.h"
#include "engine/core/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/gles/MeshFactory.h"
#include "engine/gles/RadialTexture.h"
#include "engine/gles/Shaders.h"
#include "engine/gles/UiPainter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/visuals/BlobShadow.h"
#include "engine/visuals/CharacterModel.h"
#include "engine/visuals/DirectionalLight.h"
#include "engine/visuals/SkyRenderer.h"
#include "engine/visuals/SpriteRenderer.h"

namespace Engine {
namespace {

// Used when the scene has no light. It is not of unit length, so DrawMeshes normalises it.
constexpr glm::vec3 kDefaultLight{0.35f, -0.75f, 0.55f};

// White, so that the vertex colour alone tints it. Halfway out the alpha is 0.5 to the power 1.5,
// about 0.354, stored as 90.
GlTexture MakeParticleTexture() {
    return MakeRadialTexture(64, 255, [](float r) { return std::pow(1.0f - r, 1.5f); });
}

// Scaling the columns of the rotation equals multiplying by a scale matrix on the right, so a
// point is scaled first, then rotated, then moved.
glm::mat4 LocalMatrix(const Transform& t) noexcept {
    glm::mat4 m = glm::mat4_cast(t.GetLocalRotation());
    const glm::vec3 s = t.GetLocalScale();
    m[0] *= s.x;
    m[1] *= s.y;
    m[2] *= s.z;
    m[3] = glm::vec4(t.GetLocalPosition(), 1.0f);
    return m;
}

// The six planes of the view volume, pointing inwards, from a view-projection matrix.
std::array<glm::vec4, 6> FrustumPlanes(const glm::mat4& m) noexcept {
    // glm stores columns; transposing makes t[i] the i-th row. A point is in view when -w <= x <=
    // w, and likewise for y and z, so each plane is the last row plus or minus another.
    const glm::mat4 t = glm::transpose(m);
    std::array<glm::vec4, 6> planes{t[3] + t[0], t[3] - t[0], t[3] + t[1],
                                    t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    for (glm::vec4& p : planes) {
        // With a unit normal, the plane equation gives a distance in world units, which
        // KeepVisible compares with a radius.
        p /= glm::length(glm::vec3(p));
    }
    return planes;
}

// Half the size of each built-in mesh along its axes.
glm::vec3 HalfExtents(std::size_t mesh) noexcept {
    // These have to follow the sizes made in MeshFactory: too small a value would make objects
    // vanish while still partly on screen.
    switch (static_cast<MeshKind>(mesh)) {
        case MeshKind::Capsule:
        case MeshKind::Cylinder:
        case MeshKind::Cone:
            return {0.5f, 1.0f, 0.5f};
        case MeshKind::Torus:
            return {0.5f, 0.15f, 0.5f};
        case MeshKind::Plane:
            return {5.0f, 0.0f, 5.0f};
        // The box and the sphere, both 1 across.
        default:
            return glm::vec3(0.5f);
    }
}

// Keeps the instances whose bounding spheres touch the view volume, in order.
void KeepVisible(std::vector<MeshInstance>& list, std::size_t mesh,
                 const std::array<glm::vec4, 6>& planes) {
    const glm::vec3 e = HalfExtents(mesh);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const glm::mat4& m = list[i].model;
        const glm::vec3 center(m[3]);
        // A column's length is the scale along that axis, so this is half the diagonal of the
        // scaled bounds: 0.866 for an unscaled box, 7.07 for an unscaled plane.
        const float radius = glm::length(glm::vec3(e.x * glm::length(glm::vec3(m[0])),
                                                   e.y * glm::length(glm::vec3(m[1])),
                                                   e.z * glm::length(glm::vec3(m[2]))));
        bool inside = true;
        for (const glm::vec4& p : planes) {
            // The distance is negative outside a plane, and below -radius the whole sphere is
            // outside. A sphere near a corner of the view may pass all six tests without being
            // visible, which costs a little drawing but loses nothing.
            if (glm::dot(glm::vec3(p), center) + p.w < -radius) {
                inside = false;
                break;
            }
        }
        if (inside) {
            // Moves survivors down over dropped entries in place; until the first drop both
            // indices are equal and nothing needs copying.
            if (kept != i) {
                list[kept] = list[i];
            }
            ++kept;
        }
    }
    list.resize(kept);
}

QuadVertex WorldVertex(glm::vec3 p, glm::vec2 uv, glm::vec4 color, float mode) {
    return {p, uv, color, mode};
}

template <class T>
bool IsA(const Component& component) noexcept {
    return dynamic_cast<const T*>(&component) != nullptr;
}

}  // namespace

// Needs a current GL context, as it builds programs, buffers and textures.
Renderer::Renderer(const std::filesystem::path& font)
    : _meshProgram("mesh", Shaders::kMeshVertex, Shaders::kMeshFragment),
      _skyProgram("sky", Shaders::kSkyVertex, Shaders::kSkyFragment),
      _quadProgram("quad", Shaders::kQuadVertex, Shaders::kQuadFragment),
      _instanceBuffers{MakeBuffer(), MakeBuffer(), MakeBuffer()},
      _emptyVao(MakeVertexArray()),
      _particleTexture(MakeParticleTexture()),
      _font(Font::Open(font)),
      _layouts(_font) {
    _meshes.reserve(kMeshKinds);
    // DrawMeshes picks a mesh by the kind's numeric value, so this list must stay in the order of
    // the enum.
    for (MeshKind kind : {MeshKind::Box, MeshKind::Sphere, MeshKind::Capsule, MeshKind::Cylinder,
                          MeshKind::Plane, MeshKind::Cone, MeshKind::Torus}) {
        _meshes.emplace_back(MeshFactory::Make(kind));
    }
    // A uniform is set on the program in use, hence Use first. The value stays with the program:
    // unit 0 is the one QuadBatch::Flush binds to.
    _quadProgram.Use();
    _quadProgram.Set("uTexture", 0);
}

// Finds the kind by the address of the component's type information. The table of casts is walked
// when a type is first met, and the answer is remembered for the renderer's life.
Renderer::Kind Renderer::KindOf(const Component& component) {
    const std::type_info* type = &typeid(component);
    for (const auto& [known, kind] : _kinds) {
        if (known == type) {
            return kind;
        }
    }
    // Each drawn type and its kind. The dynamic type decides, so one look per type is enough;
    // the first row the component is, or derives from, wins, so derived types come first.
    static constexpr std::pair<bool (*)(const Component&) noexcept, Kind> kKinds[] = {
        {&IsA<MeshRenderer>, Kind::Mesh},
        {&IsA<SpriteRenderer>, Kind::Sprite},
        {&IsA<ParticleEffect>, Kind::Particles},
        {&IsA<CharacterModel>, Kind::Character},
        {&IsA<Camera>, Kind::Camera},
        {&IsA<SkyRenderer>, Kind::Sky},
        {&IsA<DirectionalLight>, Kind::Light},
        {&IsA<Canvas>, Kind::Canvas},
        {&IsA<Image>, Kind::Image},
        {&IsA<Text>, Kind::Text},
        {&IsA<Graphic>, Kind::Graphic},
        {&IsA<BlobShadow>, Kind::Shadow},
    };
    const auto* row = std::find_if(std::begin(kKinds), std::end(kKinds),
                                   [&](const auto& entry) { return entry.first(component); });
    const Kind kind = row != std::end(kKinds) ? row->second : Kind::Other;
    // Types that are not drawn are stored as well, so they do not go through the casts again.
    _kinds.emplace_back(type, kind);
    return kind;
}

// Empties the previous frame's lists while keeping their capacity, and drops the pointers, which
// may refer to components that are gone by now.
void Renderer::Collect(const Scene& scene) {
    for (auto& list : _opaque) {
        list.clear();
    }
    for (auto& list : _transparent) {
        list.clear();
    }
    _sprites.clear();
    _particles.clear();
    _characters.clear();
    _canvases.clear();
    _graphics.clear();
    _blobShadows.Begin();
    _camera = nullptr;
    _anyCamera = nullptr;
    _sky = nullptr;
    _light = nullptr;
    // Forgotten per frame, so that changed material values are read again.
    _lastMaterial = nullptr;
    _time = scene.GetRuntime().GetClock().gameTime;
    for (const Transform* root : scene.GetRootTransforms()) {
        Visit(root->GetGameObject(), glm::mat4(1.0f));
    }
    // Without a camera tagged as the main one, the first camera met is used. With no camera at
    // all, this stays null and Render leaves out the world passes.
    if (_camera == nullptr) {
        _camera = _anyCamera;
    }
}

// Depth first, parents before children. An inactive or dying object ends the walk there, which
// hides its whole subtree.
void Renderer::Visit(const GameObject& object, const glm::mat4& parentWorld) {
    if (!object.IsActiveSelf() || object.IsDestroyRequested()) {
        return;
    }
    // Built on the way down, so each object's matrix is computed once from its parent's.
    const glm::mat4 world = parentWorld * LocalMatrix(object.GetTransform());
    for (const auto& owned : object.GetAllComponents()) {
        const Component& c = *owned;
        if (!c.IsAlive()) {
            continue;
        }
        const Kind kind = KindOf(c);
        switch (kind) {
            case Kind::Mesh: {
                // The plain static casts in this switch are sound because KindOf settled the type
                // with a dynamic cast.
                const auto& r = static_cast<const MeshRenderer&>(c);
                const Material* material = r.sharedMaterial.get();
                if (!r.enabled || material == nullptr) {
                    break;
                }
                // Neighbours often share a material, so the named lookups are repeated only when
                // it changes. The colour is read directly each time.
                if (material != _lastMaterial) {
                    _lastMaterial = material;
                    _lastParams = {material->GetFloat("Emission"),
                                   material->HasProperty("Smoothness")
                                       ? material->GetFloat("Smoothness")
                                       : 0.25f,
                                   0.0f, 0.0f};
                }
                AddMesh(r.mesh, world, material->color, _lastParams);
                break;
            }
            case Kind::Sprite:
                if (static_cast<const SpriteRenderer&>(c).enabled) {
                    _sprites.push_back({&c, world});
                }
                break;
            case Kind::Particles:
                if (static_cast<const ParticleEffect&>(c).visible) {
                    _particles.push_back(static_cast<const ParticleEffect*>(&c));
                }
                break;
            case Kind::Character:
                if (static_cast<const CharacterModel&>(c).enabled) {
                    _characters.push_back({&c, world});
                }
                break;
            case Kind::Camera:
                if (_anyCamera == nullptr) {
                    _anyCamera = static_cast<const Camera*>(&c);
                }
                // The tag is tested until a tagged camera is found, so the first one in visiting
                // order wins; sky and light also go to the first one met.
                if (_camera == nullptr && object.CompareTag(Camera::kMainCameraTag)) {
                    _camera = static_cast<const Camera*>(&c);
                }
                break;
            case Kind::Sky:
                if (_sky == nullptr) {
                    _sky = static_cast<const SkyRenderer*>(&c);
                }
                break;
            case Kind::Light:
                if (_light == nullptr) {
                    _light = static_cast<const DirectionalLight*>(&c);
                    _lightWorld = world;
                }
                break;
            case Kind::Canvas:
                // The position in this list breaks ties between canvases in DrawUi, so it must
                // keep the visiting order.
                _canvases.push_back(static_cast<const Canvas*>(&c));
                break;
            case Kind::Image:
            case Kind::Text:
            case Kind::Graphic:
                // The kind is kept beside the pointer so that DrawUi can cast back to Image or
                // Text without another lookup.
                _graphics.push_back({static_cast<const Graphic*>(&c), kind});
                break;
            case Kind::Shadow:
                _blobShadows.Add(static_cast<const BlobShadow&>(c), world);
                break;
            case Kind::Other:
                break;
        }
    }
    for (const Transform* child : object.GetTransform().GetChildren()) {
        Visit(child->GetGameObject(), world);
    }
}

// Alpha decides the list: 0.5 goes to the blended one, 1.0 to the opaque one. The small margin
// keeps a colour that misses 1 by rounding out of blending.
void Renderer::AddMesh(MeshKind mesh, const glm::mat4& world, glm::vec4 color, glm::vec4 params) {
    const auto index = static_cast<std::size_t>(mesh);
    auto& list = color.a < 0.999f ? _transparent[index] : _opaque[index];
    list.push_back({world, color, params});
}

// Turns the characters that Collect found into ordinary mesh instances, so it has to run after
// Collect and before DrawMeshes culls and uploads.
void Renderer::AddCharacters() {
    for (const Placed& placed : _characters) {
        const auto& model = static_cast<const CharacterModel&>(*placed.component);
        const Animator* animator = model.GetGameObject().GetComponent<Animator>();
        // Without an animator the state is taken from 0.
        const CharacterState state =
            CharacterStateFrom(animator != nullptr ? animator->GetFloat("State") : 0.0f);
        // Each bot moves a little out of step with its neighbours.
        const float phase = static_cast<float>(model.GetGameObject().GetId().index % 97u) * 0.37f;
        // One buffer reused for each character in turn.
        _parts.clear();
        PoseCharacter(model, state, static_cast<float>(_time), phase, _parts);
        // The height scales the part matrices together, as it is applied between the object's
        // world matrix and theirs.
        const glm::mat4 base = glm::scale(placed.world, glm::vec3(model.height));
        for (const CharacterPart& part : _parts) {
            // No emission, smoothness 0.35.
            AddMesh(part.mesh, base * part.local, part.color, {0.0f, 0.35f, 0.0f, 0.0f});
        }
    }
}

void Renderer::Render(const Scene& scene, glm::ivec2 viewport) {
    _stats = {};
    // The stand-ins it makes (a default sky) belong to the run it draws.
    ObjectRegistry::Scope ids(scene.GetServices().GetObjects());
    const ScreenState& screen = scene.GetServices().GetScreen();
    // Kept for DrawUi and DrawLabels, which lay out in screen units. The viewport may have another
    // size in pixels.
    _screenSize = {static_cast<float>(screen.GetWidth()), static_cast<float>(screen.GetHeight())};
    // Pruned before any text of this frame is drawn; the count of layouts made is read once the UI
    // is done.
    _layouts.Prune();
    Collect(scene);
    AddCharacters();
    glViewport(0, 0, viewport.x, viewport.y);
    glDisable(GL_CULL_FACE);
    // The depth mask also governs glClear, so with it off the depth buffer would keep the last
    // frame's values.
    glDepthMask(GL_TRUE);
    const SkyGradient sky = _sky != nullptr ? _sky->gradient : SkyGradient{};
    glClearColor(sky.bottom.r, sky.bottom.g, sky.bottom.b, 1.0f);
    glClearDepthf(1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawSky(sky);
    if (_camera != nullptr) {
        const glm::mat4 view = _camera->GetDrawWorldToCameraMatrix();
        const glm::mat4 viewProjection = _camera->GetProjectionMatrix() * view;
        // The inverse of the view matrix places the camera in the world; its last column is the
        // eye.
        const glm::vec3 cameraPosition = glm::vec3(glm::inverse(view)[3]);
        DrawMeshes(viewProjection, cameraPosition);
        _stats.drawCalls += _blobShadows.Draw(_quadProgram, viewProjection);
        DrawWorldQuads(*_camera, viewProjection);
    }
    // Drawn even without a camera, so a menu in an otherwise empty scene still shows.
    DrawUi();
    // After the last pass that asks for picture textures.
    _textures.Prune();
    _stats.textLayouts = _layouts.GetMadeCount();
}

void Renderer::DrawSky(const SkyGradient& sky) {
    // Turning the depth test off also stops depth writes, so the depth buffer stays cleared and
    // the meshes can cover the sky.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    _skyProgram.Use();
    _skyProgram.Set("uTop", sky.top);
    _skyProgram.Set("uBottom", sky.bottom);
    // The draw takes no vertex attributes, so an empty vertex array is enough for its single
    // triangle.
    glBindVertexArray(_emptyVao.GetId());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++_stats.drawCalls;
}

void Renderer::DrawMeshes(const glm::mat4& viewProjection, glm::vec3 cameraPosition) {
    // What lies outside the view costs the GPU nothing if it is never sent.
    const std::array<glm::vec4, 6> planes = FrustumPlanes(viewProjection);
    for (std::size_t i = 0; i < kMeshKinds; ++i) {
        KeepVisible(_opaque[i], i, planes);
        KeepVisible(_transparent[i], i, planes);
    }
    // Counted after culling, so the buffer is sized for what will really be sent. With nothing
    // left, the pass ends before touching any GL state.
    std::size_t total = 0;
    for (std::size_t i = 0; i < kMeshKinds; ++i) {
        total += _opaque[i].size() + _transparent[i].size();
    }
    if (total == 0) {
        return;
    }
    _stats.meshInstances = static_cast<int>(total);
    // Buffers take turns, so that new data does not go into the one just used, which the GPU may
    // still be reading.
    _instanceTurn = (_instanceTurn + 1) % kInstanceBuffers;
    const GLuint buffer = _instanceBuffers[_instanceTurn].GetId();
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // Grows with half as much again to spare, and never below 1024: 1000 instances reserve 1500,
    // 100 reserve 1024. The capacity is kept per buffer, so each one grows on its own turn.
    if (_instanceCapacity[_instanceTurn] < total) {
        const std::size_t capacity = std::max<std::size_t>(total + total / 2, 1024);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity * sizeof(MeshInstance)),
                     nullptr, GL_DYNAMIC_DRAW);
        _instanceCapacity[_instanceTurn] = capacity;
    }

    _meshProgram.Use();
    _meshProgram.Set("uViewProjection", viewProjection);
    _meshProgram.Set("uCameraPosition", cameraPosition);
    glm::vec3 lightDirection = glm::normalize(kDefaultLight);
    glm::vec3 lightColor(1.0f, 0.97f, 0.9f);
    if (_light != nullptr) {
        // A light shines along its object's +Z. The zero fourth component leaves out the
        // translation, and normalising removes the scale.
        lightDirection = glm::normalize(glm::vec3(_lightWorld * glm::vec4(0, 0, 1, 0)));
        lightColor = _light->color * _light->intensity;
    }
    _meshProgram.Set("uLightDirection", lightDirection);
    _meshProgram.Set("uLightColor", lightColor);
    // Supplies the default ambient and fog values when the scene has no sky. Creating this
    // component relies on the registry scope that Render opened.
    const SkyRenderer defaults;
    const SkyRenderer& env = _sky != nullptr ? *_sky : defaults;
    _meshProgram.Set("uAmbientSky", env.ambientSky);
    _meshProgram.Set("uAmbientGround", env.ambientGround);
    _meshProgram.Set("uFogColor", env.fog ? env.fogColor : glm::vec4(0.0f));
    _meshProgram.Set("uFogRange", glm::vec2(env.fogStart, env.fogEnd));

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Our view is left-handed, so outward faces wind clockwise on screen.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    GLintptr offset = 0;
    // Packs the lists one behind another in the same buffer: ten instances of 96 bytes leave the
    // next list starting at byte 960. The capacity check above covered the sum of the lists, so
    // the writes stay inside.
    auto drawList = [&](std::size_t kind, const std::vector<MeshInstance>& list) {
        if (list.empty()) {
            return;
        }
        const auto bytes = static_cast<GLsizeiptr>(list.size() * sizeof(MeshInstance));
        // Bound again for each list, because glBufferSubData writes to whichever buffer is bound
        // at that moment.
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glBufferSubData(GL_ARRAY_BUFFER, offset, bytes, list.data());
        const GpuMesh& mesh = _meshes[kind];
        mesh.Bind(buffer, offset);
        // The index type has to match the 16-bit indices of MeshData.
        glDrawElementsInstanced(GL_TRIANGLES, mesh.GetIndexCount(), GL_UNSIGNED_SHORT, nullptr,
                                static_cast<GLsizei>(list.size()));
        ++_stats.drawCalls;
        offset += bytes;
    };
    // Opaque meshes go first and write depth. The blended ones are then tested against it but do
    // not write, so they cannot hide one another or the quads drawn later.
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (std::size_t i = 0; i < kMeshKinds; ++i) {
        drawList(i, _opaque[i]);
    }
    glEnable(GL_BLEND);
    // Colour blends by alpha, while the target's own alpha adds up as coverage: 0.5 over 0.5 gives
    // 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (std::size_t i = 0; i < kMeshKinds; ++i) {
        drawList(i, _transparent[i]);
    }
    // Put back for the passes that follow, as are culling and the vertex array; flat quads may be
    // seen from behind.
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
}

void Renderer::DrawWorldQuads(const Camera& camera, const glm::mat4& viewProjection) {
    if (_sprites.empty() && _particles.empty()) {
        return;
    }
    const glm::mat4 view = camera.GetDrawWorldToCameraMatrix();
    // The rows of the view matrix's rotation are the camera's axes in world space, which lets
    // quads face the camera without a matrix of their own.
    const glm::vec3 right(view[0][0], view[1][0], view[2][0]);
    const glm::vec3 up(view[0][1], view[1][1], view[2][1]);
    const glm::vec3 eye = glm::vec3(glm::inverse(view)[3]);

    // Far sprites first, so that near ones blend over them; sorting order decides first.
    std::sort(_sprites.begin(), _sprites.end(), [&](const Placed& a, const Placed& b) {
        const auto& sa = static_cast<const SpriteRenderer&>(*a.component);
        const auto& sb = static_cast<const SpriteRenderer&>(*b.component);
        // A sprite of order 1 at distance 20 is therefore drawn over one of order 0 at distance 5.
        if (sa.sortingOrder != sb.sortingOrder) {
            return sa.sortingOrder < sb.sortingOrder;
        }
        return glm::distance(glm::vec3(a.world[3]), eye) >
               glm::distance(glm::vec3(b.world[3]), eye);
    });
    _quads.Begin();
    for (const Placed& placed : _sprites) {
        const auto& sprite = static_cast<const SpriteRenderer&>(*placed.component);
        const float fill = std::clamp(sprite.fillAmount, 0.0f, 1.0f);
        if (fill <= 0.0f) {
            continue;
        }
        const glm::vec3 center(placed.world[3]);
        const glm::vec3 axisX(placed.world[0]);
        const glm::vec3 axisY(placed.world[1]);
        // The world matrix supplies the scale even when the sprite faces the camera: width 2 under
        // a scale of 3 gives a half width of 3.
        const glm::vec2 half =
            sprite.size * 0.5f * glm::vec2(glm::length(axisX), glm::length(axisY));
        const glm::vec3 dx = sprite.faceCamera ? right : glm::normalize(axisX);
        const glm::vec3 dy = sprite.faceCamera ? up : glm::normalize(axisY);
        const glm::vec3 left = center - dx * half.x;
        // The fill grows from the left edge: with a half width of 3 and a fill of 0.25 the quad
        // ends 1.5 from that edge. The u coordinate stops at the same fraction, so the picture is
        // cut off, not squeezed.
        const glm::vec3 fillEnd = left + dx * (2.0f * half.x * fill);
        // Without a picture the sprite samples the font atlas at its white spot, with mode 1
        // reading that as full coverage. Neighbouring plain sprites then share a texture and so a
        // draw call.
        const bool plain = sprite.picture == nullptr;
        const GLuint texture = plain ? _font.GetTexture() : _textures.Get(sprite.picture);
        const float mode = plain ? 1.0f : 0.0f;
        const glm::vec2 white = _font.GetWhiteUv();
        auto uv = [&](float u, float v) { return plain ? white : glm::vec2(u, v); };
        _quads.Quad(texture, WorldVertex(left - dy * half.y, uv(0, 0), sprite.color, mode),
                    WorldVertex(fillEnd - dy * half.y, uv(fill, 0), sprite.color, mode),
                    WorldVertex(fillEnd + dy * half.y, uv(fill, 1), sprite.color, mode),
                    WorldVertex(left + dy * half.y, uv(0, 1), sprite.color, mode));
        ++_stats.sprites;
    }
    for (const ParticleEffect* effect : _particles) {
        for (const Particle& p : effect->GetParticles()) {
            // Particles fade out over the last part of their life instead of vanishing.
            const float left = p.lifetime > 0.0f ? 1.0f - p.age / p.lifetime : 1.0f;
            // Full strength until 40 percent of the life is left, then a smooth fall: with 10
            // percent left, the alpha is multiplied by about 0.156. A lifetime of zero or less
            // means no fading.
            const glm::vec4 color(glm::vec3(p.color),
                                  p.color.a * glm::smoothstep(0.0f, 0.4f, left));
            const float h = p.size * 0.5f;
            const glm::vec3 r = right * h;
            const glm::vec3 u = up * h;
            // A flat quad through the particle's centre is cut by any surface the particle
            // touches (the ground under a blast): drawn at the near side of its ball it is not.
            const glm::vec3 toEye = eye - p.position;
            const float distance = glm::length(toEye);
            // Moved towards the eye by half its size, but by no more than half the distance, so it
            // cannot reach or pass the camera: with h = 1 it moves 1 at distance 10 and 0.5 at
            // distance 1. At almost no distance it stays put, as the division would fail.
            const glm::vec3 c = distance > 1e-4f
                                    ? p.position + toEye * (std::min(h, distance * 0.5f) / distance)
                                    : p.position;
            _quads.Quad(_particleTexture.GetId(), WorldVertex(c - r - u, {0, 0}, color, 0),
                        WorldVertex(c + r - u, {1, 0}, color, 0),
                        WorldVertex(c + r + u, {1, 1}, color, 0),
                        WorldVertex(c - r + u, {0, 1}, color, 0));
            ++_stats.particles;
        }
    }
    // Set here because DrawMeshes may have returned early, leaving the depth test off after the
    // sky. Quads are hidden by solid meshes but do not write depth themselves.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _quadProgram.Use();
    _quadProgram.Set("uViewProjection", viewProjection);
    _stats.drawCalls += _quads.Flush();
    glDepthMask(GL_TRUE);
}

// Joins each shown graphic with its canvas, sorts them from back to front, and paints them into
// one batch over the finished scene.
void Renderer::DrawUi() {
    struct Item {
        const Graphic* graphic;
        Kind kind;
        const Canvas* canvas;
        std::size_t canvasIndex;
        std::size_t graphicIndex;
    };
    std::vector<Item> items;
    for (std::size_t i = 0; i < _graphics.size(); ++i) {
        const Graphic* graphic = _graphics[i].graphic;
        const Canvas* canvas = graphic->GetCanvas();
        if (canvas == nullptr || graphic->GetRectTransform() == nullptr || !graphic->IsShown()) {
            continue;
        }
        // A canvas that was not collected gets the list's size as its index, which places it
        // behind the collected ones in the tie-break.
        const auto at = std::find(_canvases.begin(), _canvases.end(), canvas);
        items.push_back({graphic, _graphics[i].kind, canvas,
                         static_cast<std::size_t>(at - _canvases.begin()), i});
    }
    if (items.empty()) {
        return;
    }
    // Back to front: the reverse of the UI ray cast's frontmost-first order.
    auto key = [](const Item& item) {
        // Compared from left to right, smaller values drawn first and so underneath. False sorts
        // before true, so at equal sorting order canvases placed by the camera lie below the
        // others; after that the visiting order decides.
        return std::make_tuple(item.canvas->sortingOrder, !item.canvas->IsPlacedByCamera(),
                               item.canvasIndex, item.graphicIndex);
    };
    std::stable_sort(items.begin(), items.end(),
                     [&](const Item& a, const Item& b) { return key(a) < key(b); });

    UiPainter painter(_quads, _font, _layouts);
    _quads.Begin();
    for (const Item& item : items) {
        const Rect rect = item.graphic->GetRectTransform()->GetScreenRect();
        glm::vec4 color = item.graphic->color;
        // A button that cannot be clicked darkens the graphic on its own object to 60 percent and
        // keeps its alpha.
        if (const Button* button = item.graphic->GetComponent<Button>();
            button != nullptr && !button->IsClickable()) {
            color = glm::vec4(glm::vec3(color) * 0.6f, color.a);
        }
        // Other graphics match neither branch: they add no shapes but are counted below.
        if (item.kind == Kind::Image) {
            const auto& image = static_cast<const Image&>(*item.graphic);
            const GLuint texture = image.picture ? _textures.Get(image.picture) : 0;
            painter.DrawImage(texture, rect, color, image.fillMethod, image.fillOrigin,
                              image.fillClockwise, image.GetFillAmount());
        } else if (item.kind == Kind::Text) {
            const auto& text = static_cast<const Text&>(*item.graphic);
            // The font size is scaled with the canvas to match the screen rectangle.
            painter.DrawText(text.text, rect, text.fontSize * item.canvas->GetScaleFactor(),
                             text.alignment, color);
        }
        ++_stats.uiElements;
    }
    // The UI ignores depth, so the order of the batch alone decides what covers what.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _quadProgram.Use();
    // Maps (0, 0) to the lower left and the screen size to the upper right, so the picture fills
    // the viewport whatever its size in pixels.
    _quadProgram.Set("uViewProjection",
                     glm::ortho(0.0f, _screenSize.x, 0.0f, _screenSize.y, -1.0f, 1.0f));
    _stats.drawCalls += _quads.Flush();
}

// Has to follow a Render, whose screen size it draws with and whose statistics it adds to.
void Renderer::DrawLabels(std::span<const GuiLabel> labels, glm::ivec2 viewport) {
    if (labels.empty()) {
        return;
    }
    glViewport(0, 0, viewport.x, viewport.y);
    UiPainter painter(_quads, _font, _layouts);
    _quads.Begin();
    for (const GuiLabel& label : labels) {
        Rect shadow = label.rect;
        // A darker copy goes in first, 1.5 to the right and, as y points up, 1.5 down, so that the
        // text reads on any background. Its alpha follows the label's, so both fade together.
        shadow.x += 1.5f;
        shadow.y -= 1.5f;
        painter.DrawText(label.text, shadow, label.fontSize, Text::Alignment::UpperLeft,
                         {0.0f, 0.0f, 0.0f, 0.6f * label.color.a});
        painter.DrawText(label.text, label.rect, label.fontSize, Text::Alignment::UpperLeft,
                         label.color);
    }
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _quadProgram.Use();
    _quadProgram.Set("uViewProjection",
                     glm::ortho(0.0f, _screenSize.x, 0.0f, _screenSize.y, -1.0f, 1.0f));
    _stats.drawCalls += _quads.Flush();
    // Read again, since the labels may have needed new layouts after Render took the count.
    _stats.textLayouts = _layouts.GetMadeCount();
}

}  // namespace Engine
