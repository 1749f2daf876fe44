#pragma once

#include <utility>

#include "Common/Network/Http/Protocol/AreaMapInfoResponse.h"
#include "Scenes/SceneDataPack.h"

namespace Zavel::Scenes::AreaMap {

// The area map's input when it is entered from elsewhere: the area map answer fetched first.
class ToAreaSceneDataPack : public SceneDataPack {
public:
    explicit ToAreaSceneDataPack(Zavel::Common::Network::Http::Protocol::AreaMapInfoResponse info)
        : AreaMapInfo(std::move(info)) {}

    Zavel::Common::Network::Http::Protocol::AreaMapInfoResponse AreaMapInfo;
};

}  // namespace Zavel::Scenes::AreaMap
