#include "Scenes/Game/GameBoardPlay.h"

#include <optional>

#include "Scenes/Game/GameParam.h"

namespace Zavel::Scenes::Game {

namespace {

// A boss play's boss is the one of the stage's first challenge, which made it a boss play.
std::optional<Common::Master::Data::BossMaster> FirstChallengeBoss(const GameParam& gameParam) {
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

Blocks::BlockGeneratorPlay MakeBlockGeneratorPlay(const GameParam& gameParam) {
    using Play = Blocks::BlockGeneratorPlay;
    Play play;
    switch (gameParam.GameMode()) {
        case GameParam::EMode::Boss:
            play.mode = Play::EMode::Boss;
            play.boss = FirstChallengeBoss(gameParam);
            break;
        case GameParam::EMode::Multi:
            play.mode = Play::EMode::Multi;
            break;
        default:
            play.mode = Play::EMode::Normal;
            break;
    }
    for (const GameCharaParam& param : gameParam.CharaParams()) {
        Play::Chara chara;
        chara.charaId = param.CharaId();
        chara.category = param.Category();
        chara.isMidBoss = param.MidBoss();
        chara.isReplenish = param.IsReplenish();
        play.charas.push_back(std::move(chara));
    }
    play.chests = gameParam.ChestInfos();
    play.textures = gameParam.GetBlockTextureManager();
    return play;
}

}  // namespace Zavel::Scenes::Game
