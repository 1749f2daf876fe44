#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Common/Master/Data/StageMaster.h"
#include "Common/Network/Http/Protocol/Data/RankingRankUpdateData.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/PuzzleResult/UIComponents/UIAnimationBlocker.h"
#include "Scenes/PuzzleResult/PuzzleResultSceneDataPack.h"
#include "Scenes/PuzzleResult/UIComponents/UIPuzzleResult.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Scenes::PuzzleResult {

// Runs the stage-map result in its one fixed order: the animated outcome (skippable by a tap),
// the level-up and high-score popups, the wait for Next, the party's growth (skippable again),
// the use-point rewards and the friend application, then OK (and Retry after a failed play)
// back to the stage map.
class PuzzleResultController : public engine::Component {
public:
    enum class NextSceneTransitionType { SelectStage = 0, RetryStage = 1 };
    using StageType = Zavel::Common::Master::Data::StageMaster::StageType;

    // Starts loading the view; it is set up when its template arrives, counted on `checker`.
    void Init(std::shared_ptr<PuzzleResultSceneDataPack> dataPack,
              Zavel::Common::Utility::LoadChecker* checker);
    engine::Task PlayResultAnimation();
    void OpenApplyFriendDialog(std::function<void()> closeCallback);

    // Boss and boss-scene stages; a type this build does not know is reported once and read
    // as an ordinary stage.
    static bool CheckBossStageType(StageType stageType);

    bool IsBossStage() const { return isBossStage; }
    // Whether a tap on the blocker would skip now.
    bool IsPossibleSkipAnimation() const { return isPossibleSkipAnimation; }

    engine::Ref<UIComponents::UIPuzzleResult> puzzleResult;
    engine::Ref<Zavel::Scenes::Common::PuzzleResult::UIComponents::UIAnimationBlocker>
        animationBlocker;

private:
    using Response = PuzzleResultSceneDataPack::Response;
    using RankingData = Zavel::Common::Network::Http::Protocol::Data::RankingRankUpdateData;

    // Runs `animation` with the blocker's surface on.
    engine::Task playAnimationWithAnimationBlocker(engine::Task animation);
    engine::Task openPlayerLvUpPopup();
    engine::Task openPlayerHighScoreUpdate(bool isPlayVoice);
    engine::Task openRankingHighScoreUpdate(const RankingData& data, bool isPlayVoice);
    engine::Task openFuboHighScoreUpdate(bool isPlayVoice);
    engine::Task openRankingScoreReward();
    void transitionToStageMapScene(NextSceneTransitionType type);

    bool isClearBossStage() const;
    bool isGetRankingScoreReward() const;
    bool isSendFriendRequest() const;
    bool isAutoOpenTotalChallengeBoostDialog() const;

    const Response& response() const { return dataPack->GetResponse(); }
    std::string mainCharaCardId() const;
    std::int64_t totalScore() const { return response().score + response().scoreBonus; }

    std::shared_ptr<PuzzleResultSceneDataPack> dataPack;
    bool isBossStage = false;
    bool isPossibleSkipAnimation = false;
    bool waitChallengeBoost = false;
    bool waitClickNextButton = false;
    bool waitCloseApplyFriendDialog = false;
};

}  // namespace Zavel::Scenes::PuzzleResult
