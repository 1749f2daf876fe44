/*
 * Describes a request to profile/supportCard/change that carries the id of the chosen card.
 */
#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct ProfileSupportCardChangeRequest : IRequestData {
    ProfileSupportCardChangeRequest() = default;
    ProfileSupportCardChangeRequest(std::string charaCardId)
        : charaCardId(std::move(charaCardId)) {}

    std::string GetUrl() const override { return "profile/supportCard/change"; }

    // A default-built request leaves this empty, and Fields still lists the key, so set the id
    // before the request is written.
    std::string charaCardId;

    template <class Self = ProfileSupportCardChangeRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("charaCardId", &Self::charaCardId)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
