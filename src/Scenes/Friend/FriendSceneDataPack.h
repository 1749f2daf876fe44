#pragma once

#include "Common/Network/Http/Protocol/FriendListInfoResponse.h"
#include "Scenes/ResponseSceneDataPack.h"

namespace Zavel::Scenes::Friend {

// The friend list and its limits as the server gave them.
class FriendSceneDataPack
    : public ResponseSceneDataPack<Zavel::Common::Network::Http::Protocol::FriendListInfoResponse> {
public:
    using ResponseSceneDataPack::ResponseSceneDataPack;
};

}  // namespace Zavel::Scenes::Friend
