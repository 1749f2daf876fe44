#pragma once

#include <optional>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/CharaCardDetailUserData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct CharaCardUnlockLevelResponseData {
    std::optional<Data::CharaCardDetailUserData> beforeData;
    std::optional<Data::CharaCardDetailUserData> afterData;

    template <class Self = CharaCardUnlockLevelResponseData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("beforeData", &Self::beforeData),
                          Json::Field("afterData", &Self::afterData)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
