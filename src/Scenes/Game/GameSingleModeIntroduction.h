#pragma once

#include "Common/Network/Http/Protocol/IntroductionSaveRequest.h"
#include "Scenes/Game/GameSingleModeMissions.h"

namespace Zavel::Scenes::Game {

// The first-run tutorial puzzle: a score target as its one mission, no coins, and a continue at
// every time-up until the target is met.
class GameSingleModeIntroduction : public GameSingleModeMissions {
public:
    using GameSingleModeMissions::GameSingleModeMissions;

    // A plain OK dialog: the tutorial's pause offers no retire.
    void ShowPauseDialog(std::int64_t score) override;
    bool CheckContinue(std::int32_t continuePercent) override;
    void ShowContinueDialog() override {}
    PuzzleType getPuzzleType() const override { return PuzzleType::stagemap; }
    std::string getStagemapNameMsgId() const override { return {}; }
    std::string getStageNameMsgId() const override { return {}; }

    // The finish: the introduction's save of the cleared tutorial with the play's score.
    Zavel::Common::Network::Http::Protocol::IntroductionSaveRequest CreateFinishRequest() const;

    static constexpr const char* PauseMessageId = "G_tutorial_puzzle_pause_0001";
};

}  // namespace Zavel::Scenes::Game
