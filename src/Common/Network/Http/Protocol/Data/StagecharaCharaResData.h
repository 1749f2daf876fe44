#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct StagecharaCharaResData {
    std::string charaId;
    std::string fullName;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("charaId", &StagecharaCharaResData::charaId),
                          Json::Field("fullName", &StagecharaCharaResData::fullName)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
