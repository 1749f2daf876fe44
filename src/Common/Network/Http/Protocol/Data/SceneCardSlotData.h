#pragma once

#include <cstdint>
#include <optional>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/SceneCardSlotUnlockState.h"
#include "Common/Network/Http/Protocol/Data/UnlockConditionTextDataJson.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct SceneCardSlotData {
    std::int32_t slotNo = 0;
    SceneCardSlotUnlockState state{};
    std::optional<UnlockConditionTextDataJson> unlockConditionText;

    template <class Self = SceneCardSlotData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("slotNo", &Self::slotNo), Json::Field("state", &Self::state),
                          Json::Field("unlockConditionText", &Self::unlockConditionText)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
