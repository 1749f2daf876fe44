#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol {

// The answer of issuing a take-over id.
struct SettingMigrationIssueResponse {
    std::string migrationId;

    template <class Self = SettingMigrationIssueResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("migrationId", &Self::migrationId)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
