#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct StagecharaLoadStageRequest : IRequestData {
    StagecharaLoadStageRequest() = default;
    StagecharaLoadStageRequest(std::string charaCardId) : charaCardId(std::move(charaCardId)) {}

    std::string GetUrl() const override { return "/stagechara/loadStage"; }

    std::string charaCardId;

    template <class Self = StagecharaLoadStageRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("charaCardId", &Self::charaCardId)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
