/*
 * Checks how the advert component works with a provider that is shared between instances and
 * outlives a scene. The slow provider records each call in a journal and keeps the finish
 * callbacks, so a test decides when and in which order adverts end. The fixture clears the shared
 * provider around each test, since it would otherwise carry over to the next one. Two tests use
 * the plain component instead, to cover its built-in fake advert and a start on an inactive
 * object.
 */
#include "framework/ads/AdsSystem.h"

#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

#include "engine/core/Runtime.h"

using Template::Scripts::Ads::AdsSystem;
using Template::Scripts::Ads::IAdsProvider;

namespace {

// What the test providers saw, across scenes.
struct ProviderJournal {
    int installs = 0;
    int inits = 0;
    int shows = 0;
    bool available = true;
    std::vector<IAdsProvider::FinishCallback> pending;  // adverts still on screen
};

// A provider whose adverts stay on screen until the test ends them.
class SlowProvider final : public IAdsProvider {
public:
    explicit SlowProvider(ProviderJournal& journal) : _journal(&journal) {}
    void Init() override { ++_journal->inits; }
    bool IsAvailable() override { return _journal->available; }
    void ShowAds(FinishCallback onFinish) override {
        ++_journal->shows;
        // The callback is only stored here, so the advert counts as running until a test calls it.
        _journal->pending.push_back(std::move(onFinish));
    }

private:
    ProviderJournal* _journal;
};

// A façade with a provider of its own, as a real advert SDK would be installed.
class SlowAdsSystem final : public AdsSystem {
public:
    // Components are added without arguments here, also from the scene builders, so the journal
    // reaches them through a static pointer that SetUp fills in first.
    static inline ProviderJournal* journal = nullptr;
    void Init() override {
        // Counting here, and not in the provider, shows how often a provider is put in place.
        ++journal->installs;
        _adsProvider = std::make_unique<SlowProvider>(*journal);
        _adsProvider->Init();
    }
};

class AdsSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        AdsSystem::ResetProvider();
        SlowAdsSystem::journal = &journal;
    }
    // This runs while the journal still exists, so no provider is left holding a pointer to a
    // journal that is gone.
    void TearDown() override { AdsSystem::ResetProvider(); }

    ProviderJournal journal;
    Engine::Runtime runtime;
};

}  // namespace

TEST_F(AdsSystemTest, ShowsAFakeAdvertToTheEndWithinTheSameFrame) {
    auto& ads = runtime.OpenEmptyScene().CreateObject("System").AddComponent<AdsSystem>();
    EXPECT_TRUE(ads.IsAvailable());
    std::optional<bool> shown;
    // No frame is stepped after this call, so the callback must have run before ShowAds returned.
    ads.ShowAds([&](bool success) { shown = success; });
    EXPECT_EQ(shown, true);
}

TEST_F(AdsSystemTest, ASecondScenesAdsSystemKeepsTheProvider) {
    runtime.SetBuildList(
        {{"First",
          [](Engine::Scene& s) { s.CreateObject("System").AddComponent<SlowAdsSystem>(); }},
         {"Second",
          [](Engine::Scene& s) { s.CreateObject("System").AddComponent<SlowAdsSystem>(); }}});
    runtime.OpenScene(0);
    // The load takes effect during the next step, which is why the scene name is checked only
    // after it.
    runtime.LoadScene(1);
    runtime.Step(1.0f / 60);
    ASSERT_EQ(runtime.GetActiveScene().GetName(), "Second");
    EXPECT_EQ(journal.installs, 1);
    EXPECT_EQ(journal.inits, 1);

    // The second scene's component did not install a provider, so this show reaches the one
    // installed by the first scene.
    runtime.GetActiveScene().FindObjectOfType<AdsSystem>()->ShowAds([](bool) {});
    EXPECT_EQ(journal.shows, 1);
}

TEST_F(AdsSystemTest, ASecondShowLeavesAnAdvertStillOnScreenToFinish) {
    auto& ads = runtime.OpenEmptyScene().CreateObject("System").AddComponent<SlowAdsSystem>();
    std::vector<int> finished;
    ads.ShowAds([&](bool) { finished.push_back(1); });
    ads.ShowAds([&](bool) { finished.push_back(2); });
    runtime.Step(1.0f / 60);
    ASSERT_EQ(journal.pending.size(), 2u);
    // The adverts end in reverse order, which shows that each callback belongs to its own call and
    // that the second show did not replace the first.
    journal.pending[1](true);
    journal.pending[0](false);
    EXPECT_EQ(finished, (std::vector<int>{2, 1}));
}

TEST_F(AdsSystemTest, AnswersFalseWithoutShowingWhenNoAdvertIsAvailable) {
    journal.available = false;
    auto& ads = runtime.OpenEmptyScene().CreateObject("System").AddComponent<SlowAdsSystem>();
    std::optional<bool> shown;
    ads.ShowAds([&](bool success) { shown = success; });
    // The caller gets an answer even though the provider's ShowAds was not reached.
    EXPECT_EQ(shown, false);
    EXPECT_EQ(journal.shows, 0);
}

TEST_F(AdsSystemTest, CannotShowFromAnInactiveObject) {
    Engine::GameObject& system = runtime.OpenEmptyScene().CreateObject("System");
    system.SetActive(false);
    std::optional<bool> shown;
    Engine::LogCapture log;
    system.AddComponent<AdsSystem>().ShowAds([&](bool success) { shown = success; });
    // An empty optional tells "no answer at all" apart from the answer false of an unavailable
    // advert.
    EXPECT_FALSE(shown.has_value()) << "the show routine cannot start on an inactive object";
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
}
