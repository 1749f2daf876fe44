#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Json/OrderedMap.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct SkillRequireData {
    std::optional<Json::OrderedMap<std::string, std::int64_t>> scoreMap;

    template <class Self = SkillRequireData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("scoreMap", &Self::scoreMap)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
