/*
 * Names the login path and adds no fields of its own.
 */
#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

// Signs the stored device in.
struct LoginRequest : IRequestData {
    std::string GetUrl() const override { return "user/login"; }

    // Lists no device or user data, since the struct declares no members.
    static constexpr auto Fields() { return std::tuple{}; }
};

}  // namespace Zavel::Common::Network::Http::Protocol
