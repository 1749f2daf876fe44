#pragma once

#include <cstdint>
#include <memory>

#include <string>

#include "Scenes/Game/GameManager.h"
#include "Scenes/Game/Parts/GameButtonActions.h"

namespace Zavel::Scenes::Game {

class GameManagerSingle;

// What the single-play manager asks of its mode policy (stage map, character stage, tutorial).
class IGameSingleMode {
public:
    virtual ~IGameSingleMode() = default;
    // Which finish request a play makes.
    enum class PuzzleType { stagemap = 0, stagechara = 1 };

    virtual void Init(GameManagerSingle& manager, const GameParam& gameParam) = 0;
    virtual void SetButtonAction(const GameButtonActions& actions) = 0;
    // The states that differ by mode; every mode supplies all three.
    virtual std::unique_ptr<GameManagerState> CreateStateContinueRequest() = 0;
    virtual std::unique_ptr<GameManagerState> CreateStateRetireRequest() = 0;
    virtual std::unique_ptr<GameManagerState> CreateStateFinishRequest() = 0;
    virtual void ShowPauseDialog(std::int64_t score) = 0;
    virtual void initMission() = 0;
    virtual void UpdateMission(bool forceMissionUpdate) = 0;
    virtual GameManager::EResult GetResult() const = 0;
    // The mode's part of the board's and the fever's reports: rewards, boss scoring.
    virtual void RewardProc(Blocks::BlockObject& block) = 0;
    virtual void ChangeBlockSizeCallback(Blocks::BlockObject& block) = 0;
    virtual void DeleteBlockListCallback(const Blocks::BlockList& deleteList) = 0;
    virtual void EndFever() = 0;
    // At time-up: whether a continue is offered (and why, for the dialog), then the dialog.
    virtual bool CheckContinue(std::int32_t continuePercent) = 0;
    virtual void ShowContinueDialog() = 0;
    virtual PuzzleType getPuzzleType() const = 0;
    virtual std::string getStagemapNameMsgId() const = 0;
    virtual std::string getStageNameMsgId() const = 0;
};

}  // namespace Zavel::Scenes::Game
