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

        static constexpr auto Fields() {
            return std::tuple{Json::Field("charaCardId", &StageInfoCharaCard::charaCardId),
                              Json::Field("frameType", &StageInfoCharaCard::frameType),
                              Json::Field("score", &StageInfoCharaCard::score),
                              Json::Field("bgColorCode", &StageInfoCharaCard::bgColorCode),
                              Json::Field("isBonusChara", &StageInfoCharaCard::isBonusChara),
                              Json::Field("prop1", &StageInfoCharaCard::prop1),
                              Json::Field("prop2", &StageInfoCharaCard::prop2),
                              Json::Field("prop3", &StageInfoCharaCard::prop3),
                              Json::Field("isUnlockedProp2", &StageInfoCharaCard::isUnlockedProp2),
                              Json::Field("isUnlockedProp3", &StageInfoCharaCard::isUnlockedProp3)};
        }
    };

    struct StageInfoSceneCard {
        std::string sceneCardId;
        std::int32_t rarity = 0;
        bool isStagemapBonus = false;

        static constexpr auto Fields() {
            return std::tuple{Json::Field("sceneCardId", &StageInfoSceneCard::sceneCardId),
                              Json::Field("rarity", &StageInfoSceneCard::rarity),
                              Json::Field("isStagemapBonus", &StageInfoSceneCard::isStagemapBonus)};
        }
    };

    std::int32_t deckNo = 0;
    std::string deckName;
    std::optional<StageInfoCharaCard> characterData;
    std::optional<StageInfoSceneCard> sceneCardData1;
    std::optional<StageInfoSceneCard> sceneCardData2;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("deckNo", &StageInfoUserDeck::deckNo),
                          Json::Field("deckName", &StageInfoUserDeck::deckName),
                          Json::Field("characterData", &StageInfoUserDeck::characterData),
                          Json::Field("sceneCardData1", &StageInfoUserDeck::sceneCardData1),
                          Json::Field("sceneCardData2", &StageInfoUserDeck::sceneCardData2)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
