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

    template <class Self = FriendData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("userNo", &Self::userNo),
                          Json::Field("level", &Self::level),
                          Json::Field("nicknameText", &Self::nicknameText),
                          Json::Field("profileIconId", &Self::profileIconId),
                          Json::Field("profileTitleId", &Self::profileTitleId),
                          Json::Field("supportCharaCardId", &Self::supportCharaCardId),
                          Json::Field("highScore", &Self::highScore),
                          Json::Field("lastPlayDt", &Self::lastPlayDt),
                          Json::Field("isSentStamina", &Self::isSentStamina)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
