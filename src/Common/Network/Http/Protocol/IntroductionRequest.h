/*
 * Asks for the introduction data with no parameters of its own.
 */
#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

// The first-run introduction's data.
struct IntroductionRequest : IRequestData {
    std::string GetUrl() const override { return "introduction/data"; }

    // The tuple is empty because the struct declares no data members.
    static constexpr auto Fields() { return std::tuple{}; }
};

}  // namespace Zavel::Common::Network::Http::Protocol
