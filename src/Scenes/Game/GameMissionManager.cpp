/*
 * Turns the counters of the running play into progress for the stage's missions. Init picks the
 * missions and the stage out of the game param and gives them their first values. Update then
 * copies the play's counters into one reused record, and updateMission hands that record to the
 * calculator and spreads the results over the missions. The mission objects are shared with the
 * game param, so its readers see the same progress.
 */
#include "Scenes/Game/GameMissionManager.h"

#include "Scenes/Game/GameCharaInfo.h"
#include "Scenes/Game/GameCombo.h"
#include "Scenes/Game/GameParam.h"
#include "Scenes/Game/GameRecord.h"
#include "Scenes/Game/GameScoreManager.h"
#include "Scenes/Game/Parts/IGameCoinManager.h"

// After the play's headers: the scene-shared namespace would hide Zavel::Common from them.
#include "Scenes/Common/PuzzleChallenge/PuzzleChallengeCalculator.h"

namespace Zavel::Scenes::Game {

using Calculator = Scenes::Common::PuzzleChallenge::PuzzleChallengeCalculator;

struct GameMissionManager::Progress {
    Calculator::ProgressData data;
    Calculator::ProgressAddData addData;
};

// Both are defined here because unique_ptr can only delete Progress where the type is complete,
// and the header merely declares it.
GameMissionManager::GameMissionManager() : progress(std::make_unique<Progress>()) {}
GameMissionManager::~GameMissionManager() = default;

void GameMissionManager::Init(const GameParam& gameParam, const GameScoreManager* scoreManagerValue,
                              const IGameCoinManager* coinManagerValue) {
    const GameStageInfo* stageInfo = gameParam.StageInfo();
    stageData = stageInfo ? &stageInfo->GetStageData() : nullptr;
    const auto& missions = gameParam.GameMissions();
    mainMission = missions.empty() ? nullptr : missions.front();
    // The empty case is split off because begin() + 1 would run past the end. Four missions give
    // one main and three sub missions.
    subMissions.assign(missions.empty() ? missions.end() : missions.begin() + 1, missions.end());
    *progress = {};
    isSumChallenge = stageData && Calculator::IsSumChallengeStage(*stageData);
    // Runs before the first frame so that missions already hold their real targets. It needs
    // stageData and the mission lists set above, but neither manager set below.
    updateMission(false);
    scoreManager = scoreManagerValue;
    coinManager = coinManagerValue;
}

bool GameMissionManager::Update(const GameCharaInfo& charaInfo, const GameRecord& gameRecord,
                                const GameTimer& /*gameTimer*/, const GameCombo* gameCombo) {
    Calculator::ProgressAddData& add = progress->addData;
    add.Score = scoreManager ? scoreManager->NormalScore() : 0;
    add.TotalEraseSize = gameRecord.DeleteSizeNum();
    add.SkillUseCount = gameRecord.MainSkillNum();
    add.FeverCount = gameRecord.FeverNum();
    add.MaxComboCount = gameCombo ? gameCombo->MaxComboNum() : 0;
    add.Coin = coinManager ? coinManager->CoinNum() : 0;
    add.Exp = gameRecord.ExplosionNum();
    add.DeleteSizeDictionary = gameRecord.DeleteSizeDict().Entries();
    add.ChainCountDictionary = gameRecord.ChainNumDict().Entries();
    add.BossGauge = gameRecord.BossGauge();
    // Only the first mid boss among the characters is read; the outer break ends the search even
    // if the record has no entry for it yet, and the dictionary then keeps its previous content.
    for (int i = 0; i < charaInfo.Count(); ++i) {
        const GameCharaParam* chara = charaInfo.GetParam(i);
        if (!chara || !chara->MidBoss()) {
            continue;
        }
        for (const auto& [charaId, record] : gameRecord.CharaBlockRecordDict()) {
            if (charaId == chara->CharaId()) {
                add.MidBossDeleteSizeDictionary = record.DeleteSizeDict().Entries();
                break;
            }
        }
        break;
    }
    return updateMission(true);
}

bool GameMissionManager::updateMission(bool withPlayValues) {
    if (!stageData) {
        return false;
    }
    Calculator::ProgressData& data = progress->data;
    Calculator::CalculateProgressData(data, *stageData,
                                      withPlayValues ? &progress->addData : nullptr);
    bool changed = false;
    if (mainMission && data.clearChallengeData) {
        changed |= mainMission->Update(data.clearChallengeData->NowValue,
                                       data.clearChallengeData->MaxValue);
    }
    const auto& stars = data.starChallengeDataList;
    // Stars pair with sub missions by index and the shorter list ends the loop, so a third mission
    // with two stars stays untouched. The |= still calls Update after an earlier change, where ||
    // would skip it.
    for (std::size_t i = 0; i < subMissions.size() && i < stars.size(); ++i) {
        changed |= subMissions[i]->Update(stars[i].NowValue, stars[i].MaxValue);
    }
    return changed;
}

}  // namespace Zavel::Scenes::Game
