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
        std::string chapterId;
        std::string charaId;
        bool isNew = false;
        std::optional<Utility::DateTime> registdt;
        std::int32_t orderNum = 0;

        static constexpr auto Fields() {
            return std::tuple{Json::Field("profileTitleId", &ProfileTitleData::profileTitleId),
                              Json::Field("chapterId", &ProfileTitleData::chapterId),
                              Json::Field("charaId", &ProfileTitleData::charaId),
                              Json::Field("isNew", &ProfileTitleData::isNew),
                              Json::Field("registdt", &ProfileTitleData::registdt),
                              Json::Field("orderNum", &ProfileTitleData::orderNum)};
        }
    };

    std::optional<std::vector<ProfileTitleData>> profileTitleList;
    std::optional<std::vector<Data::CharacterMasterData>> charaMastList;
    std::optional<std::vector<Master::Data::SeriesPartMaster>> partMastList;
    std::optional<std::vector<Master::Data::SeriesPartChapterMaster>> chapterMastList;

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("profileTitleList", &ProfileProfileTitleListResponse::profileTitleList),
            Json::Field("charaMastList", &ProfileProfileTitleListResponse::charaMastList),
            Json::Field("partMastList", &ProfileProfileTitleListResponse::partMastList),
            Json::Field("chapterMastList", &ProfileProfileTitleListResponse::chapterMastList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
