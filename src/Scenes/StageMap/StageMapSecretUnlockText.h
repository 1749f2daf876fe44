#pragma once

#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/Data/StageData.h"

namespace Zavel::Scenes::StageMap {

// What opens a secret stage still locked, as its lock button tells it, from its open type and
// parameter and the map's stages as the answer has them. A condition that names a stage the
// map does not hold, or that does not read, tells the general text.
std::string StageMapSecretUnlockText(
    const Zavel::Common::Network::Http::Protocol::Data::StageData& secret,
    const std::vector<Zavel::Common::Network::Http::Protocol::Data::StageData>& stages);

}  // namespace Zavel::Scenes::StageMap
