#pragma once

#include "Common/Network/Http/Protocol/CollectionMenuInfoResponse.h"
#include "Scenes/ResponseSceneDataPack.h"

namespace Zavel::Scenes::Collection {

// The collection menu's state as the server gave it.
class CollectionSceneDataPack
    : public ResponseSceneDataPack<
          Zavel::Common::Network::Http::Protocol::CollectionMenuInfoResponse> {
public:
    using ResponseSceneDataPack::ResponseSceneDataPack;
};

}  // namespace Zavel::Scenes::Collection
