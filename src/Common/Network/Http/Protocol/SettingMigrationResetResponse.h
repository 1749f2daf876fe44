#pragma once

#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol {

// The answer of withdrawing a take-over id: no keys.
struct SettingMigrationResetResponse {
    static constexpr auto Fields() { return std::tuple{}; }
};

}  // namespace Zavel::Common::Network::Http::Protocol
