/*
 * Compares two titles for the popup's list by registration time, character or series. CompareTo
 * settles the direction first, then compares plain fields or a tuple key, and OrderSign reduces
 * the outcome to -1, 0 or 1.
 */
#include "Scenes/MyProfile/ProfileChange/ProfileTitleChangeListItemModel.h"

#include <climits>
#include <compare>
#include <stdexcept>
#include <tuple>

namespace Zavel::Scenes::MyProfile::ProfileChange {

namespace {

int OrderSign(std::strong_ordering order) {
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

// Titles with a character first, by the character's order alone; then the rest by their own.
std::tuple<int, std::int32_t> TitleCharactorKey(const ProfileTitleChangeListItemModel& m) {
    if (m.Data.charaId.empty()) {
        return {1, m.Data.orderNum};
    }
    // Titles of the same character get equal keys, so CompareTo returns 0 for them.
    return {0, m.CharaMasterData ? m.CharaMasterData->orderNumber : INT32_MAX};
}

std::tuple<std::int32_t, std::int32_t, std::int32_t> SeriesKey(
    const ProfileTitleChangeListItemModel& m) {
    // Compared left to right, so {2, 1, 9} comes before {2, 3, 1}: the chapter decides before the
    // title's own number.
    return {m.SeriesPartMastData ? m.SeriesPartMastData->orderNum : INT32_MAX,
            m.SeriesPartChapterMastData ? m.SeriesPartChapterMastData->orderNum : INT32_MAX,
            m.Data.orderNum};
}

}  // namespace

int ProfileTitleChangeListItemModel::CompareTo(const ProfileTitleChangeListItemModel& other,
                                               SortType sortType, OrderType orderType) const {
    // Swapping the operands reverses the whole order, ties and groups included. With equal
    // registdt and orderNum 1 against 2, Asc gives -1 and Desc gives 1, so the higher number
    // leads.
    const ProfileTitleChangeListItemModel& x = orderType == OrderType::Asc ? *this : other;
    const ProfileTitleChangeListItemModel& y = orderType == OrderType::Asc ? other : *this;
    switch (sortType) {
        case SortType::Get:
            if (x.Data.registdt != y.Data.registdt) {
                return x.Data.registdt < y.Data.registdt ? -1 : 1;
            }
            return OrderSign(x.Data.orderNum <=> y.Data.orderNum);
        case SortType::Charactor:
            return OrderSign(TitleCharactorKey(x) <=> TitleCharactorKey(y));
        case SortType::Serires:
            return OrderSign(SeriesKey(x) <=> SeriesKey(y));
    }
    throw std::invalid_argument(
        "undefined sortType. [sortType=" + std::to_string(static_cast<int>(sortType)) + "].");
}

}  // namespace Zavel::Scenes::MyProfile::ProfileChange
