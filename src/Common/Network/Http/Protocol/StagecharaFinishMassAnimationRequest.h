#pragma once

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct StagecharaFinishMassAnimationRequest : IRequestData {
    StagecharaFinishMassAnimationRequest() = default;
    StagecharaFinishMassAnimationRequest(std::string charaCardId,
                                         std::vector<std::string> massIdList)
        : charaCardId(std::move(charaCardId)), massIdList(std::move(massIdList)) {}

    std::string GetUrl() const override { return "/stagechara/finishMassAnimation"; }

    std::string charaCardId;
    std::vector<std::string> massIdList;

    template <class Self = StagecharaFinishMassAnimationRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("charaCardId", &Self::charaCardId),
                          Json::Field("massIdList", &Self::massIdList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
