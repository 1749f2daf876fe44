/*
 * Describes a request to profile/profileTitle/change that carries the id of the chosen title.
 */
#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct ProfileProfileTitleChangeRequest : IRequestData {
    ProfileProfileTitleChangeRequest() = default;
    // Not explicit, so a std::string converts to this request. The value is moved into the member,
    // which avoids a second copy.
    ProfileProfileTitleChangeRequest(std::string profileTitleId)
        : profileTitleId(std::move(profileTitleId)) {}

    std::string GetUrl() const override { return "profile/profileTitle/change"; }

    std::string profileTitleId;

    template <class Self = ProfileProfileTitleChangeRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("profileTitleId", &Self::profileTitleId)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
