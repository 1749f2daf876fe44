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
    friend constexpr auto EnumNames(LoginBonusType) {
        return std::array{Json::EnumName{LoginBonusType::normal, "normal"},
                          Json::EnumName{LoginBonusType::beginner, "beginner"}};
    }

    std::string loginBonusId;
    LoginBonusType loginBonusType{};
    std::optional<Utility::DateTime> startDt;
    std::optional<Utility::DateTime> endDt;
    std::optional<std::vector<LoginBonusItemData>> itemList;
    std::int32_t loginDays = 0;
    bool isNextNewSheet = false;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("loginBonusId", &LoginBonusData::loginBonusId),
                          Json::Field("loginBonusType", &LoginBonusData::loginBonusType),
                          Json::Field("startDt", &LoginBonusData::startDt),
                          Json::Field("endDt", &LoginBonusData::endDt),
                          Json::Field("itemList", &LoginBonusData::itemList),
                          Json::Field("loginDays", &LoginBonusData::loginDays),
                          Json::Field("isNextNewSheet", &LoginBonusData::isNextNewSheet)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
