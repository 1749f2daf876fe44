#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Master/Data/BossMaster.h"
#include "Common/Master/Data/MidBossMaster.h"
#include "Common/Master/Data/StageChallengeMaster.h"
#include "Common/Master/Data/StageMaster.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct StageData {
    struct StageChallengeData {
        std::optional<Master::Data::StageChallengeMaster> stageChallengeMaster;
        std::optional<Master::Data::BossMaster> bossMaster;
        std::optional<Master::Data::MidBossMaster> midBossMaster;
        bool isCleard = false;
        bool isNewClear = false;
        std::string challengeConditionDataValue;

        template <class Self = StageChallengeData>
        static constexpr auto Fields() {
            return std::tuple{
                Json::Field("stageChallengeMaster", &Self::stageChallengeMaster),
                Json::Field("bossMaster", &Self::bossMaster),
                Json::Field("midBossMaster", &Self::midBossMaster),
                Json::Field("isCleard", &Self::isCleard),
                Json::Field("isNewClear", &Self::isNewClear),
                Json::Field("challengeConditionDataValue", &Self::challengeConditionDataValue)};
        }
    };

    std::optional<Master::Data::StageMaster> stageMaster;
    std::optional<std::vector<StageChallengeData>> challengeList;
    bool isNewOpen = false;
    bool isOpen = false;
    bool isNewShow = false;
    bool isShow = false;
    bool isNewClear = false;
    bool isCleared = false;
    std::int32_t sortOrder = 0;
    std::int64_t totalScore = 0;

    template <class Self = StageData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("stageMaster", &Self::stageMaster),
                          Json::Field("challengeList", &Self::challengeList),
                          Json::Field("isNewOpen", &Self::isNewOpen),
                          Json::Field("isOpen", &Self::isOpen),
                          Json::Field("isNewShow", &Self::isNewShow),
                          Json::Field("isShow", &Self::isShow),
                          Json::Field("isNewClear", &Self::isNewClear),
                          Json::Field("isCleared", &Self::isCleared),
                          Json::Field("sortOrder", &Self::sortOrder),
                          Json::Field("totalScore", &Self::totalScore)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
