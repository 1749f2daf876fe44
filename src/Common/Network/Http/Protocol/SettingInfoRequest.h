#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

// The settings screen's account data.
struct SettingInfoRequest : IRequestData {
    std::string GetUrl() const override { return "setting/info"; }

    static constexpr auto Fields() { return std::tuple{}; }
};

}  // namespace Zavel::Common::Network::Http::Protocol
