#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/SceneCardSkillData.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct SceneCardSkillRankData {
    std::string sceneCardId;
    std::int32_t rarity = 0;
    std::string nameMsgId;
    std::int32_t rank = 0;
    std::optional<SceneCardSkillData> skillData;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("sceneCardId", &SceneCardSkillRankData::sceneCardId),
                          Json::Field("rarity", &SceneCardSkillRankData::rarity),
                          Json::Field("nameMsgId", &SceneCardSkillRankData::nameMsgId),
                          Json::Field("rank", &SceneCardSkillRankData::rank),
                          Json::Field("skillData", &SceneCardSkillRankData::skillData)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
