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

    template <class Self = SceneCardSkillRankData>
    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("sceneCardId", &Self::sceneCardId), Json::Field("rarity", &Self::rarity),
            Json::Field("nameMsgId", &Self::nameMsgId), Json::Field("rank", &Self::rank),
            Json::Field("skillData", &Self::skillData)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
