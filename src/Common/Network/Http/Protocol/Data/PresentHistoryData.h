/*
 * Describes a received present with the fields of PresentData, except that receiveTime takes the
 * place of limitTime.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/ItemData.h"
#include "Common/Utility/DateTime.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct PresentHistoryData {
    std::int64_t presentId = 0;
    std::optional<ItemData> itemData;
    std::string messageText;
    // Can be null, which matters when sorting: std::optional orders null before any value, so such
    // entries come first in ascending order.
    std::optional<Utility::DateTime> receiveTime;

    template <class Self = PresentHistoryData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("presentId", &Self::presentId),
                          Json::Field("itemData", &Self::itemData),
                          Json::Field("messageText", &Self::messageText),
                          Json::Field("receiveTime", &Self::receiveTime)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
