/*
 * Describes one present with its item, its message and an optional time limit, tied to JSON keys
 * by Fields.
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

struct PresentData {
    std::int64_t presentId = 0;
    std::optional<ItemData> itemData;
    std::string messageText;
    std::optional<Utility::DateTime> limitTime;

    // Needs no Self parameter to name the members, since the body of a member function sees the
    // complete class.
    static constexpr auto Fields() {
        return std::tuple{Json::Field("presentId", &PresentData::presentId),
                          Json::Field("itemData", &PresentData::itemData),
                          Json::Field("messageText", &PresentData::messageText),
                          Json::Field("limitTime", &PresentData::limitTime)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
