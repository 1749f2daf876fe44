/*
 * Asks for the support list that goes with a card. Fields() puts the card id and the isNew flag
 * into the JSON body.
 */
#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct SupportListRequest : IRequestData {
    // Declaring the constructor below removes the implicit default one, so it is asked for here;
    // it leaves an empty id and isNew false.
    SupportListRequest() = default;
    SupportListRequest(std::string charaCardId, bool isNew)
        : charaCardId(std::move(charaCardId)), isNew(isNew) {}

    std::string GetUrl() const override { return "support/list"; }

    std::string charaCardId;
    bool isNew = false;

    template <class Self = SupportListRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("charaCardId", &Self::charaCardId),
                          Json::Field("isNew", &Self::isNew)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
