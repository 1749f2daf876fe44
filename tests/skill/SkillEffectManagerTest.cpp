/*
 * Checks that a skill's effects are drawn from pools built one per effect template, and that an
 * effect leaves its pool's count when its life is over. The fixture loads an authored animation,
 * takes its templates and attaches a manager to a bare skill object. The tests then create effects
 * by template index, step time through UpdateState and read the object counts of the pools.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Scenes/Game/Effect/EffectObject.h"
#include "Scenes/Game/Skill/SkillAnimationAsset.h"
#include "Scenes/Game/Skill/SkillAnimationBase.h"
#include "Scenes/Game/Skill/SkillEffectManager.h"
#include "engine/core/scene_object.h"
#include "engine/storage/app_paths.h"
#include "engine/testing/harness.h"

namespace Zavel::Scenes::Game::Skill {
namespace {

using engine::SceneObject;

// The timed skill's authored animation has effects 0-2: two without an end, one of 0.5 s.
class SkillEffectManagerTest : public ::testing::Test {
protected:
    SkillEffectManagerTest() {
        // The manager is made from this animation's templates, so the asset has to be loaded
        // before Make is called.
        animationTemplate =
            SkillAnimationAsset::Load(engine::AppPaths::ContentDirectory() /
                                          "skill/Ids/CharaCard/chara_justblock/SkillAnimation",
                                      "skill_animation_chara_justblock");
        skillObject = SceneObject::Create("Skill");
        effects = SkillEffectManager::Make(
            *skillObject, animationTemplate->GetComponent<SkillAnimationBase>()->EffectTemplates());
    }
    ~SkillEffectManagerTest() override {
        SceneObject::Destroy(skillObject);
        SceneObject::Destroy(animationTemplate);
    }

    engine::testing::Harness h;
    SceneObject* animationTemplate = nullptr;
    SceneObject* skillObject = nullptr;
    SkillEffectManager* effects = nullptr;
};

TEST_F(SkillEffectManagerTest, OnePoolPerTemplateAndNoneBeyond) {
    ASSERT_EQ(effects->PoolNum(), 3);
    // Indexes on both sides of the valid range 0 to 2 give null.
    for (int index : {-1, 3, 99}) {
        EXPECT_EQ(effects->CreateEffect(index, {}), nullptr) << index;
    }
    for (int index = 0; index < 3; ++index) {
        Effect::EffectObject* effect = effects->CreateEffect(index, {1.0f, 2.0f, 0.0f});
        ASSERT_NE(effect, nullptr) << index;
        EXPECT_EQ(effect->Owner().GetTransform().LocalPosition(), (engine::Vec3{1.0f, 2.0f, 0.0f}));
    }
    EXPECT_EQ(effects->Pools().Pool(2).ObjectCount(), 1);
}

TEST_F(SkillEffectManagerTest, PauseHoldsAnEffectsLife) {
    ASSERT_NE(effects->CreateEffect(2, {}), nullptr);
    effects->SetPause(true);
    // One second is twice the 0.5 s life of effect 2, so the effect would be gone if paused time
    // counted.
    effects->UpdateState(1.0f);
    EXPECT_EQ(effects->Pools().Pool(2).ObjectCount(), 1);
    effects->SetPause(false);
    effects->UpdateState(0.6f);
    // A step of no length adds no time: 0.6 s has already passed the 0.5 s life, and this gives
    // the manager one more update before the count is read.
    effects->UpdateState(0.0f);
    EXPECT_EQ(effects->Pools().Pool(2).ObjectCount(), 0) << "0.5 s on, it is back in its pool";
}

TEST_F(SkillEffectManagerTest, AMissingTemplateLeavesItAndTheLaterOnesWithoutPools) {
    // Held by value, so clearing an entry below leaves the animation's own list as it was.
    std::vector<engine::Ref<Effect::EffectObject>> templates =
        animationTemplate->GetComponent<SkillAnimationBase>()->EffectTemplates();
    templates[1] = nullptr;
    SkillEffectManager* partial = SkillEffectManager::Make(*skillObject, templates);
    // Pools are built up to the first null template: with index 1 missing only index 0 has one,
    // and index 2 gives null although its template is there.
    EXPECT_EQ(partial->PoolNum(), 1);
    EXPECT_NE(partial->CreateEffect(0, {}), nullptr);
    EXPECT_EQ(partial->CreateEffect(2, {}), nullptr);
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Skill
