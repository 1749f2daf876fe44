#pragma once

#include <optional>

#include "Common/Network/Http/Protocol/ProfileProfileTitleListResponse.h"
#include "Scenes/MyProfile/ProfileChange/ProfileChangeOrder.h"

namespace Zavel::Scenes::MyProfile::ProfileChange {

// One owned title of the title change popup, with the masters its name and order need; a
// master missing from the answer stays empty, and its title sorts last by that key.
struct ProfileTitleChangeListItemModel {
    using TitleData =
        Zavel::Common::Network::Http::Protocol::ProfileProfileTitleListResponse::ProfileTitleData;

    std::optional<Zavel::Common::Network::Http::Protocol::Data::CharacterMasterData>
        CharaMasterData;
    std::optional<Zavel::Common::Master::Data::SeriesPartChapterMaster> SeriesPartChapterMastData;
    std::optional<Zavel::Common::Master::Data::SeriesPartMaster> SeriesPartMastData;
    TitleData Data;
    bool IsSet = false;

    const std::string& Id() const { return Data.profileTitleId; }

    // Negative puts this before `other`.
    int CompareTo(const ProfileTitleChangeListItemModel& other, SortType sortType,
                  OrderType orderType) const;
};

}  // namespace Zavel::Scenes::MyProfile::ProfileChange
