/*
 * Plays clips parsed from text through AnimationPlayer and checks which clip runs, when it ends
 * and what scale it leaves on the object. Clips are registered under a name and played by that
 * name, next to a separate default clip. The harness steps the frames that move the animation on.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Common/Utility/AnimationPlayer.h"
#include "engine/animation/animation_library.h"
#include "engine/core/scene_object.h"
#include "engine/testing/harness.h"

using Zavel::Common::Animation::AnimationPlayer;

namespace {
constexpr const char* kClips = R"(
clip Once
  length 0.5
  track . scale
    key 0 1 1 1
    key 0.5 2 2 1
clip Spin
  length 0.5
  loop
  track . scale
    key 0 1 1 1
)";
}  // namespace

TEST(AnimationPlayer, PlaysByNameAndEndsOneShotClipsButNotLoops) {
    engine::testing::Harness h;
    const auto library = engine::AnimationLibrary::Parse(kClips, "test");
    auto* o = engine::SceneObject::Create("Animated");
    auto* player = o->AddComponent<AnimationPlayer>();
    player->AddClip("Once", library.ClipNamed("Once"));
    player->AddClip("Spin", library.ClipNamed("Spin"));
    // The registered name need not match the clip's own: Spin is played here as "Default".
    player->AddClip("Default", library.ClipNamed("Spin"));

    player->Play("Once");
    EXPECT_TRUE(player->IsPlay());
    EXPECT_FLOAT_EQ(player->GetTotalTime(), 0.5f);
    // Enough frames to outlast the 0.5 s clip.
    h.StepFrames(40);
    EXPECT_FALSE(player->IsPlay()) << "a one-shot clip ends at its length";

    player->Play("Default");
    h.StepFrames(90);
    EXPECT_TRUE(player->IsPlay()) << "a loop plays on";

    EXPECT_THROW(player->Play("Missing"), std::out_of_range);
    EXPECT_TRUE(player->IsPlay()) << "the clip that was playing goes on";
}

namespace {
constexpr const char* kPoses = R"(
clip Grow
  length 0.5
  track . scale
    key 0 2 2 1
    key 0.5 3 3 1
clip Shrink
  length 0.5
  track . scale
    key 0 0.5 0.5 1
)";

// Reading x is enough, as the clips in kPoses scale x and y alike.
float ScaleOf(const engine::SceneObject& o) {
    return o.GetTransform().LocalScale().x;
}
}  // namespace

TEST(AnimationPlayer, ClipChoice) {
    const auto library = engine::AnimationLibrary::Parse(kPoses, "test");
    // One row of the table: what to do with the prepared player, then the scale and playing state
    // expected 40 frames later.
    struct Case {
        const char* name;
        std::function<void(AnimationPlayer&)> act;
        float scale;
        bool playing;
    };
    const Case cases[] = {
        {"auto-play off shows the default clip's first frame", [](AnimationPlayer&) {}, 2, false},
        {"the first of two clips of one name plays",
         [&](AnimationPlayer& p) {
             // Shrink is added first and has to win, leaving 0.5. Had Grow replaced it, the scale
             // would end at 3.
             p.AddClip("Twice", library.ClipNamed("Shrink"));
             p.AddClip("Twice", library.ClipNamed("Grow"));
             p.Play("Twice");
         },
         0.5f, false},
        {"a cleared list keeps the default clip",
         [](AnimationPlayer& p) {
             // Clearing the list does not touch the default clip, so "Default" still plays Grow
             // through to its last key, 3.
             p.InitClipList();
             p.Play("Default");
         },
         3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::Harness h;
        auto* o = engine::SceneObject::Create("Animated");
        // The object is inactive while it is set up, so the default clip and the auto-play setting
        // are in place before the player first becomes active.
        o->SetActive(false);
        auto* player = o->AddComponent<AnimationPlayer>();
        player->SetDefaultClip(library.ClipNamed("Grow"));
        player->SetAutoPlay(false);
        o->SetActive(true);
        c.act(*player);
        h.StepFrames(40);
        EXPECT_FLOAT_EQ(ScaleOf(*o), c.scale);
        EXPECT_EQ(player->IsPlay(), c.playing);
    }
}

// A copy of an object whose player has run drives its own clip player.
TEST(AnimationPlayer, ACopyPlaysItsOwnClips) {
    engine::testing::Harness h;
    const auto library = engine::AnimationLibrary::Parse(kPoses, "test");
    auto* original = engine::SceneObject::Create("Animated");
    auto* player = original->AddComponent<AnimationPlayer>();
    player->AddClip("Shrink", library.ClipNamed("Shrink"));
    // Lets the original's player run before it is copied, so the copy starts from a player already
    // in use.
    h.StepFrames(1);
    original->SetActive(false);
    auto* copy = engine::SceneObject::Instantiate(*original, nullptr);
    copy->SetActive(true);
    copy->GetComponent<AnimationPlayer>()->Play("Shrink");
    EXPECT_TRUE(copy->GetComponent<AnimationPlayer>()->IsPlay());
    h.StepFrames(2);
    EXPECT_FLOAT_EQ(ScaleOf(*copy), 0.5f);
    // If the copy still drove the original's clip player, this object would have shrunk instead.
    EXPECT_FLOAT_EQ(ScaleOf(*original), 1);
}
