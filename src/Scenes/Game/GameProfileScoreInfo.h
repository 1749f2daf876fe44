#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/Data/CharaCardFrameGrade.h"
#include "Common/Network/Http/Protocol/Data/PuzzleType.h"
#include "Common/Network/Http/Protocol/ProfileHighScoreInfoResponse.h"
#include "Common/Utility/DateTime.h"
#include "Scenes/Game/GameCharaParam.h"
#include "Scenes/Game/GameContinueInfo.h"
#include "Scenes/Game/GamePropParam.h"
#include "Scenes/Game/GameRecord.h"
#include "Scenes/Game/GameSceneCardParam.h"

namespace Zavel::Scenes::Game {

// The finished play in the shape of a recorded high score, for the result's details popup.
class GameProfileScoreInfo {
public:
    using Response = Zavel::Common::Network::Http::Protocol::ProfileHighScoreInfoResponse;

    struct Play {
        const GameRecord* record = nullptr;
        const std::vector<GameCharaParam>* charaParams = nullptr;
        const std::vector<GameSceneCardParam>* sceneCardParams = nullptr;
        const GamePropParam* props = nullptr;            // none: no props
        const GameContinueInfo* continueInfo = nullptr;  // none: no bonuses
        Zavel::Common::Network::Http::Protocol::Data::CharaCardFrameGrade mainCharaCardFrameGrade{};
        std::int32_t playerLevel = 0;
        std::int64_t getPlayerExp = 0;
        std::optional<Zavel::Common::Utility::DateTime> playDt;
        Zavel::Common::Network::Http::Protocol::Data::PuzzleType puzzleType{};
        std::string stagemapNameMsgId;
        std::string stageNameMsgId;
        std::int64_t realNormalScore = 0;
        std::int32_t maxCombo = 0;
        std::int32_t coin = 0;
    };

    // The total is the base plus the three bonuses, each rounded up from the base.
    static Response Create(const Play& play);
};

}  // namespace Zavel::Scenes::Game
