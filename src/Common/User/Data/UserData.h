#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Common/Json/OrderedMap.h"
#include "Common/Network/Http/Protocol/Data/IntroductionProgress.h"
#include "Common/Network/Http/Protocol/Data/UserValuesType.h"

namespace Zavel::Common::User::Data {

// The signed-in player's record, written only from answers. Stamina has no
// timer: reading it credits the real time that passed since the last update.
class UserData {
public:
    using IntroductionProgress = Network::Http::Protocol::Data::IntroductionProgress;
    using UserValues =
        Json::OrderedMap<Network::Http::Protocol::Data::UserValuesType, std::vector<std::int64_t>>;

    UserData();

    // Absent values keep what the record held; the progress is always taken.
    void Update(std::optional<std::int32_t> userNo, const std::optional<std::string>& customerId,
                const std::optional<std::string>& nickName, std::optional<std::int32_t> level,
                std::optional<std::int64_t> startExp, std::optional<std::int64_t> nowExp,
                std::optional<std::int64_t> endExp, std::optional<std::int64_t> freeCoin,
                std::optional<std::int64_t> paidCoin, std::optional<std::int64_t> freeGem,
                std::optional<std::int64_t> paidGem, std::optional<std::int64_t> maxFuboCoin,
                std::optional<std::int32_t> stamina, std::optional<std::int32_t> staminaMax,
                std::optional<std::int64_t> staminaRemainingTime,
                std::optional<std::int64_t> staminaIntervalTime,
                const std::optional<UserValues>& userValues,
                IntroductionProgress currentIntroductionProgress);

    std::int32_t UserNo() const { return userNo; }
    const std::string& CustomerId() const { return customerId; }
    const std::string& NickName() const { return nickName; }
    std::int32_t Level() const { return level; }
    std::int64_t StartExp() const { return startExp; }
    std::int64_t NowExp() const { return nowExp; }
    std::int64_t EndExp() const { return endExp; }
    std::int64_t FreeFuboCoin() const { return freeFuboCoin; }
    std::int64_t PaidFuboCoin() const { return paidFuboCoin; }
    std::int64_t FreeFuboGem() const { return freeFuboGem; }
    std::int64_t PaidFuboGem() const { return paidFuboGem; }
    std::int64_t MaxFuboCoin() const { return maxFuboCoin; }
    std::int32_t Stamina();
    std::int32_t StaminaMax() const { return staminaMax; }
    // Milliseconds to the next point; zero or negative while stamina is full.
    std::int64_t StaminaRemainingTime();
    std::int64_t StaminaIntervalTime() const { return staminaIntervalTime; }
    const std::optional<std::vector<std::int64_t>>& TutorialAdvicedBitFlags() const {
        return tutorialAdvicedBitFlags;
    }
    const std::optional<std::vector<std::int64_t>>& TutorialSituationBitFlags() const {
        return tutorialSituationBitFlags;
    }
    IntroductionProgress CurrentIntroductionProgress() const { return currentIntroductionProgress; }

    std::int64_t GetTotalFuboCoin() const { return freeFuboCoin + paidFuboCoin; }
    std::int64_t GetTotalFuboGem() const { return freeFuboGem + paidFuboGem; }
    // Whether assets come from the downloaded bundles rather than the in-build ones.
    bool IsInitializeDownloaded() const;

private:
    void RegenerateStamina();

    std::int32_t userNo = 0;
    std::string customerId;
    std::string nickName;
    std::int32_t level = 0;
    std::int64_t startExp = 0;
    std::int64_t nowExp = 0;
    std::int64_t endExp = 0;
    std::int64_t freeFuboCoin = 0;
    std::int64_t paidFuboCoin = 0;
    std::int64_t freeFuboGem = 0;
    std::int64_t paidFuboGem = 0;
    std::int64_t maxFuboCoin = 0;
    std::int32_t stamina = 0;
    std::int32_t staminaMax = 0;
    std::int64_t staminaRemainingTime = 0;
    std::int64_t staminaIntervalTime = 0;
    // Whole milliseconds of the real-time clock up to which stamina has been
    // credited. Kept whole, so that frequent reads lose no fractions.
    std::int64_t staminaRemainingTimeUpdateTime = 0;
    std::optional<std::vector<std::int64_t>> tutorialAdvicedBitFlags;
    std::optional<std::vector<std::int64_t>> tutorialSituationBitFlags;
    IntroductionProgress currentIntroductionProgress = IntroductionProgress::initialized;
};

}  // namespace Zavel::Common::User::Data
