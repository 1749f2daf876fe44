#pragma once

#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/Data/CharaCollectionData.h"

namespace Zavel::TestSupport {

// Sixty collections of five cards, none owned: the carousel's centre passes from item to
// item without a picture to change or load.
inline std::vector<Zavel::Common::Network::Http::Protocol::Data::CharaCollectionData>
SixtyCollections() {
    std::vector<Zavel::Common::Network::Http::Protocol::Data::CharaCollectionData> collections(60);
    for (std::size_t c = 0; c < collections.size(); ++c) {
        collections[c].collectionId = "collection_" + std::to_string(c);
        auto& cards = collections[c].charaCardList.emplace(5);
        for (std::size_t i = 0; i < cards.size(); ++i) {
            cards[i].charaCardId = collections[c].collectionId + "_card_" + std::to_string(i);
        }
    }
    return collections;
}

}  // namespace Zavel::TestSupport
