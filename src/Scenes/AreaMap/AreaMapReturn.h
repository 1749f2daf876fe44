#pragma once

#include <functional>

#include "Common/Network/Http/RequestOption.h"

namespace Zavel::Common::Network::Http::Protocol {
struct AreaMapInfoResponse;
}

namespace Zavel::Scenes::AreaMap {

// Every way home: "areaMap/info", then the area map with that answer and the fade. A failed
// call is the pipeline's; the screen that asked stays as it was. `onAnswer` runs first, for a
// caller that keeps something of the answer.
void ReturnToAreaMap(
    Zavel::Common::Network::Http::RequestOption option = {},
    std::function<void(const Zavel::Common::Network::Http::Protocol::AreaMapInfoResponse&)>
        onAnswer = {});

}  // namespace Zavel::Scenes::AreaMap
