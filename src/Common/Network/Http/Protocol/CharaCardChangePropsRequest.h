#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct CharaCardChangePropsRequest : IRequestData {
    CharaCardChangePropsRequest() = default;
    CharaCardChangePropsRequest(std::string charaCardId, std::vector<std::int64_t> propSeqs)
        : charaCardId(std::move(charaCardId)), propSeqs(std::move(propSeqs)) {}

    std::string GetUrl() const override { return "charaCard/changeProps"; }

    std::string charaCardId;
    std::vector<std::int64_t> propSeqs;

    // Marks an empty prop slot in propSeqs.
    static constexpr std::int64_t NotEquipPropSeq = -1;

    template <class Self = CharaCardChangePropsRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("charaCardId", &Self::charaCardId),
                          Json::Field("propSeqs", &Self::propSeqs)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
