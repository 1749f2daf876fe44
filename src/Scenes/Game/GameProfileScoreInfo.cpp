/*
 * Builds the high score record of a finished play from the values gathered in Play. The deck part
 * comes first, then the play part with the score, its bonuses and the lists taken from the game
 * record. Missing inputs become empty or zero entries, so the response has both parts in every
 * case.
 */
#include "Scenes/Game/GameProfileScoreInfo.h"

#include "Scenes/Game/GameRecordLists.h"
#include "Scenes/Game/GameScoreManager.h"
#include "Scenes/Game/WrapMath.h"

namespace Zavel::Scenes::Game {

GameProfileScoreInfo::Response GameProfileScoreInfo::Create(const Play& play) {
    static const GameRecord noRecord;
    static const std::vector<GameCharaParam> noCharas;
    static const std::vector<GameSceneCardParam> noSceneCards;
    const GameRecord& record = play.record ? *play.record : noRecord;
    const auto& charas = play.charaParams ? *play.charaParams : noCharas;
    const auto& sceneCards = play.sceneCardParams ? *play.sceneCardParams : noSceneCards;

    Response response;
    auto& deck = response.highScoreDeckData.emplace();
    deck.charaCardId = charas.empty() ? std::string() : charas.front().CharaId();
    deck.frameType = play.mainCharaCardFrameGrade;
    // Each slot is guarded by the card count: one card fills slot 1 and leaves slot 2 at its
    // defaults, while a third card is not read.
    if (sceneCards.size() > 0) {
        deck.sceneCardId1 = sceneCards[0].Id();
        deck.sceneCardRarity1 = sceneCards[0].Rarity();
    }
    if (sceneCards.size() > 1) {
        deck.sceneCardId2 = sceneCards[1].Id();
        deck.sceneCardRarity2 = sceneCards[1].Rarity();
    }
    if (play.props) {
        deck.prop1 = play.props->PropData1();
        deck.prop2 = play.props->PropData2();
        deck.prop3 = play.props->PropData3();
    }

    auto& data = response.highScorePlayData.emplace();
    const std::int64_t base = play.realNormalScore;
    // Without continue info, as in a param filled by MultiInit, the three rates are 0.
    const GameContinueInfo* rates = play.continueInfo;
    data.scoreBase = base;
    data.scorePlayerLevelRate = rates ? rates->ScoreBonusRatePlayerLevel() : 0;
    data.scoreItemRate = rates ? rates->ScoreBonusRateItem() : 0;
    data.scoreStagemapRate = rates ? rates->ScoreBonusRateStagemap() : 0;
    // Each bonus is taken from the base alone, so they add up and do not compound: a base of 1000
    // with bonuses of 100, 50 and 20 gives 1170.
    data.scorePlayerLevel = GameScoreManager::CalcScoreBonus(base, data.scorePlayerLevelRate);
    data.scoreItem = GameScoreManager::CalcScoreBonus(base, data.scoreItemRate);
    data.scoreStagemap = GameScoreManager::CalcScoreBonus(base, data.scoreStagemapRate);
    data.score = WrapMath::Add64(WrapMath::Add64(data.scoreBase, data.scorePlayerLevel),
                                 WrapMath::Add64(data.scoreItem, data.scoreStagemap));
    data.playerLevel = play.playerLevel;
    data.exp = play.getPlayerExp;
    data.playDt = play.playDt;
    data.puzzleType = play.puzzleType;
    data.stagemapNameMsgId = play.stagemapNameMsgId;
    data.stageNameMsgId = play.stageNameMsgId;
    data.maxCombo = play.maxCombo;
    data.coin = play.coin;
    data.fever = record.FeverNum();
    data.skill = record.MainSkillNum();
    data.chainList = GameRecordLists::CreatePuzzleResultChainList(record);
    // These lists get the same characters as the deck above, or the empty list when there were
    // none.
    data.eraseFuboList = GameRecordLists::CreateEraseFuboList(record, charas);
    data.eraseSizeList = GameRecordLists::CreateEraseSizeList(record, charas);
    return response;
}

}  // namespace Zavel::Scenes::Game
