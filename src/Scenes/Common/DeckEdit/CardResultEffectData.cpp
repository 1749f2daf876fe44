/*
 * Builds the record that the result popup displays from the gauges before and after a growth. The
 * level and rank factories differ only in the result type and gauge they pass to a shared helper,
 * which decides whether the growth counts as a rise. The unlock factory fills the record directly.
 */
#include "Scenes/Common/DeckEdit/CardResultEffectData.h"

#include "Scenes/Common/Utility/MessageText.h"

namespace Zavel::Scenes::Common::DeckEdit {

namespace {

CardResultEffectData CreateAsGrowth(ResultType type, GaugeType gauge,
                                    const CardResultEffectData::ExpGaugeData& beforeGauge,
                                    const CardResultEffectData::ExpGaugeData& afterGauge,
                                    const char* displayTargetTextId,
                                    const Icon::BeforeAfterTextData& beforeAfter,
                                    const CardResultEffectData::ExtraTextData& extraData,
                                    const std::string& voiceCharaCardId) {
    // The braces fill the struct by position, so this order must follow its member order. With
    // LevelUp passed in, a gauge going from level 10 to 12 keeps LevelUp, while one that stays at
    // 10 becomes ExpUp.
    return CardResultEffectData{afterGauge.Level > beforeGauge.Level ? type : ResultType::ExpUp,
                                gauge,
                                beforeGauge.Clone(),
                                afterGauge.Clone(),
                                Utility::MessageText(displayTargetTextId),
                                beforeAfter,
                                extraData,
                                voiceCharaCardId};
}

}  // namespace

CardResultEffectData CardResultEffectData::CreateAsLevel(
    const ExpGaugeData& beforeGauge, const ExpGaugeData& afterGauge,
    const char* displayTargetTextId, const Icon::BeforeAfterTextData& beforeAfter,
    const ExtraTextData& extraData, const std::string& voiceCharaCardId) {
    return CreateAsGrowth(ResultType::LevelUp, GaugeType::Level, beforeGauge, afterGauge,
                          displayTargetTextId, beforeAfter, extraData, voiceCharaCardId);
}

CardResultEffectData CardResultEffectData::CreateAsRank(
    const ExpGaugeData& beforeGauge, const ExpGaugeData& afterGauge,
    const char* displayTargetTextId, const Icon::BeforeAfterTextData& beforeAfter,
    const ExtraTextData& extraData, const std::string& voiceCharaCardId) {
    // The helper compares the Level field for ranks too, so the rank gauges must carry the rank
    // there.
    return CreateAsGrowth(ResultType::RankUp, GaugeType::Rank, beforeGauge, afterGauge,
                          displayTargetTextId, beforeAfter, extraData, voiceCharaCardId);
}

CardResultEffectData CardResultEffectData::CreateAsUnlock(
    const ExpGaugeData& beforeGauge, const ExpGaugeData& afterGauge,
    const Icon::BeforeAfterTextData& beforeAfter) {
    // Levels aren't compared here, so equal levels still give Unlock. The nullopt makes the popup
    // hide its extra area, and the empty card ID makes it skip the voice.
    return CardResultEffectData{ResultType::Unlock,
                                GaugeType::Level,
                                beforeGauge.Clone(),
                                afterGauge.Clone(),
                                Utility::MessageText("G_common_fixed_text_characard_limitLevel"),
                                beforeAfter,
                                std::nullopt,
                                {}};
}

}  // namespace Zavel::Scenes::Common::DeckEdit
