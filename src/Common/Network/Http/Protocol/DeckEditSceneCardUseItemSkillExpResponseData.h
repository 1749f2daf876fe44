/*
 * Carries a scene card's details from before and after skill items were used, with a list of
 * growth definitions; the character card version has the same three JSON keys.
 */
#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/GrowthDefineData.h"
#include "Common/Network/Http/Protocol/Data/SceneCardDetailUserData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct DeckEditSceneCardUseItemSkillExpResponseData {
    // The three members are set independently, so one being present says nothing about the others.
    std::optional<Data::SceneCardDetailUserData> beforeData;
    std::optional<Data::SceneCardDetailUserData> afterData;
    std::optional<std::vector<Data::GrowthDefineData>> growthMasts;

    template <class Self = DeckEditSceneCardUseItemSkillExpResponseData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("beforeData", &Self::beforeData),
                          Json::Field("afterData", &Self::afterData),
                          Json::Field("growthMasts", &Self::growthMasts)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
