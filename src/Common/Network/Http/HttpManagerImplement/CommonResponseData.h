#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/EnumNames.h"
#include "Common/Json/Field.h"
#include "Common/Json/OrderedMap.h"
#include "Common/Network/Http/Protocol/Data/CharaCardVoiceType.h"
#include "Common/Network/Http/Protocol/Data/IntroductionProgress.h"
#include "Common/Network/Http/Protocol/Data/MaintenanceInfo.h"
#include "Common/Network/Http/Protocol/Data/UserValuesType.h"
#include "Common/Utility/DateTime.h"

namespace Zavel::Common::Network::Http::HttpManagerImplement {

// The common part of every answer. Every key may be absent; what is absent
// stays unset, so the pipeline applies only what the server sent.
struct CommonResponseData {
    enum class ErrorProcess {
        TOP = 0,
        VERSION = 1,
        MANUAL_RETRY = 2,
        SHOW_MESSAGE = 3,
        MIGRATION = 4,
        NONE = 5,
        MAINTENANCE = 6
    };
    friend constexpr auto EnumNames(ErrorProcess) {
        return std::array{Json::EnumName{ErrorProcess::TOP, "TOP"},
                          Json::EnumName{ErrorProcess::VERSION, "VERSION"},
                          Json::EnumName{ErrorProcess::MANUAL_RETRY, "MANUAL_RETRY"},
                          Json::EnumName{ErrorProcess::SHOW_MESSAGE, "SHOW_MESSAGE"},
                          Json::EnumName{ErrorProcess::MIGRATION, "MIGRATION"},
                          Json::EnumName{ErrorProcess::NONE, "NONE"},
                          Json::EnumName{ErrorProcess::MAINTENANCE, "MAINTENANCE"}};
    }

    struct Error {
        std::string code;
        // Kept as the server's text, so that a name this client does not know
        // still reaches the error handling instead of failing the whole answer.
        std::string process;
        std::string message;
        std::optional<Protocol::Data::MaintenanceInfo> maintenanceInfo;

        bool HasError() const { return !code.empty(); }
        // An absent process is the enum's first value; an unknown name is none.
        std::optional<ErrorProcess> Process() const;

        template <class Self = Error>
        static constexpr auto Fields() {
            return std::tuple{Json::Field("code", &Self::code),
                              Json::Field("process", &Self::process),
                              Json::Field("message", &Self::message),
                              Json::Field("maintenanceInfo", &Self::maintenanceInfo)};
        }
    };

    // Changed fields of the player's record; an absent key is no change.
    struct UserData {
        std::optional<std::int32_t> userNo;
        std::optional<std::string> customerId;
        std::optional<std::string> nickName;
        std::optional<std::int32_t> level;
        std::optional<std::int64_t> startExp;
        std::optional<std::int64_t> nowExp;
        std::optional<std::int64_t> endExp;
        std::optional<std::int64_t> freeFuboCoin;
        std::optional<std::int64_t> paidFuboCoin;
        std::optional<std::int64_t> freeFuboGem;
        std::optional<std::int64_t> paidFuboGem;
        std::optional<std::int64_t> maxFuboCoin;
        std::optional<std::int32_t> heart;
        std::optional<std::int32_t> heartMax;
        std::optional<std::int64_t> heartRemainingTime;
        std::optional<std::int64_t> heartIntervalTime;
        std::optional<Json::OrderedMap<Protocol::Data::UserValuesType, std::vector<std::int64_t>>>
            userValues;
        Protocol::Data::IntroductionProgress currentIntroductionProgress =
            Protocol::Data::IntroductionProgress::initialized;

        template <class Self = UserData>
        static constexpr auto Fields() {
            return std::tuple{
                Json::Field("userNo", &Self::userNo),
                Json::Field("customerId", &Self::customerId),
                Json::Field("nickName", &Self::nickName),
                Json::Field("level", &Self::level),
                Json::Field("startExp", &Self::startExp),
                Json::Field("nowExp", &Self::nowExp),
                Json::Field("endExp", &Self::endExp),
                Json::Field("freeFuboCoin", &Self::freeFuboCoin),
                Json::Field("paidFuboCoin", &Self::paidFuboCoin),
                Json::Field("freeFuboGem", &Self::freeFuboGem),
                Json::Field("paidFuboGem", &Self::paidFuboGem),
                Json::Field("maxFuboCoin", &Self::maxFuboCoin),
                Json::Field("heart", &Self::heart),
                Json::Field("heartMax", &Self::heartMax),
                Json::Field("heartRemainingTime", &Self::heartRemainingTime),
                Json::Field("heartIntervalTime", &Self::heartIntervalTime),
                Json::Field("userValues", &Self::userValues),
                Json::Field("currentIntroductionProgress", &Self::currentIntroductionProgress)};
        }
    };

    struct UserCharaCardVoiceData {
        std::string charaCardId;
        Protocol::Data::CharaCardVoiceType voiceType = Protocol::Data::CharaCardVoiceType{};
        std::vector<std::int64_t> unlockFlagValue;

        template <class Self = UserCharaCardVoiceData>
        static constexpr auto Fields() {
            return std::tuple{Json::Field("charaCardId", &Self::charaCardId),
                              Json::Field("voiceType", &Self::voiceType),
                              Json::Field("unlockFlagValue", &Self::unlockFlagValue)};
        }
    };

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

            template <class Self = NoticeData>
            static constexpr auto Fields() {
                return std::tuple{Json::Field("type", &Self::type),
                                  Json::Field("text", &Self::text),
                                  Json::Field("limitDt", &Self::limitDt)};
            }
        };

        std::int64_t noticeDt = 0;
        std::vector<NoticeData> noticeList;

        template <class Self = NoticeDataList>
        static constexpr auto Fields() {
            return std::tuple{Json::Field("noticeDt", &Self::noticeDt),
                              Json::Field("noticeList", &Self::noticeList)};
        }
    };

    std::optional<Utility::DateTime> nowTime;
    std::optional<std::int64_t> retryKey;
    std::optional<std::string> token;
    std::optional<Error> error;
    std::optional<UserData> userData;
    std::optional<std::vector<UserCharaCardVoiceData>> userVoiceList;
    std::optional<Json::OrderedMap<std::string, std::string>> msgMast;
    std::optional<NoticeDataList> notice;
    std::optional<Json::OrderedMap<BadgeType, std::string>> badgeMap;

    template <class Self = CommonResponseData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("nowTime", &Self::nowTime),
                          Json::Field("retryKey", &Self::retryKey),
                          Json::Field("token", &Self::token),
                          Json::Field("error", &Self::error),
                          Json::Field("userData", &Self::userData),
                          Json::Field("userVoiceList", &Self::userVoiceList),
                          Json::Field("msgMast", &Self::msgMast),
                          Json::Field("notice", &Self::notice),
                          Json::Field("badgeMap", &Self::badgeMap)};
    }
};

inline std::optional<CommonResponseData::ErrorProcess> CommonResponseData::Error::Process() const {
    if (process.empty()) {
        return ErrorProcess::TOP;
    }
    return Json::EnumFromName<ErrorProcess>(process);
}

}  // namespace Zavel::Common::Network::Http::HttpManagerImplement
