/*
 * Describes a request to profile/profileIcon/change that carries the id of the chosen icon.
 */
#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct ProfileProfileIconChangeRequest : IRequestData {
    ProfileProfileIconChangeRequest() = default;
    // The by-value parameter is moved into the member. In the initialiser the inner name means the
    // parameter, which is left unspecified afterwards.
    ProfileProfileIconChangeRequest(std::string profileIconId)
        : profileIconId(std::move(profileIconId)) {}

    std::string GetUrl() const override { return "profile/profileIcon/change"; }

    std::string profileIconId;

    template <class Self = ProfileProfileIconChangeRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("profileIconId", &Self::profileIconId)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
