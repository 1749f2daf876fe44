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

        static constexpr auto Fields() {
            return std::tuple{
                Json::Field("stageChallengeMaster", &StageChallengeData::stageChallengeMaster),
                Json::Field("bossMaster", &StageChallengeData::bossMaster),
                Json::Field("midBossMaster", &StageChallengeData::midBossMaster),
                Json::Field("isCleard", &StageChallengeData::isCleard),
                Json::Field("isNewClear", &StageChallengeData::isNewClear),
                Json::Field("challengeConditionDataValue",
                            &StageChallengeData::challengeConditionDataValue)};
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

    static constexpr auto Fields() {
        return std::tuple{Json::Field("stageMaster", &StageData::stageMaster),
                          Json::Field("challengeList", &StageData::challengeList),
                          Json::Field("isNewOpen", &StageData::isNewOpen),
                          Json::Field("isOpen", &StageData::isOpen),
                          Json::Field("isNewShow", &StageData::isNewShow),
                          Json::Field("isShow", &StageData::isShow),
                          Json::Field("isNewClear", &StageData::isNewClear),
                          Json::Field("isCleared", &StageData::isCleared),
                          Json::Field("sortOrder", &StageData::sortOrder),
                          Json::Field("totalScore", &StageData::totalScore)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
