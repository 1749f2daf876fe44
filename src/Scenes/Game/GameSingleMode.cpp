/*
 * Gathers the play's figures for the finish requests and the result's details. Each getter asks
 * gameManager for the part it needs at the time of the call and falls back to an empty record or
 * zero, so callers need no null tests. createProfileScoreInfo joins these figures with gameParam
 * and the values of the finish answer. Init must have run before, since both pointers are null
 * until then.
 */
#include "Scenes/Game/GameSingleMode.h"

#include "Scenes/Game/GameManagerSingle.h"
#include "Scenes/Game/GameRecord.h"
#include "Scenes/Game/GameScoreManager.h"

namespace Zavel::Scenes::Game {

void GameSingleMode::addCoin(const Blocks::BlockObject& block) const {
    if (IGameCoinManager* coins = gameManager->CoinManager()) {
        coins->AddCoin(block, false);
    }
}

const GameRecord& GameSingleMode::playRecord() const {
    // Static so that the returned reference outlives the call.
    static const GameRecord none;
    const IGameRecord* record = gameManager->GameRecord();
    return record ? record->PlayRecord() : none;
}

std::int64_t GameSingleMode::realNormalScore() const {
    const GameScoreManager* score = gameManager->ScoreManager();
    return score ? score->RealNormalScore() : 0;
}

std::int32_t GameSingleMode::coinNum() const {
    const IGameCoinManager* coins = gameManager->CoinManager();
    return coins ? coins->CoinNum() : 0;
}

std::int32_t GameSingleMode::maxComboNum() const {
    const GameCombo* combo = gameManager->GetGameCombo();
    return combo ? combo->MaxComboNum() : 0;
}

GameProfileScoreInfo::Response GameSingleMode::createProfileScoreInfo(
    std::int32_t playerLevel, std::int64_t getPlayerExp,
    std::optional<Zavel::Common::Utility::DateTime> playDt,
    Zavel::Common::Network::Http::Protocol::Data::CharaCardFrameGrade mainCharaCardFrameGrade)
    const {
    GameProfileScoreInfo::Play play;
    // Play takes addresses here, so the record and the parameter lists must stay alive until
    // Create below has read them.
    play.record = &playRecord();
    play.charaParams = &gameParam->CharaParams();
    play.sceneCardParams = &gameParam->SceneCardParams();
    play.props = gameParam->GetGamePropParam();
    play.continueInfo = gameParam->ContinueInfo();
    play.mainCharaCardFrameGrade = mainCharaCardFrameGrade;
    play.playerLevel = playerLevel;
    play.getPlayerExp = getPlayerExp;
    play.playDt = playDt;
    // The same values as the record's own type.
    play.puzzleType =
        static_cast<Zavel::Common::Network::Http::Protocol::Data::PuzzleType>(getPuzzleType());
    // Both ids come from the road's override: the stage map looks them up, the tutorial and the
    // character stage give empty strings.
    play.stagemapNameMsgId = getStagemapNameMsgId();
    play.stageNameMsgId = getStageNameMsgId();
    play.realNormalScore = realNormalScore();
    play.maxCombo = maxComboNum();
    play.coin = coinNum();
    return GameProfileScoreInfo::Create(play);
}

}  // namespace Zavel::Scenes::Game
