#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/crypto/bytes.h"
#include "src/Common/Json/JsonValue.h"
#include "src/Common/Network/Http/Protocol/Data/IntroductionProgress.h"

namespace localserver {

using Zavel::Common::Network::Http::Protocol::Data::IntroductionProgress;

// One registered player as a call sees it; kept in the players database between calls.
struct Player {
    std::string deviceId;
    std::string token;  // the session token last issued; empty before the first
    std::int32_t userNo = 0;
    std::string customerId;
    std::string nickName;
    std::int32_t level = 1;
    std::int64_t startExp = 0;
    std::int64_t nowExp = 0;
    std::int64_t endExp = 0;
    std::int64_t freeFuboCoin = 0;
    std::int64_t paidFuboCoin = 0;
    std::int64_t freeFuboGem = 0;
    std::int64_t paidFuboGem = 0;
    std::int64_t maxFuboCoin = 0;
    std::int32_t heart = 0;
    std::int32_t heartMax = 0;
    std::int64_t heartRemainingTime = 0;
    std::int64_t heartIntervalTime = 0;
    // The server clock (Unix milliseconds) at which heartRemainingTime was counted.
    std::int64_t heartCountedAt = 0;
    std::vector<std::int64_t> tutorialFlags;           // UserValuesType Tutorial
    std::vector<std::int64_t> tutorialSituationFlags;  // UserValuesType TutorialSituation
    IntroductionProgress introductionProgress = IntroductionProgress::initialized;
    std::int64_t puzzleResultScore = 0;
    std::int64_t agreedLicenseVersion = 0;  // 0: never agreed
    Zavel::Common::Json::JsonObject badgeMap;
    // What the player owns and plays beyond the user data (decks, cards, props, stages
    // cleared, open plays): one key per kind, kept by the handlers of that feature.
    Zavel::Common::Json::JsonObject belongings;

    // Take-over: the id and a salted PBKDF2 digest of the password, never the password.
    std::string migrationId;
    engine::Bytes migrationSalt;
    engine::Bytes migrationDigest;
    int migrationFailures = 0;

    // The highest retry key of the player's calls, told back so a restarted client counts on.
    std::int64_t highestRetryKey = 0;

    // The common part's user data record: every key, as the server holds it.
    Zavel::Common::Json::JsonObject UserDataJson() const;
    void SetTutorialFlag(int index);
    // Counts the hearts regained since heartCountedAt, one per interval up to heartMax; at
    // the maximum nothing counts down. Never takes hearts away or moves the clock back.
    void RegenerateHeart(std::int64_t nowMilliseconds);
    // Takes `price` from the gems, free ones first; false, and nothing taken, when short.
    bool PayGems(std::int64_t price);
    // The same for coins.
    bool PayCoins(std::int64_t price);
    // Gives a reward item of `itemType` "gem", "coin" (up to the wallet's maximum) or
    // "heart"; other kinds are not held in the user data and change nothing here.
    void Credit(std::string_view itemType, std::int64_t qty);
};

}  // namespace localserver
