/*
 * Loads a well-formed fixture game and checks that the objects, fields, references and overrides
 * in its files arrive in the running scene. Most tests start from a helper that loads the build
 * list, hands it to a runtime and opens the first scene; they then find objects by path and
 * compare addresses, because a reference must lead to the very object and not to an equal one.
 * Others instantiate templates directly, or load assets through a loader that is destroyed before
 * they are used, which checks that the returned shared pointers keep alive all that they refer to.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "TestRegistries.h"
#include "engine/core/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/data/DataLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/visuals/MeshRenderer.h"

namespace {

using Engine::GameObject;

// A new game for each test, so changes such as clicks or added copies stay within it. Members are
// destroyed in reverse order, so the runtime goes before the loader. The scene pointer owns
// nothing: it points into the runtime and is valid only while that scene stays open.
struct LoadedGame {
    Engine::DataLoader loader{WALLSMASH_TEST_DIR "/fixtures/good", TestRegistries::Get().components,
                              TestRegistries::Get().configs};
    Engine::Runtime runtime;
    Engine::Scene* scene = nullptr;

    LoadedGame() {
        auto list = loader.LoadBuildList();
        // Problems are reported before the value is taken, because Take throws when there are any
        // and would end the constructor. ADD_FAILURE is used since the fatal assertions return
        // from the function, which a constructor does not allow.
        for (const auto& p : list.problems) {
            ADD_FAILURE() << p.ToString();
        }
        runtime.SetBuildList(std::move(list).Take());
        scene = &runtime.OpenScene(0);
    }
    // Throws when nothing is found, so it never returns a null reference and the tests can chain
    // calls on the result. A wrong path then fails its test with the path in the message.
    [[nodiscard]] GameObject& Find(std::string_view path) const {
        GameObject* o = scene->FindByPath(path);
        if (o == nullptr) {
            throw std::runtime_error("no object " + std::string(path));
        }
        return *o;
    }
};

TEST(SceneLoader, BuildsTheBuildListInOrderWithTheSceneNames) {
    LoadedGame game;
    EXPECT_EQ(game.runtime.GetSceneCountInBuildList(), 2);
    EXPECT_EQ(game.scene->GetName(), "Main");
    // The first scene's name has been read by now, so this check does not depend on what opening
    // the second scene does to the first.
    EXPECT_EQ(game.runtime.OpenScene(1).FindByPath("Ground")->GetName(), "Ground");
}

TEST(SceneLoader, BuildsObjectsWithTheirPlacementAndComponentFields) {
    LoadedGame game;
    GameObject& camera = game.Find("Main Camera");
    EXPECT_EQ(camera.GetTag(), "MainCamera");
    EXPECT_EQ(camera.GetTransform().GetLocalPosition(), glm::vec3(0, 3, -8));
    // The dot product of two unit vectors is the cosine of the angle between them, so a value near
    // 1 means that the camera looks along +x. A tolerance of 1e-5 allows about a quarter of a
    // degree, room for the rounding in the rotation.
    EXPECT_NEAR(glm::dot(camera.GetTransform().GetForward(), glm::vec3(1, 0, 0)), 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(camera.GetComponent<Engine::Camera>()->fieldOfView, 50.0f);

    GameObject& cube = game.Find("cube");  // named by its id when it has no name
    EXPECT_EQ(cube.GetLayer(), 5);
    EXPECT_EQ(cube.GetTransform().GetLocalScale(), glm::vec3(2));
    auto* renderer = cube.GetComponent<Engine::MeshRenderer>();
    EXPECT_EQ(renderer->mesh, Engine::MeshKind::Sphere);
    // An exact comparison works here because 0.5, 0.25 and 1 have exact binary forms; a channel
    // such as 0.1 would need a tolerance.
    EXPECT_EQ(renderer->sharedMaterial->color, glm::vec4(0.5f, 0.25f, 1.0f, 1.0f));

    EXPECT_FALSE(game.Find("hidden").IsActiveSelf());
    EXPECT_EQ(game.Find("hidden/Inner").GetTransform().GetParent(),
              &game.Find("hidden").GetTransform());

    auto* probe = game.Find("probe").GetComponent<Probe>();
    EXPECT_EQ(probe->count, 3);
    EXPECT_FLOAT_EQ(probe->speed, 1.5f);
    EXPECT_EQ(probe->label, "hello");
    EXPECT_TRUE(probe->flag);
    EXPECT_EQ(probe->mode, Probe::Mode::Run);
}

TEST(SceneLoader, ResolvesReferencesToObjectsComponentsTemplatesAndConfigurationAssets) {
    LoadedGame game;
    auto* probe = game.Find("probe").GetComponent<Probe>();
    // Get() gives a plain pointer, so this compares addresses: the handle must lead to the scene's
    // own object.
    EXPECT_EQ(probe->target.Get(), &game.Find("cube"));
    EXPECT_EQ(probe->camera.Get(), game.Find("Main Camera").GetComponent<Engine::Camera>());
    // Fatal, as the lines below index up to 4 and would otherwise read past the end of the list.
    ASSERT_EQ(probe->waypoints.size(), 5u);
    EXPECT_EQ(probe->waypoints[1].Get(), &game.Find("Main Camera"));
    // An entry without a target keeps its place in the list as an empty handle, so the entries
    // after it keep their indices.
    EXPECT_TRUE(probe->waypoints[2].IsNone());
    // By a path of names, into a template instance too.
    EXPECT_EQ(probe->waypoints[3].Get(), &game.Find("hidden/Inner"));
    EXPECT_EQ(probe->waypoints[4].Get(), &game.Find("Second Bot/Gun"));
    ASSERT_NE(probe->spawn, nullptr);
    EXPECT_EQ(probe->spawn->GetName(), "Bullet");
    ASSERT_NE(probe->settings, nullptr);
    EXPECT_FLOAT_EQ(probe->settings->speed, 7.0f);
    // Equal shared pointers mean one object: the template named by the scene and the one named
    // inside the configuration asset are the same instance, not two loads of one file.
    EXPECT_EQ(probe->settings->bullet, probe->spawn);
    EXPECT_FLOAT_EQ(probe->settings->fallback->speed, 1.0f);

    auto* image = game.Find("ui").GetComponent<Engine::Image>();
    ASSERT_NE(image->picture, nullptr);
    EXPECT_EQ(image->picture->GetSize(), glm::ivec2(4, 2));

    auto* canvas = game.Find("ui").GetComponent<Engine::Canvas>();
    EXPECT_EQ(canvas->renderMode, Engine::Canvas::RenderMode::WorldCamera);
    EXPECT_EQ(canvas->worldCamera.Get(), game.Find("Main Camera").GetComponent<Engine::Camera>());
}

TEST(SceneLoader, BindsButtonClicksToTheNamedActionsOfTheTarget) {
    LoadedGame game;
    auto* button = game.Find("ui").GetComponent<Engine::Button>();
    ASSERT_EQ(button->onClick.GetCount(), 2u);
    EXPECT_EQ(button->onClick.GetEntries()[0].name, "Probe.Poke");
    // A single click runs both entries in the list, which together take pokes from 0 to 2.
    button->onClick.Invoke();
    EXPECT_EQ(game.Find("probe").GetComponent<Probe>()->pokes, 2);
}

TEST(SceneLoader, GivesEachTemplateInstanceItsOwnObjectsAndItsOverrides) {
    LoadedGame game;
    GameObject& first = game.Find("Bot");
    GameObject& second = game.Find("Second Bot");
    EXPECT_EQ(first.GetTag(), "Bot");
    EXPECT_EQ(second.GetTransform().GetLocalPosition(), glm::vec3(5, 0, 0));

    auto* firstProbe = first.GetComponent<Probe>();
    auto* secondProbe = second.GetComponent<Probe>();
    EXPECT_FLOAT_EQ(firstProbe->speed, 2.0f);
    // The two instances differ in this field, 2 against 9, so a value set for one must not leak
    // into the other or into the template they share.
    EXPECT_FLOAT_EQ(secondProbe->speed, 9.0f);
    // A template's references lead to its own copy; an override's to the scene it was written in.
    EXPECT_EQ(firstProbe->target.Get(), &game.Find("Bot/Gun"));
    // Were references resolved once for the template rather than for each copy, both probes would
    // point at the same Gun.
    EXPECT_EQ(secondProbe->target.Get(), &game.Find("Second Bot/Gun"));
    // Paths inside a template use the template's own names, whatever the instance is called.
    EXPECT_EQ(secondProbe->waypoints.at(0).Get(), &game.Find("Second Bot/Gun"));
    EXPECT_TRUE(firstProbe->camera.IsNone());
    EXPECT_EQ(secondProbe->camera.Get(), game.Find("Main Camera").GetComponent<Engine::Camera>());
    EXPECT_TRUE(game.Find("Bot/Gun").IsActiveSelf());
    // An override can reach a child object as well as the root, and it leaves the first instance's
    // Gun active.
    EXPECT_FALSE(game.Find("Second Bot/Gun").IsActiveSelf());
    // Both share the configuration asset, loaded once.
    EXPECT_EQ(firstProbe->settings, game.Find("probe").GetComponent<Probe>()->settings);
}

TEST(SceneLoader, ScopesTheIdsAndPathsOfTemplatesWithinTemplates) {
    LoadedGame game;
    auto* squad = game.Find("Squad").GetComponent<Probe>();
    EXPECT_EQ(squad->target.Get(), &game.Find("Squad/Left Bot"));
    // This path starts in the squad's own file and goes on into a bot nested inside it, so nested
    // instances must exist before such paths are resolved.
    EXPECT_EQ(squad->waypoints.at(0).Get(), &game.Find("Squad/Right Bot/Gun"));
    EXPECT_EQ(game.Find("Squad/Left Bot").GetComponent<Probe>()->target.Get(),
              &game.Find("Squad/Left Bot/Gun"));
    // The nested bot's path is resolved from that bot and not from the squad, so each of the two
    // bots finds its own Gun although the names are alike.
    EXPECT_EQ(game.Find("Squad/Right Bot").GetComponent<Probe>()->waypoints.at(0).Get(),
              &game.Find("Squad/Right Bot/Gun"));
    EXPECT_TRUE(game.Find("Squad/Left Bot/Gun").IsActiveSelf());
    EXPECT_FALSE(game.Find("Squad/Right Bot/Gun").IsActiveSelf());
}

TEST(SceneLoader, LoadsATemplateThatInstantiatesWithReferencesToItself) {
    LoadedGame game;
    auto bullet = game.loader.LoadTemplate("Bullet");
    ASSERT_TRUE(bullet.IsOk());
    // The first star opens the optional and the second the shared pointer, which is why the fatal
    // check comes before it.
    GameObject& copy = game.scene->Instantiate(**bullet.value);
    auto* probe = copy.GetComponent<Probe>();
    // The copy's field leads back to the very template it was made from, so a template can name
    // itself as something to spawn. Unlike an include of itself, such a reference is not an error.
    EXPECT_EQ(probe->spawn, *bullet.value);
    EXPECT_EQ(probe->target.Get(), &copy);
}

TEST(SceneLoader, GivesTheObjectsOfAnInstantiatedTemplateTheirLayers) {
    LoadedGame game;
    EXPECT_EQ(game.Find("Bot/Marker").GetLayer(), 5);
    auto bot = game.loader.LoadTemplate("Bot");
    ASSERT_TRUE(bot.IsOk());
    // The check above saw a bot built along with the scene; this one is instantiated afterwards,
    // and the layers must come out the same both ways.
    GameObject& copy = game.scene->Instantiate(**bot.value);
    EXPECT_EQ(copy.GetTransform().GetChild(0).GetGameObject().GetLayer(), 5);
    EXPECT_EQ(copy.GetTransform().GetChild(1).GetGameObject().GetLayer(),
              5);  // it has no components
    // The root stays on layer 0 while its children are on 5, so layers belong to each object and
    // are not copied down from the root or up to it.
    EXPECT_EQ(copy.GetLayer(), 0);
}

TEST(SceneLoader, SharesAConfigurationAssetByName) {
    Engine::DataLoader loader(WALLSMASH_TEST_DIR "/fixtures/good", TestRegistries::Get().components,
                              TestRegistries::Get().configs);
    auto first = loader.LoadConfig("Fast");
    auto second = loader.LoadConfig("Fast");
    ASSERT_TRUE(first.IsOk());
    // Compares the pointers and not the contents: the second load must return the first one's
    // object.
    EXPECT_EQ(*first.value, *second.value);
    EXPECT_EQ((*first.value)->GetName(), "Fast");
}

}  // namespace

namespace {

// The loader is gone by the time these are used: only what it returned keeps what they need.
std::shared_ptr<const Engine::Template> TemplateOfAGoneLoader(const std::string& name) {
    Engine::DataLoader loader(WALLSMASH_TEST_DIR "/fixtures/good", TestRegistries::Get().components,
                              TestRegistries::Get().configs);
    // Take throws if the template has problems, so a bad fixture shows up here and not as a null
    // pointer later. The loader is destroyed on return, and the shared pointer is all that is
    // left.
    return std::move(loader.LoadTemplate(name)).Take();
}

std::shared_ptr<const Engine::ConfigAsset> ConfigOfAGoneLoader(const std::string& name) {
    Engine::DataLoader loader(WALLSMASH_TEST_DIR "/fixtures/good", TestRegistries::Get().components,
                              TestRegistries::Get().configs);
    return std::move(loader.LoadConfig(name)).Take();
}

}  // namespace

TEST(SceneLoader, ATemplateKeepsItsReferencesToTemplatesWhenItsLoaderIsGone) {
    const std::shared_ptr<const Engine::Template> bullet = TemplateOfAGoneLoader("Bullet");
    Engine::Runtime runtime;
    Engine::Scene& scene = runtime.OpenEmptyScene();
    auto* probe = scene.Instantiate(*bullet).GetComponent<Probe>();
    ASSERT_NE(probe->spawn, nullptr);
    EXPECT_EQ(probe->spawn->GetName(), "Bullet");
    // And the copy's own copies too.
    auto* second = scene.Instantiate(*probe->spawn).GetComponent<Probe>();
    // Following the copy's reference and instantiating again arrives at the same template object,
    // not at a duplicate of it.
    EXPECT_EQ(second->spawn, bullet);
}

TEST(SceneLoader, AConfigurationAssetKeepsWhatItsTemplatesReferToWhenItsLoaderIsGone) {
    // The cast shares ownership with the pointer it is given, so the asset outlives the temporary.
    // It yields null if the asset is of another record type, which the next line catches.
    const auto settings = std::dynamic_pointer_cast<const Settings>(ConfigOfAGoneLoader("Fast"));
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(settings->bullet, nullptr);
    EXPECT_FLOAT_EQ(settings->fallback->speed, 1.0f);
    Engine::Runtime runtime;
    // The runtime is a named local and owns the scene, so the probe stays valid after this
    // statement ends.
    auto* probe = runtime.OpenEmptyScene().Instantiate(*settings->bullet).GetComponent<Probe>();
    ASSERT_NE(probe->spawn, nullptr);
    EXPECT_EQ(probe->spawn->GetName(), "Bullet");
}
