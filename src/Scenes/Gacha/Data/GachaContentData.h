#pragma once

#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/ItemData.h"

namespace Zavel::Scenes::Gacha::Data {

// A row of a detail page's content table: what may be drawn, its chance, and whether the card
// carries special music. The item's name and description are message ids.
struct GachaContentData {
    Zavel::Common::Network::Http::Protocol::Data::ItemData item;
    double ratio = 0;
    bool bgm = false;

    template <class Self = GachaContentData>
    static constexpr auto Fields() {
        return std::tuple{Zavel::Common::Json::Field("item", &Self::item),
                          Zavel::Common::Json::Field("ratio", &Self::ratio),
                          Zavel::Common::Json::Field("bgm", &Self::bgm)};
    }
};

}  // namespace Zavel::Scenes::Gacha::Data
