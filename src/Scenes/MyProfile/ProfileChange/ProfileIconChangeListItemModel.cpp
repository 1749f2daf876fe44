/*
 * Orders owned icons for the sort keys of the icon popup. CompareTo settles the direction first by
 * swapping the two sides, so each key is written for ascending order only.
 */
#include "Scenes/MyProfile/ProfileChange/ProfileIconChangeListItemModel.h"

#include <climits>
#include <compare>
#include <stdexcept>
#include <tuple>

namespace Zavel::Scenes::MyProfile::ProfileChange {

namespace {

using Response = Zavel::Common::Network::Http::Protocol::ProfileProfileIconListResponse;

int Sign(std::strong_ordering order) {
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

// Groups in ascending order; within a group the character's order, then the icon's.
std::tuple<int, std::int32_t, std::int32_t> CharactorKey(const ProfileIconChangeListItemModel& m) {
    const bool one = m.Data.charaType == Response::CharaType::one;
    const bool block = m.Data.type == Response::Type::fubo;
    // Icons not of one character all get 0 here, which leaves their order within the group to
    // orderNum.
    const std::int32_t charaOrder =
        !one ? 0 : (m.CharaMasterData ? m.CharaMasterData->orderNumber : INT32_MAX);
    int group = 3;
    if (one) {
        // A one-character icon with character order 5 and icon order 12 gives {0, 5, 12}, its
        // block counterpart {2, 5, 12}. Being a block counts only for one-character icons.
        group = block ? 2 : 0;
    } else if (m.Data.charaType == Response::CharaType::multi) {
        group = 1;
    }
    return {group, charaOrder, m.Data.orderNum};
}

}  // namespace

int ProfileIconChangeListItemModel::CompareTo(const ProfileIconChangeListItemModel& other,
                                              SortType sortType, OrderType orderType) const {
    // Descending reverses the groups and tie-breaks too, while equal icons still give 0.
    const ProfileIconChangeListItemModel& x = orderType == OrderType::Asc ? *this : other;
    const ProfileIconChangeListItemModel& y = orderType == OrderType::Asc ? other : *this;
    switch (sortType) {
        case SortType::Get: {
            // The date compares as a whole; an icon without one counts as got first.
            const auto xDate = x.Data.registdt;
            const auto yDate = y.Data.registdt;
            if (xDate != yDate) {
                return xDate < yDate ? -1 : 1;
            }
            // Icons got at the same time, or both without a date, fall back to orderNum.
            return Sign(x.Data.orderNum <=> y.Data.orderNum);
        }
        case SortType::Charactor:
            return Sign(CharactorKey(x) <=> CharactorKey(y));
        case SortType::Serires:
            break;
    }
    throw std::invalid_argument(
        "undefined sortType. [sortType=" + std::to_string(static_cast<int>(sortType)) + "].");
}

}  // namespace Zavel::Scenes::MyProfile::ProfileChange
