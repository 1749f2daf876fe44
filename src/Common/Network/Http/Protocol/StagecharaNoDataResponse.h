#pragma once

#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol {

// The answer of the character-stage calls whose answer the client reads nothing of
// ("/stagechara/massEasy", "/stagechara/finishMassAnimation"): the envelope alone.
struct StagecharaNoDataResponse {
    static constexpr auto Fields() { return std::tuple{}; }
};

}  // namespace Zavel::Common::Network::Http::Protocol
