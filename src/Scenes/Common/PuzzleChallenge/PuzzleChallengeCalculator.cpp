/*
 * Turns the challenges of a stage into a current value, a target and a percentage.
 * CalculateProgressData walks the list in order and hands the entries to GetProgressValue, which
 * parses the target, picks the matching total from the play's record and, for cumulative kinds,
 * adds the sum kept by the server. A cumulative target is carried forward as the starting point of
 * the challenges after it, so the order of the list affects the percentages. Unreadable condition
 * text or an absent master ends in a huge target instead of an error. IsSumChallengeStage stands
 * apart and classifies the stage type.
 */
#include "Scenes/Common/PuzzleChallenge/PuzzleChallengeCalculator.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Common/Json/EnumNames.h"
#include "Scenes/Game/WrapMath.h"

namespace Zavel::Scenes::Common::PuzzleChallenge {

namespace {

using ::Zavel::Common::Master::Data::StageChallengeMaster;
using ::Zavel::Common::Master::Data::StageMaster;
using ::Zavel::Scenes::Game::WrapMath::Add32;
using ::Zavel::Scenes::Game::WrapMath::Add64;
using ::Zavel::Scenes::Game::WrapMath::Mul32;
using ::Zavel::Scenes::Game::WrapMath::Mul64;
using Condition = StageChallengeMaster::ConditionType;
using AddData = PuzzleChallengeCalculator::ProgressAddData;
using CountEntries = PuzzleChallengeCalculator::CountEntries;

// A target that does not read is one no play reaches, so a broken challenge is never met.
constexpr std::int64_t Unreachable = std::numeric_limits<std::int64_t>::max();

template <class T>
std::optional<T> readNumber(std::string_view text) {
    // from_chars takes no leading spaces and no plus sign, and the end check demands that the
    // whole text is used. So "12" reads, while "12a", an empty text and a number too large for T
    // give nullopt.
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Fields are counted from 0 and not trimmed: "4,10" gives "4" for 0, "10" for 1 and an empty view
// for 2, which readNumber then rejects. The result points into the caller's text, so that text has
// to outlive it.
std::string_view field(std::string_view text, int index) {
    for (int i = 0; i < index; ++i) {
        const auto comma = text.find(',');
        if (comma == std::string_view::npos) {
            return {};
        }
        text.remove_prefix(comma + 1);
    }
    return text.substr(0, text.find(','));
}

std::int64_t target(std::string_view text) {
    return readNumber<std::int64_t>(text).value_or(Unreachable);
}

// The counts of the keys the test accepts, summed in 64 bits.
template <class Accept>
std::int64_t sumCounts(CountEntries entries, Accept accept) {
    std::int64_t sum = 0;
    for (const auto& [key, count] : entries) {
        if (accept(key)) {
            sum = Add64(sum, count.Value());
        }
    }
    return sum;
}

// The minimum (or exact) key of the first field; a key that does not read counts nothing.
template <class Accept>
std::int64_t countByKey(const AddData* addData, CountEntries AddData::*entries,
                        std::string_view text, Accept accept) {
    // The key comes from the condition text, the counts from whichever dictionary the member
    // pointer names. The null test on addData has to stay ahead of the dereference below.
    const auto key = readNumber<std::int32_t>(field(text, 0));
    if (!addData || !key) {
        return 0;
    }
    return sumCounts(addData->*entries, [&](std::int32_t k) { return accept(k, *key); });
}

// These kinds build up over several plays: GetProgressValue adds the stored sum to them and passes
// their target on to the next challenge. A kind left out here counts the current play alone.
bool isCumulative(Condition condition) {
    switch (condition) {
        case Condition::erase_total_size_sum:
        case Condition::erase_size_sum:
        case Condition::erase_count_sum:
        case Condition::skil_sum:
        case Condition::fever_sum:
        case Condition::exp_sum:
            return true;
        default:
            return false;
    }
}

const auto atOrAbove = [](std::int32_t key, std::int32_t minimum) { return key >= minimum; };
const auto exactly = [](std::int32_t key, std::int32_t wanted) { return key == wanted; };

}  // namespace

PuzzleChallengeCalculator::ProgressData PuzzleChallengeCalculator::CalculateProgressData(
    const StageData& stageData, const ProgressAddData* addData) {
    // Starts from an empty result, so the star list is allocated anew; the overload below is the
    // one that can reuse entries.
    ProgressData result;
    CalculateProgressData(result, stageData, addData);
    return result;
}

// Entries are overwritten in place and none are removed, so a reused result has to go with the
// same challenge list as before.
void PuzzleChallengeCalculator::CalculateProgressData(ProgressData& result,
                                                      const StageData& stageData,
                                                      const ProgressAddData* addData) {
    if (!stageData.challengeList) {
        return;
    }
    ProgressValue value;
    std::int64_t prev = 0;
    std::size_t starIndex = 0;
    for (const StageChallengeData& challenge : *stageData.challengeList) {
        // Copied before the call because GetProgressValue may replace prev with this challenge's
        // own target.
        const std::int64_t before = prev;
        GetProgressValue(value, prev, challenge, addData);
        // The percentage covers the stretch from the previous cumulative target to this one. With
        // targets 100 and 300 and a value of 150, the second challenge has a span of 200 and 50
        // done, which gives 25.
        const std::int64_t span = Add64(value.MaxValue, -before);
        std::int32_t percentage = 0;
        // A target at or below the starting point leaves 0 percent, which also keeps the division
        // away from zero.
        if (span > 0) {
            // A value still short of the starting point counts as nothing done: 40 against a start
            // of 100 gives 0, not -60.
            const std::int64_t done = std::max<std::int64_t>(0, Add64(value.NowValue, -before));
            // Integer division drops the fraction, so 199 of 200 gives 99, and 100 appears no
            // earlier than the target itself.
            percentage = static_cast<std::int32_t>(Mul64(done, 100) / span);
        }
        const ProgressData::Data data{percentage, value.NowValue, value.MaxValue};
        if (!challenge.stageChallengeMaster) {
            continue;
        }
        switch (challenge.stageChallengeMaster->challengeType) {
            case StageChallengeMaster::ChallengeType::clear:
                result.clearChallengeData = data;
                break;
            case StageChallengeMaster::ChallengeType::star:
                // Grows the list when this star has no entry yet; on later calls with the same
                // result the entry exists and is assigned over.
                if (result.starChallengeDataList.size() <= starIndex) {
                    result.starChallengeDataList.emplace_back();
                }
                result.starChallengeDataList[starIndex++] = data;
                break;
        }
    }
}

void PuzzleChallengeCalculator::GetProgressValue(ProgressValue& progressValue,
                                                 std::int64_t& sumChallengeMaxValue,
                                                 const StageChallengeData& challengeData,
                                                 const ProgressAddData* addData) {
    // The caller passes the same ProgressValue for the whole list, so it is reset first; an entry
    // without a master then keeps 0 of Unreachable and leaves the carried target alone.
    progressValue = {0, Unreachable};
    if (!challengeData.stageChallengeMaster) {
        return;
    }
    const StageChallengeMaster& master = *challengeData.stageChallengeMaster;
    const std::string_view text = master.conditionData;
    const Condition condition = master.conditionType;
    // Reads one total of the play, widened to 64 bits, or 0 when there is no play. The member
    // pointer lets it serve the 32-bit and 64-bit fields alike.
    const auto total = [&](auto AddData::*member) -> std::int64_t {
        return addData ? static_cast<std::int64_t>(addData->*member) : 0;
    };
    std::int64_t now = 0;
    // Reads the entire text as one number. A two-field text such as "4,10" fails here and gives
    // Unreachable, which is why the two-field cases below set max again from field 1.
    std::int64_t max = target(text);
    switch (condition) {
        case Condition::score:
            now = total(&AddData::Score);
            break;
        case Condition::erase_total_size:
        case Condition::erase_total_size_sum:
            now = total(&AddData::TotalEraseSize);
            break;
        case Condition::erase_size:
        case Condition::erase_size_sum:
            // With "4,10" and counts of 2 for size 3, 3 for size 4 and 5 for size 6, sizes from 4
            // up count, so now is 8 against a target of 10. The exact kind below would give 3.
            now = countByKey(addData, &AddData::DeleteSizeDictionary, text, atOrAbove);
            max = target(field(text, 1));
            break;
        case Condition::erase_size_exactly:
            now = countByKey(addData, &AddData::DeleteSizeDictionary, text, exactly);
            max = target(field(text, 1));
            break;
        case Condition::erase_size_total_exactly:
            // The blocks erased in lists of exactly the first field's size.
            if (const auto size = readNumber<std::int32_t>(field(text, 0)); addData && size) {
                // Count times size: 3 lists of exactly 4 blocks give 12. The test on size above
                // comes first, so the optional is read only when it holds a number.
                now = Mul64(sumCounts(addData->DeleteSizeDictionary,
                                      [&](std::int32_t key) { return key == *size; }),
                            *size);
            }
            max = target(field(text, 1));
            break;
        // Counts the erased lists whatever their size, so the keys are ignored and the text holds
        // just the target.
        case Condition::erase_count_sum:
            now = addData
                      ? sumCounts(addData->DeleteSizeDictionary, [](std::int32_t) { return true; })
                      : 0;
            break;
        case Condition::skill:
        case Condition::skil_sum:
            now = total(&AddData::SkillUseCount);
            break;
        case Condition::skill_dont_use:
            // Met (1 of 1) while the play has used no skill; no play has not met it.
            now = addData && addData->SkillUseCount == 0 ? 1 : 0;
            max = 1;
            break;
        case Condition::fever:
        case Condition::fever_sum:
            now = total(&AddData::FeverCount);
            break;
        case Condition::coin:
        case Condition::coin_total_exactly:
            now = total(&AddData::Coin);
            break;
        case Condition::exp_sum:
            now = total(&AddData::Exp);
            break;
        case Condition::chain_count:
        case Condition::chain_count_exactly: {
            // Counted in 32 bits, as the server counts them.
            std::int32_t sum = 0;
            const auto minimum = readNumber<std::int32_t>(field(text, 0));
            if (addData && minimum) {
                for (const auto& [key, count] : addData->ChainCountDictionary) {
                    // The two chain kinds share the loop and differ in this test: a minimum of 5
                    // takes chains of 5 and more for chain_count, and chains of exactly 5 for
                    // chain_count_exactly.
                    if (condition == Condition::chain_count ? key >= *minimum : key == *minimum) {
                        sum = Add32(sum, count.Value());
                    }
                }
            }
            now = sum;
            max = target(field(text, 1));
            break;
        }
        case Condition::combo:
            now = total(&AddData::MaxComboCount);
            break;
        case Condition::mid_boss: {
            std::int32_t sum = 0;
            if (addData) {
                for (const auto& [key, count] : addData->MidBossDeleteSizeDictionary) {
                    // Adds up blocks, not lists: 3 lists of size 4 and 2 of size 5 give 12 + 10 =
                    // 22.
                    sum = Add32(sum, Mul32(key, count.Value()));
                }
            }
            now = sum;
            // The target is in the mid-boss master's own condition text, not the challenge's;
            // without that master the challenge can't be met.
            max = challengeData.midBossMaster ? target(challengeData.midBossMaster->conditionData)
                                              : Unreachable;
            break;
        }
        case Condition::boss:
            now = total(&AddData::BossGauge);
            // The boss's hp is the target, so the gauge value reaches 100 percent when it equals
            // the hp.
            max = challengeData.bossMaster ? challengeData.bossMaster->hp : Unreachable;
            break;
        // A kind with no case here stays at 0 of Unreachable, even if its text holds a readable
        // number.
        default:
            max = Unreachable;
            break;
    }
    progressValue.NowValue = now;
    progressValue.MaxValue = max;
    if (isCumulative(condition)) {
        if (!challengeData.challengeConditionDataValue.empty()) {
            // A stored "120" and 30 from this play give 150; with no play the stored sum stands
            // alone. A stored text that does not read adds 0, so the current play still counts.
            progressValue.NowValue = Add64(
                progressValue.NowValue,
                readNumber<std::int64_t>(challengeData.challengeConditionDataValue).value_or(0));
        }
        // Hands the target to the caller as the starting point for what follows. Other kinds leave
        // the carried value untouched.
        sumChallengeMaxValue = progressValue.MaxValue;
    }
}

bool PuzzleChallengeCalculator::IsSumChallengeStage(const StageData& stageData) {
    // A stage without a master is treated as normal, so the answer is false and nothing is thrown.
    const StageMaster::StageType type =
        stageData.stageMaster ? stageData.stageMaster->stageType : StageMaster::StageType::normal;
    switch (type) {
        case StageMaster::StageType::scene_l:
        case StageMaster::StageType::scene_m:
        case StageMaster::StageType::scene_s:
        case StageMaster::StageType::mid_boss:
        case StageMaster::StageType::boss_scene:
        case StageMaster::StageType::secret_normal:
        case StageMaster::StageType::secret_scene:
            return true;
        case StageMaster::StageType::normal:
        case StageMaster::StageType::movie:
        case StageMaster::StageType::boss_normal:
            return false;
        default:
            break;
    }
    // The message carries the enum's name if it has one, otherwise its number, so that an
    // unexpected value can still be identified.
    const auto name = ::Zavel::Common::Json::EnumToName(type);
    throw std::invalid_argument(
        "unknown stage type = " +
        (name ? std::string(*name) : std::to_string(static_cast<int>(type))));
}

}  // namespace Zavel::Scenes::Common::PuzzleChallenge
