#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "Common/Network/Http/Protocol/Data/StageData.h"
#include "Common/Utility/CryptoInt.h"

namespace Zavel::Scenes::Common::PuzzleChallenge {

// The progress of a stage's challenges: from a play's running totals, or from none, with the
// sums the server keeps for cumulative challenges. The play recalculates every frame into one
// ProgressData, so a recalculation reuses its entries and makes none once the list is long
// enough.
class PuzzleChallengeCalculator {
public:
    using StageData = ::Zavel::Common::Network::Http::Protocol::Data::StageData;
    using StageChallengeData = StageData::StageChallengeData;
    // Masked counts by key, read in place from the play record.
    using CountEntries =
        std::span<const std::pair<std::int32_t, ::Zavel::Common::Utility::CryptoInt>>;

    struct ProgressValue {
        std::int64_t NowValue = 0;
        std::int64_t MaxValue = 0;
    };

    struct ProgressData {
        struct Data {
            // Unclamped: a value past the target gives more than 100.
            std::int32_t Percentage = 0;
            std::int64_t NowValue = 0;
            std::int64_t MaxValue = 0;
        };
        std::optional<Data> clearChallengeData;
        // One per star challenge, in list order.
        std::vector<Data> starChallengeDataList;
    };

    struct ProgressAddData {
        std::int64_t Score = 0;
        std::int64_t TotalEraseSize = 0;
        std::int32_t SkillUseCount = 0;
        std::int32_t FeverCount = 0;
        std::int32_t MaxComboCount = 0;
        std::int32_t Coin = 0;
        std::int32_t Exp = 0;
        CountEntries DeleteSizeDictionary;
        CountEntries ChainCountDictionary;
        std::int64_t BossGauge = 0;
        CountEntries MidBossDeleteSizeDictionary;
    };

    // addData null: no play, only the server-kept sums count.
    static ProgressData CalculateProgressData(const StageData& stageData,
                                              const ProgressAddData* addData);
    static void CalculateProgressData(ProgressData& result, const StageData& stageData,
                                      const ProgressAddData* addData);
    // One challenge; a cumulative one also leaves its target in sumChallengeMaxValue. A
    // condition text that does not read gives a target no play reaches.
    static void GetProgressValue(ProgressValue& progressValue, std::int64_t& sumChallengeMaxValue,
                                 const StageChallengeData& challengeData,
                                 const ProgressAddData* addData);
    // Throws std::invalid_argument for a stage type that is neither cumulative nor ordinary.
    static bool IsSumChallengeStage(const StageData& stageData);
};

}  // namespace Zavel::Scenes::Common::PuzzleChallenge
