#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Common/Utility/CryptoBool.h"
#include "Common/Utility/CryptoInt.h"
#include "Common/Utility/CryptoLong.h"
#include "Scenes/Game/Blocks/BlockSpriteSet.h"
#include "engine/render/sprite.h"

namespace Zavel::Scenes::Game::Skill {
struct CardSkill;
}

namespace Zavel::Scenes::Game {

// One character of a play: a card of the deck, or a character a skill brings onto the board.
class GameCharaParam {
public:
    struct Sprites {
        engine::SpritePtr chara;
        engine::SpritePtr card;
        engine::SpritePtr cardFrame;
    };

    void Init(std::int32_t userNoValue, std::string id, std::string categoryValue,
              std::int32_t charaIndexValue, std::int64_t scoreValue, std::int32_t skillLvValue,
              Sprites sprites, Blocks::BlockSpriteSet spriteBlocksValue, bool midBossValue,
              bool isReplenishValue, std::int32_t relationSkillCharaIndexValue) {
        userNo = userNoValue;
        charaId = std::move(id);
        category = std::move(categoryValue);
        charaIndex = charaIndexValue;
        score.Value(scoreValue);
        skillLv.Value(skillLvValue);
        spriteChara = std::move(sprites.chara);
        spriteCard = std::move(sprites.card);
        spriteCardFrame = std::move(sprites.cardFrame);
        spriteBlocks = std::move(spriteBlocksValue);
        midBoss = midBossValue;
        isReplenish.Value(isReplenishValue);
        relationSkillCharaIndex = relationSkillCharaIndexValue;
    }

    const std::string& CharaId() const { return charaId; }
    std::int32_t UserNo() const { return userNo; }
    // Empty for the mid boss and for characters brought by a skill.
    const std::string& Category() const { return category; }
    std::int32_t CharaIndex() const { return charaIndex; }
    void CharaIndex(std::int32_t value) { charaIndex = value; }
    // The character's base block score.
    std::int64_t Score() const { return score.Value(); }
    std::int32_t SkillLv() const { return skillLv.Value(); }
    const engine::SpritePtr& SpriteChara() const { return spriteChara; }
    const engine::SpritePtr& SpriteCard() const { return spriteCard; }
    const engine::SpritePtr& SpriteCardFrame() const { return spriteCardFrame; }
    const Blocks::BlockSpriteSet& SpriteBlocks() const { return spriteBlocks; }
    bool MidBoss() const { return midBoss; }
    bool IsReplenish() const { return isReplenish.Value(); }
    // For a character brought by a skill, the character whose skill brings it; else -1.
    std::int32_t RelationSkillCharaIndex() const { return relationSkillCharaIndex; }
    // The skill the character's card brings to the play, with its animation (may be absent);
    // none for a character without one.
    void SetSkill(std::shared_ptr<const Skill::CardSkill> value) { skill = std::move(value); }
    const Skill::CardSkill* SkillData() const { return skill.get(); }

private:
    std::string charaId;
    std::int32_t userNo = 0;
    std::string category;
    std::int32_t charaIndex = -1;
    Zavel::Common::Utility::CryptoLong score{0};
    Zavel::Common::Utility::CryptoInt skillLv{0};
    engine::SpritePtr spriteChara;
    engine::SpritePtr spriteCard;
    engine::SpritePtr spriteCardFrame;
    Blocks::BlockSpriteSet spriteBlocks;
    bool midBoss = false;
    Zavel::Common::Utility::CryptoBool isReplenish{false};
    std::int32_t relationSkillCharaIndex = -1;
    std::shared_ptr<const Skill::CardSkill> skill;
};

}  // namespace Zavel::Scenes::Game
