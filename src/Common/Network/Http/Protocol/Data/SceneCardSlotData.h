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

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("slotNo", &SceneCardSlotData::slotNo),
            Json::Field("state", &SceneCardSlotData::state),
            Json::Field("unlockConditionText", &SceneCardSlotData::unlockConditionText)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
