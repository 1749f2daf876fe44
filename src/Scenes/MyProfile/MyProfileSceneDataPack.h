#pragma once

#include "Common/Network/Http/Protocol/ProfileInfoResponse.h"
#include "Scenes/ResponseSceneDataPack.h"

namespace Zavel::Scenes::MyProfile {

// The player's own profile as the server gave it.
class MyProfileSceneDataPack
    : public ResponseSceneDataPack<Zavel::Common::Network::Http::Protocol::ProfileInfoResponse> {
public:
    using ResponseSceneDataPack::ResponseSceneDataPack;
};

}  // namespace Zavel::Scenes::MyProfile
