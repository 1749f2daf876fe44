/*
 * Holds what the play keeps of one scene card: its id, rarity, name id, slot, level, four picture
 * handles and an optional skill. Init fills all of it but the skill, which SetSkill attaches in a
 * step of its own, so a reader of SkillData has to expect null. The getters hand out references
 * and a raw pointer into the object, so they must not outlive it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace Zavel::Scenes::Game::Skill {
// Declared, not included: the class holds just a shared pointer to it, and code that reads the
// skill includes the full type itself.
struct CardSkill;
}

namespace Zavel::Scenes::Game {

// One scene card of the deck (slot 0 or 1) with its pictures.
class GameSceneCardParam {
public:
    struct Pictures {
        engine::SpritePtr sceneL;
        engine::SpritePtr sceneM;
        engine::SpritePtr cardFrame;
        engine::TexturePtr cutin;
    };

    // Strings and pictures come by value and are moved in, so a caller's temporaries are not
    // copied. The skill is left as it was.
    void Init(std::string idValue, std::int32_t rarityValue, std::string nameMsgIdValue,
              std::int32_t sceneCardIndexValue, std::int32_t skillLvValue, Pictures pictures) {
        id = std::move(idValue);
        rarity = rarityValue;
        nameMsgId = std::move(nameMsgIdValue);
        sceneCardIndex = sceneCardIndexValue;
        skillLv = skillLvValue;
        spriteSceneL = std::move(pictures.sceneL);
        spriteSceneM = std::move(pictures.sceneM);
        spriteCardFrame = std::move(pictures.cardFrame);
        textureCutin = std::move(pictures.cutin);
    }

    const std::string& Id() const { return id; }
    std::int32_t Rarity() const { return rarity; }
    const std::string& NameMsgId() const { return nameMsgId; }
    std::int32_t SceneCardIndex() const { return sceneCardIndex; }
    std::int32_t SkillLv() const { return skillLv; }
    const engine::SpritePtr& SpriteSceneL() const { return spriteSceneL; }
    const engine::SpritePtr& SpriteSceneM() const { return spriteSceneM; }
    const engine::SpritePtr& SpriteCardFrame() const { return spriteCardFrame; }
    const engine::TexturePtr& TextureCutin() const { return textureCutin; }
    // The card's skill at its level, with the shared animation of its selection (may be absent).
    void SetSkill(std::shared_ptr<const Skill::CardSkill> value) { skill = std::move(value); }
    const Skill::CardSkill* SkillData() const { return skill.get(); }

private:
    std::string id;
    std::int32_t rarity = 0;
    std::string nameMsgId;
    std::int32_t sceneCardIndex = 0;
    std::int32_t skillLv = 0;
    engine::SpritePtr spriteSceneL;
    engine::SpritePtr spriteSceneM;
    engine::SpritePtr spriteCardFrame;
    engine::TexturePtr textureCutin;
    // Shared and const, so copies of this object point at one skill that none of them can change
    // through it.
    std::shared_ptr<const Skill::CardSkill> skill;
};

}  // namespace Zavel::Scenes::Game
