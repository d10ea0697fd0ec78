/*
 * Plays tweens against a real runtime in steps of 1/60 second, so durations are counted in frames:
 * 0.5 s is 30 frames. A tween is started by a static call that returns a handle, the TweenManager
 * advances it during Frames, and the tests then look at the object, the handle and the number of
 * completions. Between them they cover normal ends, kills, loops, callbacks that change the set of
 * tweens, and targets that vanish while a tween plays.
 */
#include <vector>

#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"

using namespace Engine;

namespace {
constexpr glm::vec3 kStart{1.0f};
constexpr glm::vec3 kBig{2.0f, 3.0f, 4.0f};
}  // namespace

TEST_F(TweenTest, ScaleReachesItsTargetAtItsDurationAndCompletesOnce) {
    int completions = 0;
    TweenHandle tween = Tween::Scale(box, kBig, 1.0f).OnComplete([&] { ++completions; });

    Frames(59);
    const glm::vec3 almost = box.GetTransform().GetLocalScale();
    EXPECT_GT(almost.x, kStart.x);
    EXPECT_LT(almost.x, kBig.x);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(tween.IsPlaying());

    // Frame 60 has to end it and set the target exactly, though sixty float steps of 1/60 need not
    // add up to exactly 1.
    Frames(1);
    EXPECT_EQ(box.GetTransform().GetLocalScale(), kBig);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsPlaying());

    Frames(60);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(box.GetTransform().GetLocalScale(), kBig);
}

