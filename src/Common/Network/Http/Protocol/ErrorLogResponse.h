#pragma once

#include <tuple>

namespace Zavel::Common::Network::Http::Protocol {

// The answer of "client/error/log": no keys.
struct ErrorLogResponse {
    static constexpr auto Fields() { return std::tuple{}; }
};

}  // namespace Zavel::Common::Network::Http::Protocol
