/*
 * Implements the rules by which a player's user data changes: tutorial bits, payments, rewards and
 * heart regeneration. The methods work on the fields in memory alone; storing them is left to the
 * caller. Hearts are counted lazily from the time passed since the last count, so no timer runs
 * per player.
 */
#include "tools/localserver/player.h"

#include <algorithm>
#include <limits>

#include "src/Common/Json/EnumNames.h"
#include "tools/localserver/json_fields.h"

namespace localserver {
Json::JsonObject Player::UserDataJson() const {
    Json::JsonObject values;
    Put(values, "Tutorial", Words(tutorialFlags));
    Put(values, "TutorialSituation", Words(tutorialSituationFlags));

    Json::JsonObject data;
    Put(data, "userNo", Integer(userNo));
    Put(data, "customerId", Text(customerId));
    Put(data, "nickName", Text(nickName));
    Put(data, "level", Integer(level));
    Put(data, "startExp", Integer(startExp));
    Put(data, "nowExp", Integer(nowExp));
    Put(data, "endExp", Integer(endExp));
    Put(data, "freeFuboCoin", Integer(freeFuboCoin));
    Put(data, "paidFuboCoin", Integer(paidFuboCoin));
    Put(data, "freeFuboGem", Integer(freeFuboGem));
    Put(data, "paidFuboGem", Integer(paidFuboGem));
    Put(data, "maxFuboCoin", Integer(maxFuboCoin));
    Put(data, "heart", Integer(heart));
    Put(data, "heartMax", Integer(heartMax));
    Put(data, "heartRemainingTime", Integer(heartRemainingTime));
    Put(data, "heartIntervalTime", Integer(heartIntervalTime));
    Put(data, "userValues", Object(std::move(values)));
    Put(data, "currentIntroductionProgress",
        Text(std::string(Zavel::Common::Json::EnumToName(introductionProgress).value_or(""))));
    return data;
}

// Flags are packed 64 to a word, and the list grows with zero words as needed: index 70 sets bit 6
// of word 1. The index must not be negative.
void Player::SetTutorialFlag(int index) {
    const auto word = static_cast<std::size_t>(index / 64);
    if (tutorialFlags.size() <= word) {
        tutorialFlags.resize(word + 1, 0);
    }
    tutorialFlags[word] |= static_cast<std::int64_t>(std::uint64_t{1} << (index % 64));
}

namespace {

// Takes `price` from the free part first; false, and nothing taken, when short.
bool Pay(std::int64_t price, std::int64_t& freePart, std::int64_t& paidPart) {
    // A negative price counts as 0, so a payment can't add to the wallet.
    price = std::max<std::int64_t>(price, 0);
    if (freePart + paidPart < price) {
        return false;
    }
    // With 100 free and 50 paid, a price of 120 takes all 100 free and 20 paid, leaving 0 and 30.
    const std::int64_t fromFree = std::min(freePart, price);
    freePart -= fromFree;
    paidPart -= price - fromFree;
    return true;
}

}  // namespace

bool Player::PayGems(std::int64_t price) {
    return Pay(price, freeFuboGem, paidFuboGem);
}

bool Player::PayCoins(std::int64_t price) {
    return Pay(price, freeFuboCoin, paidFuboCoin);
}

void Player::Credit(std::string_view itemType, std::int64_t qty) {
    qty = std::max<std::int64_t>(qty, 0);
    if (itemType == "gem") {
        freeFuboGem += qty;
    } else if (itemType == "coin") {
        freeFuboCoin = std::min(freeFuboCoin + qty, maxFuboCoin);
    } else if (itemType == "heart") {
        // A reward may lift hearts above heartMax; only the field's own range caps them.
        // Regeneration then adds none until they drop below the maximum.
        heart = static_cast<std::int32_t>(
            std::min<std::int64_t>(heart + qty, std::numeric_limits<std::int32_t>::max()));
    }
}

void Player::RegenerateHeart(std::int64_t nowMilliseconds) {
    const std::int64_t elapsed = nowMilliseconds - heartCountedAt;
    if (elapsed <= 0) {
        return;
    }
    // Moved on even when hearts are full, so time spent at the maximum isn't paid out as hearts
    // later.
    heartCountedAt = nowMilliseconds;
    if (heart >= heartMax || heartIntervalTime <= 0) {
        heartRemainingTime = 0;
        return;
    }
    // A countdown not started (0) begins now with a full interval.
    std::int64_t remaining =
        (heartRemainingTime > 0 ? heartRemainingTime : heartIntervalTime) - elapsed;
    if (remaining <= 0) {
        // The 1 is the heart whose countdown ran out, the quotient the full intervals after it.
        // With 100 left, an interval of 300 and 750 elapsed, remaining is -650: 3 hearts are
        // regained and 250 is left to the next.
        const std::int64_t regained = 1 + (-remaining) / heartIntervalTime;
        const std::int64_t missing = heartMax - heart;
        if (regained >= missing) {
            heart = heartMax;
            heartRemainingTime = 0;
            return;
        }
        heart += static_cast<std::int32_t>(regained);
        remaining += regained * heartIntervalTime;
    }
    heartRemainingTime = remaining;
}

}  // namespace localserver
