#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/CharaCardFrameGrade.h"
#include "Common/Network/Http/Protocol/Data/PropData.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct StageInfoUserDeck {
    struct StageInfoCharaCard {
        std::string charaCardId;
        CharaCardFrameGrade frameType{};
        std::int32_t score = 0;
        std::string bgColorCode;
        bool isBonusChara = false;
        std::optional<PropData> prop1;
        std::optional<PropData> prop2;
        std::optional<PropData> prop3;
        bool isUnlockedProp2 = false;
        bool isUnlockedProp3 = false;

        template <class Self = StageInfoCharaCard>
        static constexpr auto Fields() {
            return std::tuple{Json::Field("charaCardId", &Self::charaCardId),
                              Json::Field("frameType", &Self::frameType),
                              Json::Field("score", &Self::score),
                              Json::Field("bgColorCode", &Self::bgColorCode),
                              Json::Field("isBonusChara", &Self::isBonusChara),
                              Json::Field("prop1", &Self::prop1),
                              Json::Field("prop2", &Self::prop2),
                              Json::Field("prop3", &Self::prop3),
                              Json::Field("isUnlockedProp2", &Self::isUnlockedProp2),
                              Json::Field("isUnlockedProp3", &Self::isUnlockedProp3)};
        }
    };

    struct StageInfoSceneCard {
        std::string sceneCardId;
        std::int32_t rarity = 0;
        bool isStagemapBonus = false;

        template <class Self = StageInfoSceneCard>
        static constexpr auto Fields() {
            return std::tuple{Json::Field("sceneCardId", &Self::sceneCardId),
                              Json::Field("rarity", &Self::rarity),
                              Json::Field("isStagemapBonus", &Self::isStagemapBonus)};
        }
    };

    std::int32_t deckNo = 0;
    std::string deckName;
    std::optional<StageInfoCharaCard> characterData;
    std::optional<StageInfoSceneCard> sceneCardData1;
    std::optional<StageInfoSceneCard> sceneCardData2;

    template <class Self = StageInfoUserDeck>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("deckNo", &Self::deckNo),
                          Json::Field("deckName", &Self::deckName),
                          Json::Field("characterData", &Self::characterData),
                          Json::Field("sceneCardData1", &Self::sceneCardData1),
                          Json::Field("sceneCardData2", &Self::sceneCardData2)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
