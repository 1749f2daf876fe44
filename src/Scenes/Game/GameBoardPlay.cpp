/*
 * Flattens a play's parameters into the plain input of the board's block generator.
 * MakeBlockGeneratorPlay settles the mode, copies the characters in order, adds skill data and
 * bombs when a skill manager is given, gathers the props' first-fill bonuses, and ends with chests
 * and textures. An absent skill manager or absent ability params leave their part of the result at
 * its default.
 */
#include "Scenes/Game/GameBoardPlay.h"

#include <optional>

#include "Scenes/Game/GameParam.h"
#include "Scenes/Game/PropItem/AbilityParams.h"
#include "Scenes/Game/PropItem/GameAbilityParams.h"
#include "Scenes/Game/Skill/SkillActionParam.h"
#include "Scenes/Game/Skill/SkillManager.h"

namespace Zavel::Scenes::Game {

namespace {

// A boss play's boss is the one of the stage's first challenge, which made it a boss play.
std::optional<Zavel::Common::Master::Data::BossMaster> FirstChallengeBoss(
    const GameParam& gameParam) {
    const GameStageInfo* stage = gameParam.StageInfo();
    if (!stage) {
        return std::nullopt;
    }
    const auto& challenges = stage->GetStageData().challengeList;
    if (!challenges || challenges->empty()) {
        return std::nullopt;
    }
    return challenges->front().bossMaster;
}

}  // namespace

std::vector<Blocks::BlockBombParam> SkillBombs(const Skill::SkillInfo& info) {
    std::vector<Blocks::BlockBombParam> bombs;
    for (int i = 0; i < info.Count(); ++i) {
        const auto& skill = info.GetParam(i).skillParam;
        if (skill.ActionType() != Skill::SkillAction::Bomb) {
            continue;
        }
        const auto* bomb = Skill::RecordAs<Skill::SkillActionParamBomb>(skill.ActionParam());
        // A bomb skill adds an entry only if its record reads as a bomb record and carries a
        // bombParam, so the result can be shorter than the number of bomb skills and its positions
        // are not skill indices.
        if (bomb && bomb->bombParam) {
            bombs.push_back(*bomb->bombParam);
        }
    }
    return bombs;
}

Blocks::BlockGeneratorPlay MakeBlockGeneratorPlay(const GameParam& gameParam,
                                                  const Skill::SkillManager* skills) {
    using Play = Blocks::BlockGeneratorPlay;
    Play play;
    switch (gameParam.GameMode()) {
        case GameParam::EMode::Boss:
            play.mode = Play::EMode::Boss;
            // The boss stays empty when there is no stage or its challenge list is missing or
            // empty, so Boss mode alone does not guarantee a boss.
            play.boss = FirstChallengeBoss(gameParam);
            break;
        case GameParam::EMode::Multi:
            play.mode = Play::EMode::Multi;
            break;
        // Every mode other than Boss and Multi is generated as Normal.
        default:
            play.mode = Play::EMode::Normal;
            break;
    }
    const auto& params = gameParam.CharaParams();
    for (std::size_t i = 0; i < params.size(); ++i) {
        Play::Chara chara;
        chara.charaId = params[i].CharaId();
        chara.category = params[i].Category();
        chara.isMidBoss = params[i].MidBoss();
        chara.isReplenish = params[i].IsReplenish();
        if (skills) {
            // The index i is the character's place in params and also in play.charas, since no
            // character is skipped.
            chara.skillParam = skills->GetBlockSkillParam(static_cast<int>(i), params);
        }
        play.charas.push_back(std::move(chara));
    }
    if (skills) {
        play.bombs = SkillBombs(skills->Info());
    }
    if (const PropItem::GameAbilityParams* abilities = gameParam.AbilityParams()) {
        for (const PropItem::GameAbilityParam& ability : abilities->GameParams()) {
            using PropItem::AbilityParamFirstReplenishAllSizeBonus;
            using PropItem::AbilityParamFirstReplenishCharaSizeBonus;
            if (const auto* all = ability.GetParam<AbilityParamFirstReplenishAllSizeBonus>()) {
                // All-size bonuses are summed while character bonuses stay separate entries: two
                // all-size props of 1 and 2 raise allSizeBonus by 3, but two character props add
                // two entries to charaSizeBonus.
                play.abilities.allSizeBonus += all->Value();
            } else if (const auto* chara =
                           ability.GetParam<AbilityParamFirstReplenishCharaSizeBonus>()) {
                play.abilities.charaSizeBonus.push_back(chara->Value());
            }
        }
    }
    play.chests = gameParam.ChestInfos();
    play.textures = gameParam.GetBlockTextureManager();
    return play;
}

}  // namespace Zavel::Scenes::Game
