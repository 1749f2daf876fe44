#pragma once

#include <memory>

#include "Common/User/Data/BadgeData.h"
#include "Common/User/Data/UserCharaCardVoiceData.h"
#include "Common/User/Data/UserData.h"
#include "Common/User/Event/UserEventForAttribution.h"

namespace Zavel::Common::User {

// Owns the in-memory picture of the signed-in player. Main thread only.
class UserManager {
public:
    static UserManager& Instance();

    // Shared, so that objects fetched before Reset stay valid with their old contents.
    std::shared_ptr<Data::UserData> UserData() const { return userData; }
    std::shared_ptr<Data::UserCharaCardVoiceData> UserVoiceData() const { return userVoiceData; }
    std::shared_ptr<Data::BadgeData> BadgeData() const { return badgeData; }
    Event::UserEventForAttribution& UserEventForAttribution() { return userEventForAttribution; }

    // New empty records for the next player; the attribution sender stays.
    static void Reset();

private:
    UserManager() = default;

    std::shared_ptr<Data::UserData> userData = std::make_shared<Data::UserData>();
    std::shared_ptr<Data::UserCharaCardVoiceData> userVoiceData =
        std::make_shared<Data::UserCharaCardVoiceData>();
    std::shared_ptr<Data::BadgeData> badgeData = std::make_shared<Data::BadgeData>();
    Event::UserEventForAttribution userEventForAttribution;
};

}  // namespace Zavel::Common::User
