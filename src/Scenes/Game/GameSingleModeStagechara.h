#pragma once

#include "Common/Network/Http/Protocol/StagecharaPuzzleFinishGameRequest.h"
#include "Common/Network/Http/Protocol/StagecharaPuzzleFinishGameResponse.h"
#include "Scenes/Game/GameSingleMode.h"

namespace Zavel::Scenes::Game {

// A character stage: no missions and no continue; its own pause dialog and finish request.
class GameSingleModeStagechara : public GameSingleMode {
public:
    using GameSingleMode::GameSingleMode;

    void SetButtonAction(const GameButtonActions& actions) override;
    void ShowPauseDialog(std::int64_t score) override;
    void RewardProc(Blocks::BlockObject& block) override { addCoin(block); }
    bool CheckContinue(std::int32_t /*continuePercent*/) override { return false; }
    void ShowContinueDialog() override {}
    PuzzleType getPuzzleType() const override { return PuzzleType::stagechara; }
    std::string getStagemapNameMsgId() const override { return {}; }
    std::string getStageNameMsgId() const override { return {}; }

    // The play's result as the finish request reports it, for the main character's card.
    Zavel::Common::Network::Http::Protocol::StagecharaPuzzleFinishGameRequest
    CreateStageCharaFinishRequest() const;

    // The details record of the result, from the play and the finish answer.
    GameProfileScoreInfo::Response CreateProfileScoreInfo(
        const Zavel::Common::Network::Http::Protocol::StagecharaPuzzleFinishGameResponse&
            finishResponse) const {
        return createProfileScoreInfo(finishResponse);
    }
};

}  // namespace Zavel::Scenes::Game
