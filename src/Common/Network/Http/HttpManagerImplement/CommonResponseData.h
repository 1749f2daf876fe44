#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "src/Common/Json/EnumNames.h"
#include "src/Common/Json/Field.h"

namespace Zavel::Common::Network::Http::HttpManagerImplement {

// The common part of every answer. For now only the types that the user data
// and the notices take from it; the request pipeline adds its fields.
struct CommonResponseData {
    enum class BadgeType {
        profile = 0,
        presentbox = 1,
        information = 2,
        mission = 3,
        friend_ = 4,
        collection = 5
    };
    friend constexpr auto EnumNames(BadgeType) {
        return std::array{Json::EnumName{BadgeType::profile, "profile"},
                          Json::EnumName{BadgeType::presentbox, "presentbox"},
                          Json::EnumName{BadgeType::information, "information"},
                          Json::EnumName{BadgeType::mission, "mission"},
                          Json::EnumName{BadgeType::friend_, "friend"},
                          Json::EnumName{BadgeType::collection, "collection"}};
    }

    struct NoticeDataList {
        struct NoticeData {
            enum class NoticeType { mission = 0, ranking = 1, exchange = 2, maintenance = 3 };
            friend constexpr auto EnumNames(NoticeType) {
                return std::array{Json::EnumName{NoticeType::mission, "mission"},
                                  Json::EnumName{NoticeType::ranking, "ranking"},
                                  Json::EnumName{NoticeType::exchange, "exchange"},
                                  Json::EnumName{NoticeType::maintenance, "maintenance"}};
            }

            NoticeType type = NoticeType::mission;
            std::string text;
            // Until when the notice applies; empty for always.
            std::string limitDt;

            static constexpr auto Fields() {
                return std::tuple{Json::Field("type", &NoticeData::type),
                                  Json::Field("text", &NoticeData::text),
                                  Json::Field("limitDt", &NoticeData::limitDt)};
            }
        };

        std::int64_t noticeDt = 0;
        std::vector<NoticeData> noticeList;

        static constexpr auto Fields() {
            return std::tuple{Json::Field("noticeDt", &NoticeDataList::noticeDt),
                              Json::Field("noticeList", &NoticeDataList::noticeList)};
        }
    };
};

}  // namespace Zavel::Common::Network::Http::HttpManagerImplement
