#pragma once

#include "Scenes/Game/GameSortingOrder.h"

namespace Zavel::Scenes::Game::Blocks {

// The default and selected sorting orders of a block kind, and their band during a skill.
class BlockOrder {
public:
    constexpr BlockOrder(int defaultOrder, int selectOrder)
        : defaultOrder(defaultOrder), selectOrder(selectOrder) {}

    constexpr int GetOrder(bool isSelect, int skillBaseOrder) const {
        return GetOrder(isSelect, skillBaseOrder, defaultOrder, selectOrder);
    }
    // During a skill, selected blocks sort just above the default band [base, base + 7).
    static constexpr int GetOrder(bool isSelect, int skillBaseOrder, int defaultOrder,
                                  int selectOrder) {
        if (skillBaseOrder == static_cast<int>(GameSortingOrder::InvalidOrder)) {
            return isSelect ? selectOrder : defaultOrder;
        }
        constexpr int band = static_cast<int>(GameSortingOrder::BlockSelectBase) -
                             static_cast<int>(GameSortingOrder::BlockDefaultEnd);
        return isSelect ? skillBaseOrder + selectOrder - band : skillBaseOrder + defaultOrder;
    }

    static const BlockOrder CharaOrder;
    static const BlockOrder OtherOrder;

private:
    int defaultOrder;
    int selectOrder;
};

inline constexpr BlockOrder BlockOrder::CharaOrder{
    static_cast<int>(GameSortingOrder::BlockDefaultCharaBase),
    static_cast<int>(GameSortingOrder::BlockSelectCharaBase)};
inline constexpr BlockOrder BlockOrder::OtherOrder{
    static_cast<int>(GameSortingOrder::BlockDefaultOtherBase),
    static_cast<int>(GameSortingOrder::BlockSelectOtherBase)};

}  // namespace Zavel::Scenes::Game::Blocks
