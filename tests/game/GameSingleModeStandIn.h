/*
 * Replaces the mode policy of a single play so that tests can watch what the manager asks of it.
 * Calls append rows starting with "mode." to a trace vector that the test owns, and the request
 * states handed out append their own row when they start, so one vector shows the order of both.
 * What the manager reads back, the result and the continue offer, comes from public fields set by
 * the test. Init has to run before a request state is created, because the states are built on the
 * manager it stores.
 */
#pragma once

#include <string>
#include <vector>

#include "Scenes/Game/GameManagerSingle.h"
#include "Scenes/Game/Parts/IGameSingleMode.h"
#include "Scenes/Game/State/GameManagerStateContinue.h"

namespace Zavel::Scenes::Game {

// Stands in for the single play's mode policy: its continue, retire and finish states only
// record that they started, and the result is the one the test sets.
class GameSingleModeStandIn : public IGameSingleMode {
public:
    explicit GameSingleModeStandIn(std::vector<std::string>& trace) : trace(trace) {}

    void Init(GameManagerSingle& gameManager, const GameParam&) override {
        manager = &gameManager;
        trace.push_back("mode.Init");
    }
    std::unique_ptr<GameManagerState> CreateStateContinueRequest() override {
        if (realContinue) {
            return std::make_unique<GameManagerStateContinue>(*manager);
        }
        return std::make_unique<Recording>(*manager, trace, "continue");
    }
    std::unique_ptr<GameManagerState> CreateStateRetireRequest() override {
        return std::make_unique<Recording>(*manager, trace, "retire");
    }
    std::unique_ptr<GameManagerState> CreateStateFinishRequest() override {
        return std::make_unique<Recording>(*manager, trace, "finish");
    }
    void ShowPauseDialog(std::int64_t score) override {
        trace.push_back("mode.ShowPauseDialog " + std::to_string(score));
    }
    void initMission() override { trace.push_back("mode.initMission"); }
    // An unforced update leaves no row, so a trace compared row by row does not depend on how many
    // of them ran.
    void UpdateMission(bool force) override {
        if (force) {
            trace.push_back("mode.UpdateMission force");
        }
    }
    GameManager::EResult GetResult() const override { return result; }
    void RewardProc(Blocks::BlockObject&) override { trace.push_back("mode.RewardProc"); }
    void ChangeBlockSizeCallback(Blocks::BlockObject&) override {}
    void DeleteBlockListCallback(const Blocks::BlockList&) override {
        trace.push_back("mode.DeleteBlockListCallback");
    }
    void EndFever() override { trace.push_back("mode.EndFever"); }
    void SetButtonAction(const GameButtonActions&) override {
        trace.push_back("mode.SetButtonAction");
    }
    // The percentage is only recorded and has no effect on the answer: CheckContinue(80) adds
    // "mode.CheckContinue 80" and returns offerContinue.
    bool CheckContinue(std::int32_t continuePercent) override {
        trace.push_back("mode.CheckContinue " + std::to_string(continuePercent));
        return offerContinue;
    }
    void ShowContinueDialog() override { trace.push_back("mode.ShowContinueDialog"); }
    PuzzleType getPuzzleType() const override { return PuzzleType::stagemap; }
    std::string getStagemapNameMsgId() const override { return {}; }
    std::string getStageNameMsgId() const override { return {}; }

    GameManager::EResult result = GameManager::EResult::Success;
    // The real continue state in place of the recording one, and whether it is offered.
    bool realContinue = false;
    bool offerContinue = false;

    // A request state that only notes that it started.
    class Recording : public GameManagerState {
    public:
        // The trace is kept by reference, so the vector must outlive the state. The name becomes
        // the row's prefix: "finish" leaves "finish.Start".
        Recording(GameManager& manager, std::vector<std::string>& trace, std::string name)
            : GameManagerState(manager), trace(trace), name(std::move(name)) {}
        void StartState() override { trace.push_back(name + ".Start"); }

    private:
        std::vector<std::string>& trace;
        std::string name;
    };

private:
    std::vector<std::string>& trace;
    // Not owned, and null until Init.
    GameManagerSingle* manager = nullptr;
};

}  // namespace Zavel::Scenes::Game
