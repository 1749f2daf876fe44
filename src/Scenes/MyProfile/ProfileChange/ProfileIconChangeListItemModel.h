#pragma once

#include <optional>

#include "Common/Network/Http/Protocol/ProfileProfileIconListResponse.h"
#include "Scenes/MyProfile/ProfileChange/ProfileChangeOrder.h"

namespace Zavel::Scenes::MyProfile::ProfileChange {

// One owned icon of the icon change popup.
struct ProfileIconChangeListItemModel {
    using IconData =
        Zavel::Common::Network::Http::Protocol::ProfileProfileIconListResponse::ProfileIconData;

    std::optional<Zavel::Common::Network::Http::Protocol::Data::CharacterMasterData>
        CharaMasterData;
    IconData Data;
    bool IsSet = false;

    const std::string& Id() const { return Data.profileIconId; }

    // Negative puts this before `other`. Charactor orders one-character icons by their
    // character, then icons of several characters, then one-character block icons, then the
    // rest: block icons ordered only pair by pair would come both before and after the same
    // icons, which no sort can follow. An icon whose character is missing comes last in its group.
    // Throws std::invalid_argument for a key the icons have not.
    int CompareTo(const ProfileIconChangeListItemModel& other, SortType sortType,
                  OrderType orderType) const;
};

}  // namespace Zavel::Scenes::MyProfile::ProfileChange
