#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/ItemType.h"
#include "Scenes/Gacha/Data/GachaContentData.h"
#include "Scenes/Gacha/Data/GachaRarityData.h"

// The JSON bodies and attributes of the detail page's elements, as the server writes them.
namespace Zavel::Scenes::Gacha::Detail {

struct ImageBody {
    std::string src;
    bool isWeb = false;

    template <class Self = ImageBody>
    static constexpr auto Fields() {
        return std::tuple{Zavel::Common::Json::Field("src", &Self::src),
                          Zavel::Common::Json::Field("isWeb", &Self::isWeb)};
    }
};

struct TextBody {
    std::optional<std::string> text;

    template <class Self = TextBody>
    static constexpr auto Fields() {
        return std::tuple{Zavel::Common::Json::Field("text", &Self::text)};
    }
};

struct SpaceBody {
    std::optional<float> height;

    template <class Self = SpaceBody>
    static constexpr auto Fields() {
        return std::tuple{Zavel::Common::Json::Field("height", &Self::height)};
    }
};

// The rarity table's body is an array of arrays, read wrapped in an object.
struct RarityListBody {
    std::vector<std::vector<Data::GachaRarityData>> rarityList;

    template <class Self = RarityListBody>
    static constexpr auto Fields() {
        return std::tuple{Zavel::Common::Json::Field("rarityList", &Self::rarityList)};
    }
};

// A content table's body is an array, read wrapped in an object.
struct ContentListBody {
    std::vector<Data::GachaContentData> contentList;

    template <class Self = ContentListBody>
    static constexpr auto Fields() {
        return std::tuple{Zavel::Common::Json::Field("contentList", &Self::contentList)};
    }
};

struct ContentTableAttribute {
    Zavel::Common::Network::Http::Protocol::Data::ItemType itemType =
        Zavel::Common::Network::Http::Protocol::Data::ItemType::none;

    template <class Self = ContentTableAttribute>
    static constexpr auto Fields() {
        return std::tuple{Zavel::Common::Json::Field("itemType", &Self::itemType)};
    }
};

}  // namespace Zavel::Scenes::Gacha::Detail
