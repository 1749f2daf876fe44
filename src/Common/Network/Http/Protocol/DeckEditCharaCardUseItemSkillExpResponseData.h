/*
 * Carries a character card's details from before and after skill items were used, together with a
 * list of growth definitions, each bound to a JSON key.
 */
#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/CharaCardDetailUserData.h"
#include "Common/Network/Http/Protocol/Data/GrowthDefineData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct DeckEditCharaCardUseItemSkillExpResponseData {
    std::optional<Data::CharaCardDetailUserData> beforeData;
    std::optional<Data::CharaCardDetailUserData> afterData;
    // An unset list and an empty one are distinct states, so check the optional before walking the
    // vector.
    std::optional<std::vector<Data::GrowthDefineData>> growthMasts;

    template <class Self = DeckEditCharaCardUseItemSkillExpResponseData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("beforeData", &Self::beforeData),
                          Json::Field("afterData", &Self::afterData),
                          Json::Field("growthMasts", &Self::growthMasts)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
