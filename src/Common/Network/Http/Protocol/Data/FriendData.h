#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Utility/DateTime.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct FriendData {
    std::int32_t userNo = 0;
    std::int32_t level = 0;
    std::string nicknameText;
    std::string profileIconId;
    std::string profileTitleId;
    std::string supportCharaCardId;
    std::int64_t highScore = 0;
    std::optional<Utility::DateTime> lastPlayDt;
    bool isSentStamina = false;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("userNo", &FriendData::userNo),
                          Json::Field("level", &FriendData::level),
                          Json::Field("nicknameText", &FriendData::nicknameText),
                          Json::Field("profileIconId", &FriendData::profileIconId),
                          Json::Field("profileTitleId", &FriendData::profileTitleId),
                          Json::Field("supportCharaCardId", &FriendData::supportCharaCardId),
                          Json::Field("highScore", &FriendData::highScore),
                          Json::Field("lastPlayDt", &FriendData::lastPlayDt),
                          Json::Field("isSentStamina", &FriendData::isSentStamina)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
