#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/PropSlotData.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct PropSlotSetData {
    std::string charaId;
    std::string charaCardId;
    std::optional<std::vector<PropSlotData>> propSlots;

    template <class Self = PropSlotSetData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("charaId", &Self::charaId),
                          Json::Field("charaCardId", &Self::charaCardId),
                          Json::Field("propSlots", &Self::propSlots)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
