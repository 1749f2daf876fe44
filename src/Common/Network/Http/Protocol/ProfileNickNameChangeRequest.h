/*
 * Describes a request to profile/nickName/change that carries the new name.
 */
#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct ProfileNickNameChangeRequest : IRequestData {
    ProfileNickNameChangeRequest() = default;
    // Takes the string by value and moves it into the member, so a temporary is not copied. The
    // name is stored without a length or content check.
    ProfileNickNameChangeRequest(std::string nickName) : nickName(std::move(nickName)) {}

    std::string GetUrl() const override { return "profile/nickName/change"; }

    std::string nickName;

    template <class Self = ProfileNickNameChangeRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("nickName", &Self::nickName)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
