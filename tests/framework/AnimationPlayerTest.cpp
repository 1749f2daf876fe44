#include <gtest/gtest.h>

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
    player->AddClip("Default", library.ClipNamed("Spin"));

    player->Play("Once");
    EXPECT_TRUE(player->IsPlay());
    EXPECT_FLOAT_EQ(player->GetTotalTime(), 0.5f);
    h.StepFrames(40);
    EXPECT_FALSE(player->IsPlay()) << "a one-shot clip ends at its length";

    player->Play("Default");
    h.StepFrames(90);
    EXPECT_TRUE(player->IsPlay()) << "a loop plays on";

    EXPECT_THROW(player->Play("Missing"), std::out_of_range);
    EXPECT_TRUE(player->IsPlay()) << "the clip that was playing goes on";
}
