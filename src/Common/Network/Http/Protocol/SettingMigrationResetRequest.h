#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

// Withdraws the issued take-over id.
struct SettingMigrationResetRequest : IRequestData {
    std::string GetUrl() const override { return "/setting/migration/reset"; }

    static constexpr auto Fields() { return std::tuple{}; }
};

}  // namespace Zavel::Common::Network::Http::Protocol
