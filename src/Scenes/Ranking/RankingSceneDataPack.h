#pragma once

#include "Common/Network/Http/Protocol/RankingListAllResponse.h"
#include "Scenes/ResponseSceneDataPack.h"

namespace Zavel::Scenes::Ranking {

// The "ranking/listAll" answer the scene opens on, with the way back out of it.
class RankingSceneDataPack
    : public ResponseSceneDataPack<Zavel::Common::Network::Http::Protocol::RankingListAllResponse> {
public:
    using ResponseSceneDataPack::ResponseSceneDataPack;
};

}  // namespace Zavel::Scenes::Ranking
