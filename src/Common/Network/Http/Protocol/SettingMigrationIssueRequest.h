#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

// Issues a take-over id under a password.
struct SettingMigrationIssueRequest : IRequestData {
    SettingMigrationIssueRequest() = default;
    SettingMigrationIssueRequest(std::string password, std::string confirmPassword)
        : password(std::move(password)), confirmPassword(std::move(confirmPassword)) {}

    std::string GetUrl() const override { return "/setting/migration/issue"; }

    std::string password;
    std::string confirmPassword;

    template <class Self = SettingMigrationIssueRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("password", &Self::password),
                          Json::Field("confirmPassword", &Self::confirmPassword)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
