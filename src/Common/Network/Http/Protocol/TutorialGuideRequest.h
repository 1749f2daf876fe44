/*
 * Asks for the whole guide without parameters.
 */
#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

// The guide's categories and articles.
struct TutorialGuideRequest : IRequestData {
    std::string GetUrl() const override { return "tutorial/guide"; }

    // The tuple is empty but Fields() must still exist, as the other records have it too.
    static constexpr auto Fields() { return std::tuple{}; }
};

}  // namespace Zavel::Common::Network::Http::Protocol
