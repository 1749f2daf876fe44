/*
 * Lists profile titles beside three lists of master records for characters, parts and chapters. A
 * title holds ids as strings rather than the records themselves, so the lists stay flat, and
 * Fields on both structs ties the members to JSON keys.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Master/Data/SeriesPartChapterMaster.h"
#include "Common/Master/Data/SeriesPartMaster.h"
#include "Common/Network/Http/Protocol/Data/CharacterMasterData.h"
#include "Common/Utility/DateTime.h"

namespace Zavel::Common::Network::Http::Protocol {

struct ProfileProfileTitleListResponse {
    struct ProfileTitleData {
        std::string profileTitleId;
        // This and charaId default to an empty string, not to an unset optional, so check for
        // emptiness before a lookup.
        std::string chapterId;
        std::string charaId;
        bool isNew = false;
        std::optional<Utility::DateTime> registdt;
        // Nothing here orders profileTitleList by this number.
        std::int32_t orderNum = 0;

        template <class Self = ProfileTitleData>
        static constexpr auto Fields() {
            return std::tuple{Json::Field("profileTitleId", &Self::profileTitleId),
                              Json::Field("chapterId", &Self::chapterId),
                              Json::Field("charaId", &Self::charaId),
                              Json::Field("isNew", &Self::isNew),
                              Json::Field("registdt", &Self::registdt),
                              Json::Field("orderNum", &Self::orderNum)};
        }
    };

    // The four lists are optional one by one, so finding titles doesn't prove that the master
    // lists are present.
    std::optional<std::vector<ProfileTitleData>> profileTitleList;
    std::optional<std::vector<Data::CharacterMasterData>> charaMastList;
    std::optional<std::vector<Master::Data::SeriesPartMaster>> partMastList;
    std::optional<std::vector<Master::Data::SeriesPartChapterMaster>> chapterMastList;

    template <class Self = ProfileProfileTitleListResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("profileTitleList", &Self::profileTitleList),
                          Json::Field("charaMastList", &Self::charaMastList),
                          Json::Field("partMastList", &Self::partMastList),
                          Json::Field("chapterMastList", &Self::chapterMastList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
