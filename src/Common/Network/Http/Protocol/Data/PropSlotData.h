#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/PropDetailData.h"
#include "Common/Network/Http/Protocol/Data/PropSlotUnlockState.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct PropSlotData {
    std::int32_t slotNo = 0;
    PropSlotUnlockState slotState{};
    std::string unlockConditionText;
    std::optional<PropDetailData> prop;

    template <class Self = PropSlotData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("slotNo", &Self::slotNo),
                          Json::Field("slotState", &Self::slotState),
                          Json::Field("unlockConditionText", &Self::unlockConditionText),
                          Json::Field("prop", &Self::prop)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
