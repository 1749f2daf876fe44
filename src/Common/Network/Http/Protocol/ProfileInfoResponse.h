/*
 * Models a profile reply as a tree of small records. ProfileInfoResponse holds optional sections,
 * and the section types defined here carry their own Fields tuples, so the JSON description runs
 * from the top tuple down into the nested ones. EnumNames plays the same part for FriendStatus by
 * pairing enumerators with text. Sections can be absent independently of one another, so test each
 * optional before reading it.
 */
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
    // The last enumerator ends in an underscore because friend is a C++ keyword.
    enum class FriendStatus { none = 0, requested = 1, friend_ = 2 };
    // Defined as a friend inside the struct, so an unqualified call finds it through its
    // FriendStatus argument. The parameter is unnamed because its type alone selects the overload.
    // The text for friend_ is "friend", without the underscore, and a new enumerator needs an
    // entry here as well.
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
        // Empty means that no date is held, so there is no special date value to compare against.
        std::optional<Utility::DateTime> lastPlayDt;
        // This is 64-bit, while score in SupportCharaData is 32-bit. Copying it into an int32
        // would lose values above 2,147,483,647.
        std::int64_t highScore = 0;
        Data::PuzzleType highScorePuzzleType{};
        std::string highScoreStagemapNameMsgId;
        std::string highScoreStageNameMsgId;
        // Starts as none, the enumerator with value 0, so a status that was never filled looks the
        // same as an explicit none.
        FriendStatus friendStatus{};

        // The keys are listed one by one, so a member added above stays out of the JSON
        // description until it gets an entry here.
        template <class Self = ProfileData>
        static constexpr auto Fields() {
            return std::tuple{
                Json::Field("level", &Self::level),
                Json::Field("nickname", &Self::nickname),
                Json::Field("profileIconId", &Self::profileIconId),
                Json::Field("profileTitleId", &Self::profileTitleId),
                Json::Field("charaCardId", &Self::charaCardId),
                Json::Field("bgColorCode", &Self::bgColorCode),
                Json::Field("stagemapNameMsgId", &Self::stagemapNameMsgId),
                Json::Field("stageNameMsgId", &Self::stageNameMsgId),
                Json::Field("lastPlayDt", &Self::lastPlayDt),
                Json::Field("highScore", &Self::highScore),
                Json::Field("highScorePuzzleType", &Self::highScorePuzzleType),
                Json::Field("highScoreStagemapNameMsgId", &Self::highScoreStagemapNameMsgId),
                Json::Field("highScoreStageNameMsgId", &Self::highScoreStageNameMsgId),
                Json::Field("friendStatus", &Self::friendStatus)};
        }
    };

    struct SupportCharaData {
        std::string charaCardId;
        // The braces give the frame type a defined value in a default-built record.
        Data::CharaCardFrameGrade frameType{};
        std::string charaCardNameMsgId;
        std::int32_t score = 0;
        std::int32_t skillRank = 0;

        template <class Self = SupportCharaData>
        static constexpr auto Fields() {
            return std::tuple{Json::Field("charaCardId", &Self::charaCardId),
                              Json::Field("frameType", &Self::frameType),
                              Json::Field("charaCardNameMsgId", &Self::charaCardNameMsgId),
                              Json::Field("score", &Self::score),
                              Json::Field("skillRank", &Self::skillRank)};
        }
    };

    struct PlayData {
        // Widths are mixed in this record: this total, totalPlayTime and totalPlay are 64-bit, and
        // the other numbers are 32-bit. Use int64 when combining them.
        std::int64_t totalEraseFubo = 0;
        std::int32_t totalCoin = 0;
        std::int32_t maxFuboSize = 0;
        std::int32_t maxCombo = 0;
        std::int64_t totalPlayTime = 0;
        std::int64_t totalPlay = 0;
        std::int32_t totalChest = 0;
        // The key is registdt, all in lower case, unlike lastPlayDt in ProfileData. Keep both
        // spellings, since the key strings decide which JSON entries are meant.
        std::optional<Utility::DateTime> registdt;

        template <class Self = PlayData>
        static constexpr auto Fields() {
            return std::tuple{Json::Field("totalEraseFubo", &Self::totalEraseFubo),
                              Json::Field("totalCoin", &Self::totalCoin),
                              Json::Field("maxFuboSize", &Self::maxFuboSize),
                              Json::Field("maxCombo", &Self::maxCombo),
                              Json::Field("totalPlayTime", &Self::totalPlayTime),
                              Json::Field("totalPlay", &Self::totalPlay),
                              Json::Field("totalChest", &Self::totalChest),
                              Json::Field("registdt", &Self::registdt)};
        }
    };

    // Describes one ranking: two message ids for the whole table and a list of rows. The row type
    // is declared before charaRecordList because the member's type names it.
    struct EachCharaData {
        struct CharaRecord {
            // Stored in the row itself, so it doesn't follow from the row's place in the vector.
            // Nothing here sorts the list or checks that ranks are unique.
            std::int32_t rank = 0;
            std::string charaCardId;
            std::string charaCardNameMsgId;
            std::int64_t record = 0;

            template <class Self = CharaRecord>
            static constexpr auto Fields() {
                return std::tuple{Json::Field("rank", &Self::rank),
                                  Json::Field("charaCardId", &Self::charaCardId),
                                  Json::Field("charaCardNameMsgId", &Self::charaCardNameMsgId),
                                  Json::Field("record", &Self::record)};
            }
        };

        std::string titleMsgId;
        std::string recordFormatMsgId;
        std::optional<std::vector<EachCharaData::CharaRecord>> charaRecordList;

        template <class Self = EachCharaData>
        static constexpr auto Fields() {
            return std::tuple{Json::Field("titleMsgId", &Self::titleMsgId),
                              Json::Field("recordFormatMsgId", &Self::recordFormatMsgId),
                              Json::Field("charaRecordList", &Self::charaRecordList)};
        }
    };

    std::optional<ProfileData> profileData;
    std::optional<SupportCharaData> supportCharaData;
    std::optional<PlayData> playData;
    std::optional<Data::PlayDataDeck> highScoreDeckData;
    // Both this list and the charaRecordList inside its elements are optional, so a walk down to
    // the rows needs a presence test at each level.
    std::optional<std::vector<EachCharaData>> charaDataList;
    // Sits outside the optional sections, so it can be read when they are all unset. Its default
    // is 0, so 0 can't show whether a value was supplied.
    std::int32_t supportRewardQty = 0;

    template <class Self = ProfileInfoResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("profileData", &Self::profileData),
                          Json::Field("supportCharaData", &Self::supportCharaData),
                          Json::Field("playData", &Self::playData),
                          Json::Field("highScoreDeckData", &Self::highScoreDeckData),
                          Json::Field("charaDataList", &Self::charaDataList),
                          Json::Field("supportRewardQty", &Self::supportRewardQty)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
