#include <gtest/gtest.h>

#include "Common/Touch/TouchEffectManager.h"
#include "Common/Touch/UITouchEffect.h"
#include "Common/Utility/AnimationPlayer.h"
#include "engine/animation/animation_library.h"
#include "tests/framework/FrameworkFixture.h"

namespace {

using Zavel::Common::Animation::AnimationPlayer;
using Zavel::Common::Touch::TouchEffectManager;
using Zavel::Common::Touch::UITouchEffect;

constexpr const char* kEffectClip = R"(
clip Ring
  length 0.1
  track . scale
    key 0 1 1 1
    key 0.1 2 2 1
)";

using TouchEffectTest = framework_test::FrameworkFixture;

// The effect template has played once before it is hidden, so its own player is bound: every
// pooled copy must still wait on its own clip and come back to the pool.
TEST_F(TouchEffectTest, CopiesOfAOnceShownTemplateReturnToThePool) {
    const auto library = engine::AnimationLibrary::Parse(kEffectClip, "test");
    TouchEffectManager* manager = TouchEffectManager::Instance();
    auto* effect = engine::SceneObject::Create("UITouchEffect", &manager->Owner());
    auto* player = effect->AddComponent<AnimationPlayer>();
    player->AddClip("Default", library.ClipNamed("Ring"));
    auto* templateEffect = effect->AddComponent<UITouchEffect>();
    templateEffect->PlayAnimation(nullptr);
    h.StepFrames(20);
    ASSERT_FALSE(effect->ActiveSelf());
    manager->SetTouchEffectTemplate(templateEffect);

    h.TouchDown(0, {100, 100});
    h.TouchDown(1, {500, 900});
    h.StepFrames(1);
    h.TouchUp(0, {100, 100});
    h.TouchUp(1, {500, 900});
    h.StepFrames(20);
    EXPECT_EQ(manager->UsableCount(), 2u);
    Tap({300, 300}, 20);
    EXPECT_EQ(manager->UsableCount(), 2u) << "a pooled effect is reused";
}

}  // namespace
