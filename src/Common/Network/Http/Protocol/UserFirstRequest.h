#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

// First contact of a new device: asks for a device id.
struct UserFirstRequest : IRequestData {
    std::string GetUrl() const override { return "user/first"; }

    static constexpr auto Fields() { return std::tuple{}; }
};

}  // namespace Zavel::Common::Network::Http::Protocol
