#include "Scenes/Game/GameBoardPlay.h"

#include "Scenes/Game/GameParam.h"

namespace Zavel::Scenes::Game {

Blocks::BlockGeneratorPlay MakeBlockGeneratorPlay(const GameParam& gameParam) {
    using Play = Blocks::BlockGeneratorPlay;
    Play play;
    switch (gameParam.GameMode()) {
        case GameParam::EMode::Boss:
            play.mode = Play::EMode::Boss;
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
