#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct PropSkillParamData {
    std::int32_t rank = 0;
    std::string paramJson;

    template <class Self = PropSkillParamData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("rank", &Self::rank),
                          Json::Field("paramJson", &Self::paramJson)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
