#pragma once

#include <optional>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/ItemData.h"
#include "Common/Utility/DateTime.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct GachaHistoryData {
    std::optional<ItemData> acquiredItem;
    std::optional<ItemData> convSrcItem;
    std::optional<Utility::DateTime> registdt;

    template <class Self = GachaHistoryData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("acquiredItem", &Self::acquiredItem),
                          Json::Field("convSrcItem", &Self::convSrcItem),
                          Json::Field("registdt", &Self::registdt)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
