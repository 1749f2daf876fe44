/*
 * Gives a reply without members an empty Fields tuple, so it needs no template.
 */
#pragma once

#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol {

struct ProfileSupportCardChangeResponse {
    static constexpr auto Fields() { return std::tuple{}; }
};

}  // namespace Zavel::Common::Network::Http::Protocol
