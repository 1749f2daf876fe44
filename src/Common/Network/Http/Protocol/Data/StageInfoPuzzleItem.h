#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <tuple>

#include "Common/Json/EnumNames.h"
#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/ItemType.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct StageInfoPuzzleItem {
    enum class PuzzleItem {
        puzzle_item_score = 0,
        puzzle_item_combo = 1,
        puzzle_item_time = 2,
        puzzle_item_chest = 3,
        puzzle_item_intimacy = 4,
        puzzle_item_kind = 5
    };
    friend constexpr auto EnumNames(PuzzleItem) {
        return std::array{Json::EnumName{PuzzleItem::puzzle_item_score, "puzzle_item_score"},
                          Json::EnumName{PuzzleItem::puzzle_item_combo, "puzzle_item_combo"},
                          Json::EnumName{PuzzleItem::puzzle_item_time, "puzzle_item_time"},
                          Json::EnumName{PuzzleItem::puzzle_item_chest, "puzzle_item_chest"},
                          Json::EnumName{PuzzleItem::puzzle_item_intimacy, "puzzle_item_intimacy"},
                          Json::EnumName{PuzzleItem::puzzle_item_kind, "puzzle_item_kind"}};
    }

    PuzzleItem itemId{};
    std::string itemNameMsgId;
    std::int32_t itemEffect = 0;
    std::string descriptionMsgId;
    ItemType moneyItemType{};
    std::string moneyItemId;
    std::int32_t moneyQty = 0;
    std::int32_t itemQty = 0;
    std::string profileIconId;
    bool isUnlocked = false;

    template <class Self = StageInfoPuzzleItem>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("itemId", &Self::itemId),
                          Json::Field("itemNameMsgId", &Self::itemNameMsgId),
                          Json::Field("itemEffect", &Self::itemEffect),
                          Json::Field("descriptionMsgId", &Self::descriptionMsgId),
                          Json::Field("moneyItemType", &Self::moneyItemType),
                          Json::Field("moneyItemId", &Self::moneyItemId),
                          Json::Field("moneyQty", &Self::moneyQty),
                          Json::Field("itemQty", &Self::itemQty),
                          Json::Field("profileIconId", &Self::profileIconId),
                          Json::Field("isUnlocked", &Self::isUnlocked)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
