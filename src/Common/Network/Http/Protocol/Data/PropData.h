#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/PropFrameGrade.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct PropData {
    std::string propKind;
    PropFrameGrade frameGrade{};

    static constexpr auto Fields() {
        return std::tuple{Json::Field("propKind", &PropData::propKind),
                          Json::Field("frameGrade", &PropData::frameGrade)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
