#pragma once

#include <array>

#include "Common/Json/EnumNames.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

// The kind of an exchange store; none is an unset kind.
enum class ExchangeStoreType {
    none = 0,
    fubo_currency_store = 1,
    medal_store = 2,
    limited_store = 3,
    event_store = 4
};
constexpr auto EnumNames(ExchangeStoreType) {
    return std::array{Json::EnumName{ExchangeStoreType::none, "none"},
                      Json::EnumName{ExchangeStoreType::fubo_currency_store, "fubo_currency_store"},
                      Json::EnumName{ExchangeStoreType::medal_store, "medal_store"},
                      Json::EnumName{ExchangeStoreType::limited_store, "limited_store"},
                      Json::EnumName{ExchangeStoreType::event_store, "event_store"}};
}

}  // namespace Zavel::Common::Network::Http::Protocol::Data
