#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

// Takes over the account of another device.
struct SettingMigrationExeRequest : IRequestData {
    SettingMigrationExeRequest() = default;
    SettingMigrationExeRequest(std::string migrationId, std::string password)
        : migrationId(std::move(migrationId)), password(std::move(password)) {}

    std::string GetUrl() const override { return "/setting/migration/exe"; }

    std::string migrationId;
    std::string password;

    template <class Self = SettingMigrationExeRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("migrationId", &Self::migrationId),
                          Json::Field("password", &Self::password)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
