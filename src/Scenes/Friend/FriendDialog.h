#pragma once

#include <functional>

#include "Common/Network/Http/Protocol/Data/FriendData.h"

namespace Zavel::Scenes::Friend {

// The friend application for one player, asked as a plain yes/no question until the friend
// screens bring their own dialog. Yes runs `okButtonHandler`, then sends the application;
// `successHandler` (may be empty) runs when the server took it. No runs `cancelButtonHandler`.
class FriendDialog {
public:
    using FriendData = Zavel::Common::Network::Http::Protocol::Data::FriendData;

    static void CreateApplyFriendDialog(const FriendData& friendData,
                                        std::function<void(const FriendData&)> okButtonHandler,
                                        std::function<void()> cancelButtonHandler,
                                        std::function<void()> successHandler);
    FriendDialog() = delete;
};

}  // namespace Zavel::Scenes::Friend
