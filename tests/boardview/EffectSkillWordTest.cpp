#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Scene/ClipFile.h"
#include "Scenes/Game/Effect/EffectManagerBase.h"
#include "Scenes/Game/Effect/EffectSkillVemara01.h"
#include "engine/animation/animator.h"
#include "engine/testing/harness.h"

namespace Zavel::Scenes::Game::Effect {
namespace {

class Manager : public EffectManagerBase {
public:
    using EffectManagerBase::create;
};

// A pool of skill word effects of three words, pulsing until told "End".
class EffectSkillWordTest : public ::testing::Test {
protected:
    EffectSkillWordTest() {
        auto* root = engine::SceneObject::Create("SkillWord");
        root->SetActive(false);
        static const Common::Scene::ClipFile clips("animation/effect.anim");
        root->AddComponent<engine::Animator>()->SetController(clips.GetController("EffectPulse"));
        auto* text =
            engine::SceneObject::Create("Text", root)->AddComponent<engine::SpriteRenderer>();
        for (int i = 0; i < 3; ++i) {
            words.push_back(engine::CreateSprite(std::make_shared<engine::Texture>(10 + i, 10)));
        }
        auto* effect = root->AddComponent<EffectSkillVemara01>();
        effect->SetTextSprites(text, words);
        effect->SetTemplate(4, 99999, EffectObject::BaseSortingOrder::Skill);
        effect->InitTemplateProperty();
        manager = engine::SceneObject::Create("effects")->AddComponent<Manager>();
        manager->SetTemplates({effect});
        manager->Init();
    }

    EffectSkillVemara01* Take() { return static_cast<EffectSkillVemara01*>(manager->create(0)); }

    engine::testing::Harness harness;
    std::vector<engine::SpritePtr> words;
    Manager* manager = nullptr;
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
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(shown[i]->TextSpriteRenderer(), nullptr);
        EXPECT_EQ(shown[i]->TextSpriteRenderer()->GetSprite(), words[i % 3]);
        EXPECT_EQ(&shown[i]->TextSpriteRenderer()->Owner(), shown[i]->Owner().Child(0))
            << "its own renderer, not the template's";
    }
    // Outside the words nothing changes.
    for (int bad : {-1, 3}) {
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
    manager->UpdateState(0.5f);
    EXPECT_EQ(manager->Pools().Pool(0).ObjectCount(), 0);
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Effect
