/*
 * Names a prop by kind and frame grade only, the short form that PlayDataDeck uses for its slots.
 */
#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/PropFrameGrade.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct PropData {
    std::string propKind;
    // The zero value is rank_low, so a new object already looks like a low-grade prop.
    PropFrameGrade frameGrade{};

    template <class Self = PropData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("propKind", &Self::propKind),
                          Json::Field("frameGrade", &Self::frameGrade)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
