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

    static constexpr auto Fields() {
        return std::tuple{Json::Field("charaId", &PropSlotSetData::charaId),
                          Json::Field("charaCardId", &PropSlotSetData::charaCardId),
                          Json::Field("propSlots", &PropSlotSetData::propSlots)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
