#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct StagecharaEasyRequest : IRequestData {
    StagecharaEasyRequest() = default;
    StagecharaEasyRequest(std::string charaCardId, std::string massId)
        : charaCardId(std::move(charaCardId)), massId(std::move(massId)) {}

    std::string GetUrl() const override { return "/stagechara/massEasy"; }

    std::string charaCardId;
    std::string massId;

    template <class Self = StagecharaEasyRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("charaCardId", &Self::charaCardId),
                          Json::Field("massId", &Self::massId)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
