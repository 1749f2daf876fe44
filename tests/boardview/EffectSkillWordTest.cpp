/*
 * Takes five skill word effects from one pool, gives them words in turn, then ends them together.
 * The words are set by index on each copy's own text renderer. Ending takes two parts: the "End"
 * trigger, which the animator follows in a harness frame, and a lifetime, which the manager's
 * UpdateState counts down to the release.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scenes/Game/Effect/EffectManagerBase.h"
#include "Scenes/Game/Effect/EffectSkillVemara01.h"
#include "engine/animation/animator.h"
#include "engine/testing/harness.h"
#include "tests/boardview/SkillWordTemplate.h"

namespace Zavel::Scenes::Game::Effect {
namespace {

class SkillWordEffects : public EffectManagerBase {
public:
    using EffectManagerBase::create;
};

// A pool of skill word effects of three words, pulsing until told "End".
class EffectSkillWordTest : public ::testing::Test {
protected:
    EffectSkillWordTest() {
        // The pool starts with a max of 4, so the fifth effect taken below makes it grow. The long
        // lifetime keeps the effects out until the test shortens it.
        EffectSkillVemara01* effect = MakeSkillWordTemplate(words, 4, 99999);
        manager = engine::SceneObject::Create("effects")->AddComponent<SkillWordEffects>();
        manager->SetTemplates({effect});
        manager->Init();
    }

    EffectSkillVemara01* Take() { return static_cast<EffectSkillVemara01*>(manager->create(0)); }

    engine::testing::Harness harness;
    std::vector<engine::SpritePtr> words;
    SkillWordEffects* manager = nullptr;
};

TEST_F(EffectSkillWordTest, EachEffectShowsTheNextWordAndEndsOnItsTrigger) {
    // The skill's running index, one word per selected block, round the list.
    std::vector<EffectSkillVemara01*> shown;
    for (int i = 0; i < 5; ++i) {
        EffectSkillVemara01* effect = Take();
        ASSERT_NE(effect, nullptr);
        ASSERT_EQ(effect->TextSpriteNum(), 3);
        effect->SetTextTextureIndex(i % effect->TextSpriteNum());
        shown.push_back(effect);
    }
    // Checked after all five were set: with a shared renderer the last index, 4 % 3 = 1, would
    // show on every effect.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(shown[i]->TextSpriteRenderer(), nullptr);
        EXPECT_EQ(shown[i]->TextSpriteRenderer()->GetSprite(), words[i % 3]);
        EXPECT_EQ(&shown[i]->TextSpriteRenderer()->Owner(), shown[i]->Owner().Child(0))
            << "its own renderer, not the template's";
    }
    // Outside the words nothing changes.
    for (int bad : {-1, 3}) {
        // The valid indices are 0 to 2, so these are the nearest ones outside, and the word set
        // before must stay.
        shown[0]->SetTextTextureIndex(bad);
        EXPECT_EQ(shown[0]->TextSpriteRenderer()->GetSprite(), words[0]) << bad;
    }

    // The skill's end: "End" on each, then a lifetime of 1 s.
    for (EffectSkillVemara01* effect : shown) {
        effect->SetTrigger("End");
    }
    harness.StepFrames(1, 0.05f);
    EXPECT_EQ(shown[0]->GetAnimator()->CurrentState(0).nameHash, engine::AnimatorHash("End"));
    for (EffectSkillVemara01* effect : shown) {
        effect->LifeTime(1);
    }
    manager->UpdateState(0.5f);
    EXPECT_EQ(manager->Pools().Pool(0).ObjectCount(), 5);
    // 0.5 s falls short of the lifetime of 1 s, and the second 0.5 s reaches it exactly, which is
    // enough to end.
    manager->UpdateState(0.5f);
    EXPECT_EQ(manager->Pools().Pool(0).ObjectCount(), 0);
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Effect
