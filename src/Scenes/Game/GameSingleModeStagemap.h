#pragma once

#include <optional>

#include "Common/Network/Http/Protocol/PuzzleFinishGameRequest.h"
#include "Common/Network/Http/Protocol/PuzzleFinishGameResponse.h"
#include "Scenes/Game/GameSingleModeMissions.h"
#include "Scenes/Game/UI/Continue/ContinueDialogParam.h"

namespace Zavel::Scenes::Game {

// A stage-map stage: missions, boss scoring in boss plays, and the continue offer at time-up.
class GameSingleModeStagemap : public GameSingleModeMissions {
public:
    using ConditionType = UI::Continue::ConditionType;
    using GameSingleModeMissions::GameSingleModeMissions;

    void ShowPauseDialog(std::int64_t score) override;
    void ChangeBlockSizeCallback(Blocks::BlockObject& block) override;
    void DeleteBlockListCallback(const Blocks::BlockList& deleteList) override;
    void RewardProc(Blocks::BlockObject& block) override { addCoin(block); }
    void EndFever() override;
    // Offered once a play: for a stage not cleared yet when its clear challenge is within reach;
    // for a cleared one when a high score or a star challenge is.
    bool CheckContinue(std::int32_t continuePercent) override;
    void ShowContinueDialog() override;
    PuzzleType getPuzzleType() const override { return PuzzleType::stagemap; }
    std::string getStagemapNameMsgId() const override;
    std::string getStageNameMsgId() const override;

    // The play's result as the finish request reports it.
    // The details record of the result, from the play and the finish answer.
    GameProfileScoreInfo::Response CreateProfileScoreInfo(
        const Zavel::Common::Network::Http::Protocol::PuzzleFinishGameResponse& finishResponse)
        const;
    Zavel::Common::Network::Http::Protocol::PuzzleFinishGameRequest CreateFinishRequest() const;
    // The stage as it was before the play; empty without a stage.
    GameStageInfo::StageData GetStageData() const;

    const std::optional<UI::Continue::ContinueDialogParam>& ContinueDialog() const {
        return continueDialogParam;
    }

private:
    struct Rates {
        std::int32_t level = 0;
        std::int32_t item = 0;
        std::int32_t stagemap = 0;
        std::int32_t challenge = 0;
    };
    Rates rates() const;
    bool isBossPlay() const { return gameParam->GameMode() == GameParam::EMode::Boss; }
    void calcBossScoreCallback(const Blocks::BlockObject& boss, std::int64_t score);
    ConditionType checkContinueConditionType(std::int32_t continuePercent) const;
    ConditionType checkContinueConditionTypeStageNoClear(std::int32_t continuePercent) const;
    ConditionType checkContinueConditionTypeStageClear(std::int32_t continuePercent) const;
    std::int64_t bonusScore() const;
    UI::Continue::ContinueDialogParam createContinueDialogParam(ConditionType reason) const;

    std::optional<UI::Continue::ContinueDialogParam> continueDialogParam;
};

}  // namespace Zavel::Scenes::Game
