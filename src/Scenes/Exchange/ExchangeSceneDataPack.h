#pragma once

#include <functional>
#include <utility>

#include "Common/Network/Http/Protocol/ExchangeStoreResponse.h"
#include "Scenes/SceneDataPack.h"

namespace Zavel::Scenes::Exchange {

// The "exchange/load" answer the Exchange scene opens on, and the way back out of it, which a
// reload hands on unchanged.
class ExchangeSceneDataPack : public SceneDataPack {
public:
    ExchangeSceneDataPack(Zavel::Common::Network::Http::Protocol::ExchangeStoreResponse response,
                          std::function<void()> loadPreviousSceneAction)
        : ResponseData(std::move(response)),
          LoadPreviousSceneAction(std::move(loadPreviousSceneAction)) {}

    Zavel::Common::Network::Http::Protocol::ExchangeStoreResponse ResponseData;
    std::function<void()> LoadPreviousSceneAction;
};

}  // namespace Zavel::Scenes::Exchange
