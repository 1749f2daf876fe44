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
    std::optional<Utility::DateTime> receiveTime;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("presentId", &PresentHistoryData::presentId),
                          Json::Field("itemData", &PresentHistoryData::itemData),
                          Json::Field("messageText", &PresentHistoryData::messageText),
                          Json::Field("receiveTime", &PresentHistoryData::receiveTime)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
