/*
 * Carries a character card's details from before and after the items were used, so that the two
 * can be compared.
 */
#pragma once

#include <optional>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/CharaCardDetailUserData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct DeckEditCharaCardUseItemExpResponseData {
    // Either record can be unset on its own, so test both before comparing them.
    std::optional<Data::CharaCardDetailUserData> beforeData;
    std::optional<Data::CharaCardDetailUserData> afterData;

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("beforeData", &DeckEditCharaCardUseItemExpResponseData::beforeData),
            Json::Field("afterData", &DeckEditCharaCardUseItemExpResponseData::afterData)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
