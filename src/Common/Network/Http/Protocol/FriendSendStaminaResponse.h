/*
 * Carries the answer to sending stamina to a friend, mapped to JSON by Fields().
 */
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/FriendResponseCode.h"
#include "Common/Network/Http/Protocol/Data/ItemData.h"
#include "Common/Utility/DateTime.h"

namespace Zavel::Common::Network::Http::Protocol {

struct FriendSendStaminaResponse {
    Data::FriendResponseCode responseCode{};
    std::int32_t userNo = 0;
    // The item and the time below are independent optionals, so one can be present without the
    // other; test each before use.
    std::optional<Data::ItemData> presentItemData;
    // Optional rather than a default date, so an absent time cannot be mistaken for a real one.
    std::optional<Utility::DateTime> lastSentStaminaTime;

    template <class Self = FriendSendStaminaResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("responseCode", &Self::responseCode),
                          Json::Field("userNo", &Self::userNo),
                          Json::Field("presentItemData", &Self::presentItemData),
                          Json::Field("lastSentStaminaTime", &Self::lastSentStaminaTime)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
