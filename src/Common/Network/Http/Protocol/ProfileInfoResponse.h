#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/EnumNames.h"
#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/CharaCardFrameGrade.h"
#include "Common/Network/Http/Protocol/Data/PlayDataDeck.h"
#include "Common/Network/Http/Protocol/Data/PuzzleType.h"
#include "Common/Utility/DateTime.h"

namespace Zavel::Common::Network::Http::Protocol {

struct ProfileInfoResponse {
    enum class FriendStatus { none = 0, requested = 1, friend_ = 2 };
    friend constexpr auto EnumNames(FriendStatus) {
        return std::array{Json::EnumName{FriendStatus::none, "none"},
                          Json::EnumName{FriendStatus::requested, "requested"},
                          Json::EnumName{FriendStatus::friend_, "friend"}};
    }

    struct ProfileData {
        std::int32_t level = 0;
        std::string nickname;
        std::string profileIconId;
        std::string profileTitleId;
        std::string charaCardId;
        std::string bgColorCode;
        std::string stagemapNameMsgId;
        std::string stageNameMsgId;
        std::optional<Utility::DateTime> lastPlayDt;
        std::int64_t highScore = 0;
        Data::PuzzleType highScorePuzzleType{};
        std::string highScoreStagemapNameMsgId;
        std::string highScoreStageNameMsgId;
        FriendStatus friendStatus{};

        static constexpr auto Fields() {
            return std::tuple{
                Json::Field("level", &ProfileData::level),
                Json::Field("nickname", &ProfileData::nickname),
                Json::Field("profileIconId", &ProfileData::profileIconId),
                Json::Field("profileTitleId", &ProfileData::profileTitleId),
                Json::Field("charaCardId", &ProfileData::charaCardId),
                Json::Field("bgColorCode", &ProfileData::bgColorCode),
                Json::Field("stagemapNameMsgId", &ProfileData::stagemapNameMsgId),
                Json::Field("stageNameMsgId", &ProfileData::stageNameMsgId),
                Json::Field("lastPlayDt", &ProfileData::lastPlayDt),
                Json::Field("highScore", &ProfileData::highScore),
                Json::Field("highScorePuzzleType", &ProfileData::highScorePuzzleType),
                Json::Field("highScoreStagemapNameMsgId", &ProfileData::highScoreStagemapNameMsgId),
                Json::Field("highScoreStageNameMsgId", &ProfileData::highScoreStageNameMsgId),
                Json::Field("friendStatus", &ProfileData::friendStatus)};
        }
    };

    struct SupportCharaData {
        std::string charaCardId;
        Data::CharaCardFrameGrade frameType{};
        std::string charaCardNameMsgId;
        std::int32_t score = 0;
        std::int32_t skillRank = 0;

        static constexpr auto Fields() {
            return std::tuple{
                Json::Field("charaCardId", &SupportCharaData::charaCardId),
                Json::Field("frameType", &SupportCharaData::frameType),
                Json::Field("charaCardNameMsgId", &SupportCharaData::charaCardNameMsgId),
                Json::Field("score", &SupportCharaData::score),
                Json::Field("skillRank", &SupportCharaData::skillRank)};
        }
    };

    struct PlayData {
        std::int64_t totalEraseFubo = 0;
        std::int32_t totalCoin = 0;
        std::int32_t maxFuboSize = 0;
        std::int32_t maxCombo = 0;
        std::int64_t totalPlayTime = 0;
        std::int64_t totalPlay = 0;
        std::int32_t totalChest = 0;
        std::optional<Utility::DateTime> registdt;

        static constexpr auto Fields() {
            return std::tuple{Json::Field("totalEraseFubo", &PlayData::totalEraseFubo),
                              Json::Field("totalCoin", &PlayData::totalCoin),
                              Json::Field("maxFuboSize", &PlayData::maxFuboSize),
                              Json::Field("maxCombo", &PlayData::maxCombo),
                              Json::Field("totalPlayTime", &PlayData::totalPlayTime),
                              Json::Field("totalPlay", &PlayData::totalPlay),
                              Json::Field("totalChest", &PlayData::totalChest),
                              Json::Field("registdt", &PlayData::registdt)};
        }
    };

    struct EachCharaData {
        struct CharaRecord {
            std::int32_t rank = 0;
            std::string charaCardId;
            std::string charaCardNameMsgId;
            std::int64_t record = 0;

            static constexpr auto Fields() {
                return std::tuple{
                    Json::Field("rank", &CharaRecord::rank),
                    Json::Field("charaCardId", &CharaRecord::charaCardId),
                    Json::Field("charaCardNameMsgId", &CharaRecord::charaCardNameMsgId),
                    Json::Field("record", &CharaRecord::record)};
            }
        };

        std::string titleMsgId;
        std::string recordFormatMsgId;
        std::optional<std::vector<EachCharaData::CharaRecord>> charaRecordList;

        static constexpr auto Fields() {
            return std::tuple{Json::Field("titleMsgId", &EachCharaData::titleMsgId),
                              Json::Field("recordFormatMsgId", &EachCharaData::recordFormatMsgId),
                              Json::Field("charaRecordList", &EachCharaData::charaRecordList)};
        }
    };

    std::optional<ProfileData> profileData;
    std::optional<SupportCharaData> supportCharaData;
    std::optional<PlayData> playData;
    std::optional<Data::PlayDataDeck> highScoreDeckData;
    std::optional<std::vector<EachCharaData>> charaDataList;
    std::int32_t supportRewardQty = 0;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("profileData", &ProfileInfoResponse::profileData),
                          Json::Field("supportCharaData", &ProfileInfoResponse::supportCharaData),
                          Json::Field("playData", &ProfileInfoResponse::playData),
                          Json::Field("highScoreDeckData", &ProfileInfoResponse::highScoreDeckData),
                          Json::Field("charaDataList", &ProfileInfoResponse::charaDataList),
                          Json::Field("supportRewardQty", &ProfileInfoResponse::supportRewardQty)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
