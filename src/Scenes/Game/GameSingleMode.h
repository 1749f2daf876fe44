#pragma once

#include <functional>
#include <memory>

#include <optional>

#include "Scenes/Game/GameManagerSingle.h"
#include "Scenes/Game/GameProfileScoreInfo.h"
#include "Scenes/Game/Parts/IGameSingleMode.h"

namespace Zavel::Scenes::Game {

// What the three single-play roads share. The continue, retire and finish request states differ
// by road and come from the play flow that builds them, one maker each; a maker not given leaves
// that state out.
class GameSingleMode : public IGameSingleMode {
public:
    using StateMaker =
        std::function<std::unique_ptr<GameManagerState>(GameManagerSingle&, const GameParam&)>;
    struct RequestStates {
        StateMaker continueRequest;
        StateMaker retireRequest;
        StateMaker finishRequest;
    };

    explicit GameSingleMode(RequestStates states) : states(std::move(states)) {}

    void Init(GameManagerSingle& manager, const GameParam& param) override {
        gameManager = &manager;
        gameParam = &param;
    }
    std::unique_ptr<GameManagerState> CreateStateContinueRequest() override {
        return make(states.continueRequest);
    }
    std::unique_ptr<GameManagerState> CreateStateRetireRequest() override {
        return make(states.retireRequest);
    }
    std::unique_ptr<GameManagerState> CreateStateFinishRequest() override {
        return make(states.finishRequest);
    }
    void initMission() override {}
    void UpdateMission(bool /*forceMissionUpdate*/) override {}
    GameManager::EResult GetResult() const override { return GameManager::EResult::None; }
    void RewardProc(Blocks::BlockObject& /*block*/) override {}
    void ChangeBlockSizeCallback(Blocks::BlockObject& /*block*/) override {}
    void DeleteBlockListCallback(const Blocks::BlockList& /*deleteList*/) override {}
    void EndFever() override {}

protected:
    // The coins of a deleted block, for the roads that give coins.
    void addCoin(const Blocks::BlockObject& block) const;

    // What the finish requests report; a part the play does not carry reports nothing.
    const GameRecord& playRecord() const;
    std::int64_t realNormalScore() const;
    std::int32_t coinNum() const;
    std::int32_t maxComboNum() const;
    // The play as the result's details show it, with what the finish answer adds.
    GameProfileScoreInfo::Response createProfileScoreInfo(
        std::int32_t playerLevel, std::int64_t getPlayerExp,
        std::optional<Zavel::Common::Utility::DateTime> playDt,
        Zavel::Common::Network::Http::Protocol::Data::CharaCardFrameGrade mainCharaCardFrameGrade)
        const;
    // The same from a finish answer: its level, experience, date and first member's frame. An
    // answer without its party keeps the default frame rather than failing the result.
    template <class FinishResponse>
    GameProfileScoreInfo::Response createProfileScoreInfo(
        const FinishResponse& finishResponse) const {
        const auto& party = finishResponse.partyMemberList;
        const auto frame =
            party && !party->empty()
                ? party->front().frameType
                : Zavel::Common::Network::Http::Protocol::Data::CharaCardFrameGrade{};
        return createProfileScoreInfo(finishResponse.playerLevel, finishResponse.getPlayerExp,
                                      finishResponse.playDt, frame);
    }

    GameManagerSingle* gameManager = nullptr;
    const GameParam* gameParam = nullptr;

private:
    std::unique_ptr<GameManagerState> make(const StateMaker& maker) const {
        return maker ? maker(*gameManager, *gameParam) : nullptr;
    }

    RequestStates states;
};

}  // namespace Zavel::Scenes::Game
