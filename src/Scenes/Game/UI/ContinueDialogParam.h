/*
 * Plain data for a continue offer, with public fields and defaults that stand for no offer at all.
 * Its condition values carry the same numbers as those in the Continue namespace but form a
 * separate type, so going from one to the other takes a cast.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/Data/StageData.h"
#include "Scenes/Game/GameParam.h"

namespace Zavel::Scenes::Game::UI {

// Why a continue is offered and what the continue dialog shows.
struct ContinueDialogParam {
    using StageData = ::Zavel::Common::Network::Http::Protocol::Data::StageData;

    enum class ConditionType {
        None = 0,
        HighScoreRanking = 1,
        HighScoreChara = 2,
        HighScorePlayer = 3,
        HighScoreRankingOver = 4,
        HighScoreCharaOver = 5,
        HighScorePlayerOver = 6,
        ClearTargetScore = 7,
        ClearTargetOther = 8,
        Challenge = 9,
    };

    // The star challenges' progress, for a continue offered for one of them.
    struct ChallengeParam {
        struct GameMissionValue {
            std::int64_t Progress = 0;
            std::int64_t Norm = 0;
        };
        // Not owned: the stage data must outlive this value and every copy of it, and the pointer
        // is null until someone sets it.
        const StageData* stageData = nullptr;
        std::vector<GameMissionValue> gameMissionArray;
    };

    GameParam::EMode gameMode = GameParam::EMode::Mission;
    ConditionType conditionType = ConditionType::None;
    std::int64_t norm = 0;
    std::int64_t progress = 0;
    std::int64_t needClearValue = 0;
    std::int64_t score = 0;
    std::int64_t haveGem = 0;
    std::int64_t useGem = 0;
    std::string stagemapNameTextId;
    std::string stageNameTextId;
    // Empty until set, so test it before reading.
    std::optional<StageData::StageChallengeData> mainStageChallengeData;
    std::optional<ChallengeParam> challengeData;
};

}  // namespace Zavel::Scenes::Game::UI
