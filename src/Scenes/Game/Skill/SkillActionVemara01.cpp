/*
 * Manages the life of the word effects. Each is created with a very long life and kept in a list;
 * the event triggers their closing animation, and EndAction cuts their life short and then ends
 * the change. The list holds references that may have become empty, so each is tested before use.
 */
#include "Scenes/Game/Skill/SkillActionVemara01.h"

#include "Scenes/Game/Blocks/BlockObject.h"
#include "Scenes/Game/Effect/EffectSkillVemara01.h"

namespace Zavel::Scenes::Game::Skill {

using Blocks::BlockObject;

namespace {

constexpr float WordScale = 1.1f;
// The words stay until the activation ends; then they get a second to close.
constexpr float WordLifeTime = 99999.0f;
constexpr float WordEndLifeTime = 1.0f;

}  // namespace

void SkillActionVemara01::Prepare(Blocks::BlockManager& blockManager) {
    SkillActionChange::Prepare(blockManager);
    textIndex = 0;
    wordEffectList.clear();
}

void SkillActionVemara01::createSelectEffect(BlockObject& block) {
    const engine::Vec2 at = block.Pos();
    Effect::EffectObject* effect = skill->CreateEffect(SelectEffectId, {at.x, at.y, 0.0f}, &block);
    if (!effect) {
        return;
    }
    // The word follows the block's size: a block at scale 2 gets a word at 2.2.
    const float scale = WordScale * block.Owner().GetTransform().LocalScale().x;
    effect->Owner().GetTransform().SetLocalScale({scale, scale, scale});
    effect->LifeTime(WordLifeTime);
    auto* word = dynamic_cast<Effect::EffectSkillVemara01*>(effect);
    if (!word) {
        return;
    }
    word->SetTextTextureIndex(textIndex);
    wordEffectList.emplace_back(word);
    // With three words the blocks get 0, 1, 2, 0 and so on. The test keeps an effect without words
    // from causing a division by zero.
    if (word->TextSpriteNum() > 0) {
        textIndex = (textIndex + 1) % word->TextSpriteNum();
    }
}

void SkillActionVemara01::SkillAnimationEvent(int index) {
    if (index != EffectEndEventId) {
        return;
    }
    for (const auto& word : wordEffectList) {
        if (word) {
            word->SetTrigger("End");
        }
    }
    skill->CreateEffect(SakanaEffectId, {0.0f, 0.0f, 0.0f}, nullptr);
}

void SkillActionVemara01::EndAction(SkillActionPlay&) {
    for (const auto& word : wordEffectList) {
        if (word) {
            word->LifeTime(WordEndLifeTime);
        }
    }
    wordEffectList.clear();
    EndChange();
}

}  // namespace Zavel::Scenes::Game::Skill
