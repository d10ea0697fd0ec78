// Two runtimes in one process share nothing: each has its own preference store, registries,
// screen and objects, whichever of them steps.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/platform/AnalyticsSdk.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/registry/ComponentRegistry.h"

namespace fs = std::filesystem;

namespace {

// Two of these may live at once in one test, so their names must differ: the constructor wipes
// whatever stands at its path, the other's files included.
struct Folder {
    fs::path path;
    explicit Folder(const std::string& name)
        : path(fs::temp_directory_path() /
               ("wallsmash-two-runtimes-" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" + name)) {
        fs::remove_all(path);
    }
    ~Folder() { fs::remove_all(path); }
};

// Counts its frames in the run's preference store and notes what it sees of its run.
struct FrameCounter : Engine::Behaviour {
    // Gains one entry per frame, so its length tells how often this object was updated and its
    // values which screen it saw.
    std::vector<int> widths;
    std::vector<bool> phones;
    bool knowsDial = false;
    void Update() override {
        auto& prefs = GetServices().Get<Engine::PreferenceStore>();
        // A key not yet stored must count as 0, so that three frames leave exactly 3.
        prefs.SetInt("Frames", prefs.GetInt("Frames") + 1);
        widths.push_back(GetServices().GetScreen().GetWidth());
        phones.push_back(GetServices().GetScreen().IsPhone());
        knowsDial = GetServices().Get<Engine::ComponentRegistry>().Contains("Dial");
        GetServices().Get<Engine::AnalyticsSdk>().LogAppEvent("frame", std::nullopt, {});
    }
};
struct Dial : Engine::Behaviour {};

// Reads the file and not the store in memory. It is called while the runtimes are still alive, so
// the count must have reached the disk without waiting for them to end. A missing file or key
// throws and fails the test.
int StoredFrames(const fs::path& folder) {
    std::ifstream in(folder / "prefs.json");
    return nlohmann::json::parse(in).at("Frames").get<int>();
}

Engine::RuntimeSettings Settings(const fs::path& folder, int width, int height,
                                 Engine::PlatformKind platform) {
    Engine::RuntimeSettings settings;
    settings.dataFolder = folder;
    settings.screenWidth = width;
    settings.screenHeight = height;
    settings.platform = platform;
    return settings;
}

TEST(TwoRuntimes, SteppingAlternatelyEachSeesOnlyItsOwnPrefsRegistriesScreenAndObjects) {
    Folder folderA("a");
    Folder folderB("b");
    Engine::Runtime a(Settings(folderA.path, 800, 600, Engine::PlatformKind::Desktop));
    Engine::Runtime b(Settings(folderB.path, 1080, 1920, Engine::PlatformKind::Phone));
    // Registered after both runtimes exist and in the first alone, so a registry shared between
    // them would make the second know the name too.
    a.GetServices().Get<Engine::ComponentRegistry>().Register<Dial>("Dial");
    FrameCounter& inA = a.OpenEmptyScene("A").CreateObject("Counter").AddComponent<FrameCounter>();
    FrameCounter& inB = b.OpenEmptyScene("B").CreateObject("Counter").AddComponent<FrameCounter>();
    const Engine::Handle<FrameCounter> handleA(inA);

    // The uneven turns tell the runs apart: 3 steps against 6. With one shared store both would
    // read 9, and equal turns could hide a step that went to the wrong run.
    for (int i = 0; i < 3; ++i) {
        a.Step(0.02f);
        b.Step(0.02f);
        b.Step(0.02f);
    }

    EXPECT_EQ(StoredFrames(folderA.path), 3);
    EXPECT_EQ(StoredFrames(folderB.path), 6);
    // The parentheses matter: they make three entries of 800, while braces would make the two
    // entries 3 and 800.
    EXPECT_EQ(inA.widths, std::vector<int>(3, 800));
    EXPECT_EQ(inB.widths, std::vector<int>(6, 1080));
    EXPECT_EQ(inA.phones, std::vector<bool>(3, false));
    EXPECT_EQ(inB.phones, std::vector<bool>(6, true));
    EXPECT_TRUE(inA.knowsDial);
    EXPECT_FALSE(inB.knowsDial);
    EXPECT_EQ(a.GetServices().Get<Engine::AnalyticsSdk>().GetLog().GetCalls().size(), 3u);
    EXPECT_EQ(b.GetServices().Get<Engine::AnalyticsSdk>().GetLog().GetCalls().size(), 6u);
    EXPECT_EQ(a.GetServices().Get<Engine::PreferenceStore>().GetInt("Frames"), 3);
    EXPECT_EQ(b.GetServices().Get<Engine::PreferenceStore>().GetInt("Frames"), 6);
    // The counter object and its component make two; objects kept in common would make four.
    EXPECT_EQ(a.GetServices().GetObjects().GetLiveCount(), 2u);
    EXPECT_EQ(b.GetServices().GetObjects().GetLiveCount(), 2u);
    // The other runtime stepped last, and the handle still finds its object in the run it came
    // from.
    EXPECT_EQ(handleA.Get(), &inA);
}

TEST(TwoRuntimes, ARuntimeThatEndsTakesItsObjectsAndLeavesTheOtherAlone) {
    // Held by pointer so that it can end before the runtime made after it; as plain locals they
    // would end in the opposite order.
    auto a = std::make_unique<Engine::Runtime>();
    Engine::Runtime b;
    Engine::GameObject& inA = a->OpenEmptyScene().CreateObject("Gone");
    Engine::GameObject& inB = b.OpenEmptyScene().CreateObject("Kept");
    // Made after b, the object still belongs to a's run, as its scene does.
    Engine::Behaviour& partOfA = inA.AddComponent<Dial>();
    const Engine::Handle<Engine::GameObject> toA(inA);
    const Engine::Handle<Engine::Behaviour> toPartOfA(partOfA);
    const Engine::Handle<Engine::GameObject> toB(inB);
    // Only "Kept" counts here, although the component above was made while this runtime was the
    // newest.
    EXPECT_EQ(b.GetServices().GetObjects().GetLiveCount(), 1u);

    a.reset();
    EXPECT_TRUE(toA.IsNone());
    EXPECT_TRUE(toPartOfA.IsNone());
    EXPECT_EQ(toB.Get(), &inB);
    b.Step(0.02f);
    // A new object gives the surviving run a chance to hand out an id the ended run had used; the
    // old handle must not find it.
    Engine::GameObject& another = b.GetActiveScene().CreateObject("Another");
    EXPECT_TRUE(toA.IsNone()) << "an id of the run that ended never comes back to life";
    EXPECT_EQ(Engine::Handle<Engine::GameObject>(another).Get(), &another);
}

}  // namespace
