/*
 * Describes one login bonus sheet with its kind, period, rewards and day counter, as an element of
 * the list in LoginBonusInfoData.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/EnumNames.h"
#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/LoginBonusItemData.h"
#include "Common/Utility/DateTime.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct LoginBonusData {
    enum class LoginBonusType { normal = 0, beginner = 1 };
    // The enum is nested, so its name table is a friend defined inside the class:
    // argument-dependent lookup finds it through the enum type, while ordinary lookup by name does
    // not.
    friend constexpr auto EnumNames(LoginBonusType) {
        return std::array{Json::EnumName{LoginBonusType::normal, "normal"},
                          Json::EnumName{LoginBonusType::beginner, "beginner"}};
    }

    // A sheet of a kind this client cannot show is left out, and the others still come.
    static constexpr bool JsonSkipUnreadable = true;

    std::string loginBonusId;
    LoginBonusType loginBonusType{};
    // Either end of the period can be null on its own, so test each one before comparing it with a
    // time.
    std::optional<Utility::DateTime> startDt;
    std::optional<Utility::DateTime> endDt;
    // Null until a list is set, unlike loginBonusList in LoginBonusInfoData, which starts as an
    // empty list.
    std::optional<std::vector<LoginBonusItemData>> itemList;
    std::int32_t loginDays = 0;
    bool isNextNewSheet = false;

    template <class Self = LoginBonusData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("loginBonusId", &Self::loginBonusId),
                          Json::Field("loginBonusType", &Self::loginBonusType),
                          Json::Field("startDt", &Self::startDt),
                          Json::Field("endDt", &Self::endDt),
                          Json::Field("itemList", &Self::itemList),
                          Json::Field("loginDays", &Self::loginDays),
                          Json::Field("isNextNewSheet", &Self::isNextNewSheet)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
