/*
 * Holds the player's record and works out stamina when it is read. Update copies the values that
 * are present, and a new remaining time also restarts the stamp from which elapsed time is
 * counted. Stamina and StaminaRemainingTime first run RegenerateStamina, so these two getters
 * change the object and are not const.
 */
#include "Common/User/Data/UserData.h"

#include <cmath>

#include "engine/core/clock.h"

namespace Zavel::Common::User::Data {
namespace {

// The real-time clock (not scaled game time) in whole milliseconds.
std::int64_t NowMilliseconds() {
    // Rounding down the clock itself, not the differences, lets successive differences add up
    // exactly: 1.0004 s, 1.0009 s and 1.0011 s read as 1000, 1000 and 1001.
    return static_cast<std::int64_t>(
        std::floor(engine::Clock::Current().MonotonicSeconds() * 1000.0));
}

template <class T>
void Take(T& field, const std::optional<T>& value) {
    // Presence decides, not the value: a zero or an empty string that was sent still overwrites
    // the field.
    if (value) {
        field = *value;
    }
}

}  // namespace

UserData::UserData() : staminaRemainingTimeUpdateTime(NowMilliseconds()) {}

void UserData::Update(std::optional<std::int32_t> userNo,
                      const std::optional<std::string>& customerId,
                      const std::optional<std::string>& nickName, std::optional<std::int32_t> level,
                      std::optional<std::int64_t> startExp, std::optional<std::int64_t> nowExp,
                      std::optional<std::int64_t> endExp, std::optional<std::int64_t> freeCoin,
                      std::optional<std::int64_t> paidCoin, std::optional<std::int64_t> freeGem,
                      std::optional<std::int64_t> paidGem, std::optional<std::int64_t> maxFuboCoin,
                      std::optional<std::int32_t> stamina, std::optional<std::int32_t> staminaMax,
                      std::optional<std::int64_t> staminaRemainingTime,
                      std::optional<std::int64_t> staminaIntervalTime,
                      const std::optional<UserValues>& userValues,
                      IntroductionProgress currentIntroductionProgress) {
    Take(this->userNo, userNo);
    Take(this->customerId, customerId);
    Take(this->nickName, nickName);
    Take(this->level, level);
    Take(this->startExp, startExp);
    Take(this->nowExp, nowExp);
    Take(this->endExp, endExp);
    Take(this->freeFuboCoin, freeCoin);
    Take(this->paidFuboCoin, paidCoin);
    Take(this->freeFuboGem, freeGem);
    Take(this->paidFuboGem, paidGem);
    Take(this->maxFuboCoin, maxFuboCoin);
    Take(this->stamina, stamina);
    Take(this->staminaMax, staminaMax);
    // The remaining time and its stamp must change together. With the old stamp, time that passed
    // before this answer would be subtracted from the fresh value.
    if (staminaRemainingTime) {
        this->staminaRemainingTime = *staminaRemainingTime;
        staminaRemainingTimeUpdateTime = NowMilliseconds();
    }
    Take(this->staminaIntervalTime, staminaIntervalTime);
    if (userValues) {
        using Network::Http::Protocol::Data::UserValuesType;
        // A list that is found replaces the old one whole; a type missing from the map keeps its
        // earlier list.
        if (const auto* advised = userValues->Find(UserValuesType::Tutorial)) {
            tutorialAdvicedBitFlags = *advised;
        }
        if (const auto* situation = userValues->Find(UserValuesType::TutorialSituation)) {
            tutorialSituationBitFlags = *situation;
        }
    }
    this->currentIntroductionProgress = currentIntroductionProgress;
}

std::int32_t UserData::Stamina() {
    RegenerateStamina();
    return stamina;
}

std::int64_t UserData::StaminaRemainingTime() {
    RegenerateStamina();
    return staminaRemainingTime;
}

bool UserData::IsInitializeDownloaded() const {
    // Compares the numeric values, so the enumerators must stay in order of progress.
    return static_cast<int>(currentIntroductionProgress) >=
           static_cast<int>(IntroductionProgress::download_finished);
}

void UserData::RegenerateStamina() {
    const std::int64_t now = NowMilliseconds();
    const std::int64_t elapsed = now - staminaRemainingTimeUpdateTime;
    // A second read within the same millisecond has nothing to credit.
    if (elapsed <= 0) {
        return;
    }
    staminaRemainingTime -= elapsed;
    // With 1000 ms remaining, an interval of 5000, stamina 3 of 10 and 12000 ms elapsed, the
    // balance goes from -11000 to -6000, -1000 and 4000, which makes stamina 6. At the maximum the
    // loop stops and leaves the balance at or below zero. An interval of zero must not enter it,
    // since the balance would not rise and stamina would jump to the maximum.
    while (staminaRemainingTime <= 0 && stamina < staminaMax && staminaIntervalTime > 0) {
        staminaRemainingTime += staminaIntervalTime;
        ++stamina;
    }
    // Exactly the milliseconds credited: the stamp never runs ahead of them.
    staminaRemainingTimeUpdateTime = now;
}

}  // namespace Zavel::Common::User::Data