TEST_F(TweenTest, KillStopsItWhereItIsWithoutItsCompletion) {
    int completions = 0;
    TweenHandle tween = Tween::Scale(box, kBig, 1.0f).OnComplete([&] { ++completions; });
    Frames(30);

    tween.Kill();
    const glm::vec3 stopped = box.GetTransform().GetLocalScale();
    Frames(60);

    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(box.GetTransform().GetLocalScale(), stopped);
    // Without this, a tween that jumped to its end on Kill would pass as well.
    EXPECT_NE(stopped, kBig);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndCompletesOnce) {
    int completions = 0;
    TweenHandle tween = Tween::Scale(box, kBig, 1.0f).OnComplete([&] { ++completions; });
    Frames(10);

    tween.Kill(true);
    EXPECT_EQ(box.GetTransform().GetLocalScale(), kBig);
    EXPECT_EQ(completions, 1);

    Frames(60);
    tween.Kill(true);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, EndsQuietlyWhenItsObjectIsDestroyed) {
    LogCapture log;
    int completions = 0;
    TweenHandle tween =
        Tween::Move(box, {5.0f, 0.0f, 0.0f}, 1.0f).OnComplete([&] { ++completions; });
    Frames(10);

    scene.Destroy(box);
    // Checked before another frame runs: the handle has to know at once that its object is gone.
    EXPECT_FALSE(tween.IsPlaying());
    Frames(120);

    EXPECT_EQ(completions, 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(tweens.GetPlayingCount(), 0u);
}

TEST_F(TweenTest, AFadeEndsQuietlyWhenItsComponentIsDestroyed) {
    LogCapture log;
    auto& glow = box.AddComponent<Glow>();
    int completions = 0;
    Tween::Fade(glow, glow.alpha, 0.0f, 1.0f).OnComplete([&] { ++completions; });
    Frames(10);

    // The box lives on; the tween has to follow the component, whose alpha it writes to.
    scene.Destroy(glow);
    Frames(120);

    EXPECT_EQ(completions, 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(TweenTest, FadeChangesAlphaSteadilyToItsTarget) {
    for (Ease ease : {kDefaultEase, Ease::Linear, Ease::InCubic, Ease::InOutSine}) {
        SCOPED_TRACE(static_cast<int>(ease));
        auto& glow = box.AddComponent<Glow>();
        Tween::Fade(glow, glow.alpha, 0.25f, 0.5f).SetEase(ease);

        // seen[i] is alpha after i frames. The 0.5 s end at seen[30], and the ten frames after it
        // must hold the target.
        std::vector<float> seen{glow.alpha};
        for (int i = 0; i < 40; ++i) {
            Frames(1);
            seen.push_back(glow.alpha);
        }
        for (std::size_t i = 1; i < seen.size(); ++i) {
            EXPECT_LE(seen[i], seen[i - 1]) << "frame " << i;
        }
        // Even a slow start has to move in the first frame: InCubic covers 0.75 / 27000 there,
        // about 0.00003.
        EXPECT_LT(seen[1], 1.0f);
        EXPECT_FLOAT_EQ(seen[30], 0.25f);
        EXPECT_FLOAT_EQ(seen.back(), 0.25f);
    }
}

TEST_F(TweenTest, AFadeThroughASetterStartsFromTheValueItFindsAfterItsDelay) {
    auto& glow = box.AddComponent<Glow>();
    Tween::Fade(
        glow, [&] { return glow.alpha; }, [&](float a) { glow.alpha = a; }, 1.0f, 0.5f)
        .SetDelay(0.5f)
        .SetEase(Ease::Linear);

    Frames(15);
    EXPECT_EQ(glow.alpha, 1.0f);
    glow.alpha = 0.0f;  // someone else moves it while the tween waits
    // Fifteen frames finish the delay and fifteen play half of the fade from 0 to 1, giving 0.5.
    // Had the start value been read at creation, the fade would run from 1 to 1.
    Frames(15 + 15);
    EXPECT_NEAR(glow.alpha, 0.5f, 1e-3f);
    Frames(15);
    EXPECT_FLOAT_EQ(glow.alpha, 1.0f);
}

TEST_F(TweenTest, MoveReachesAWorldPositionAndMoveLocalALocalOne) {
    GameObject& child = scene.CreateObject("Child", &box.GetTransform());
    box.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});

    // The parent stands at x 10, so this world target is (-10, 2, 0) in local terms.
    Tween::Move(child, {0.0f, 2.0f, 0.0f}, 0.5f);
    Frames(30);
    EXPECT_EQ(child.GetTransform().GetPosition(), glm::vec3(0.0f, 2.0f, 0.0f));

    Tween::MoveLocal(child, {0.0f, 0.0f, 3.0f}, 0.5f);
    Frames(30);
    EXPECT_EQ(child.GetTransform().GetLocalPosition(), glm::vec3(0.0f, 0.0f, 3.0f));
    EXPECT_EQ(child.GetTransform().GetPosition(), glm::vec3(10.0f, 0.0f, 3.0f));
}

TEST_F(TweenTest, LoopsRunTheirRoundsBeforeCompleting) {
    struct Case {
        LoopType type;
        glm::vec3 end;
    };
    for (const Case& c : {Case{LoopType::Restart, kBig}, Case{LoopType::Yoyo, kStart}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The Restart case leaves the box at kBig, so the next case needs its start restored.
        box.GetTransform().SetLocalScale(kStart);
        int completions = 0;
        // Two rounds of 30 frames: Restart plays the second from kStart to kBig again, Yoyo plays
        // it back to kStart.
        Tween::Scale(box, kBig, 0.5f).SetLoops(2, c.type).OnComplete([&] { ++completions; });

        Frames(45);  // halfway through the second round
        EXPECT_EQ(completions, 0);
        EXPECT_GT(box.GetTransform().GetLocalScale().x, kStart.x);
        EXPECT_LT(box.GetTransform().GetLocalScale().x, kBig.x);

        Frames(15);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(box.GetTransform().GetLocalScale(), c.end);
    }
}

TEST_F(TweenTest, AnEndlessLoopPlaysUntilKilled) {
    TweenHandle tween = Tween::Scale(box, kBig, 0.25f).SetLoops(-1, LoopType::Yoyo);
    // Ten seconds, or 40 rounds.
    Frames(600);
    EXPECT_TRUE(tween.IsPlaying());
    Tween::Kill(box);
    EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenTest, ACompletionMayStartTheNextTween) {
    bool back = false;
    Tween::Scale(box, kBig, 0.5f).OnComplete([&] {
        Tween::Scale(box, kStart, 0.5f).OnComplete([&] { back = true; });
    });
    Frames(30);
    // The second tween starts inside the update that ended the first, yet must not move the box in
    // that same frame.
    EXPECT_EQ(box.GetTransform().GetLocalScale(), kBig);
    Frames(30);
    EXPECT_TRUE(back);
    EXPECT_EQ(box.GetTransform().GetLocalScale(), kStart);
}

TEST_F(TweenTest, ACompletionMayKillOtherTweensAndDestroyTheObject) {
    LogCapture log;
    TweenHandle other = Tween::Move(box, {9.0f, 0.0f, 0.0f}, 5.0f);
    // The completion kills the other tween and destroys the object while the manager is still
    // updating, so the manager must not touch either afterwards.
    Tween::Scale(box, kBig, 0.5f).OnComplete([&] {
        Tween::Kill(box);
        scene.Destroy(box);
    });
    Frames(90);
    EXPECT_FALSE(other.IsPlaying());
    EXPECT_EQ(tweens.GetPlayingCount(), 0u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(TweenTest, TweensOfAClosedSceneGoAwayWithoutCompleting) {
    int completions = 0;
    TweenHandle tween = Tween::Scale(box, kBig, 1.0f).OnComplete([&] { ++completions; });
    Frames(10);

    // This closes the old scene, so scene and box may not be used from here on; the manager
    // belongs to the runtime and stays.
    runtime.OpenEmptyScene("Next");
    Frames(120);

    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens.GetPlayingCount(), 0u);
}

TEST(Tween, WithoutATweenManagerLogsAnErrorAndReturnsAnEmptyHandle) {
    LogCapture log;
    Runtime runtime;
    GameObject& box = runtime.OpenEmptyScene().CreateObject("Box");

    // The empty handle still accepts OnComplete but never calls it; the 90 frames below would have
    // been enough to finish the tween.
    TweenHandle tween = Tween::Scale(box, 2.0f, 1.0f).OnComplete([] { FAIL(); });
    runtime.RunFrames(90, 1.0f / 60.0f);

    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(box.GetTransform().GetLocalScale(), glm::vec3(1.0f));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "TweenManager"));
}
