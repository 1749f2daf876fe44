#include "Common/User/UserManager.h"

namespace Zavel::Common::User {

UserManager& UserManager::Instance() {
    static UserManager instance;
    return instance;
}

void UserManager::Reset() {
    UserManager& manager = Instance();
    manager.userData = std::make_shared<Data::UserData>();
    manager.userVoiceData = std::make_shared<Data::UserCharaCardVoiceData>();
    manager.badgeData = std::make_shared<Data::BadgeData>();
}

}  // namespace Zavel::Common::User
