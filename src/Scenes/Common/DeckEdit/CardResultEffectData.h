#pragma once

#include <optional>
#include <string>

#include "Scenes/Common/Icon/UIBeforeAfterText.h"
#include "Scenes/DeckEdit/ExpGaugeData.h"

namespace Zavel::Scenes::Common::DeckEdit {

enum class ResultType { ExpUp = 0, LevelUp = 1, RankUp = 2, Unlock = 3 };
enum class GaugeType { Level = 0, Rank = 1 };

// What a growth changed, as the result effect shows it.
struct CardResultEffectData {
    using ExpGaugeData = Zavel::Scenes::DeckEdit::ExpGaugeData;

    struct ExtraTextData {
        std::string DisplayText1, DisplayText2, DisplayText3, DisplayText4;
    };

    // A growth by items: a level-up (rank-up) only when the gauge's level rose, else an
    // experience gain; `voiceCharaCardId` empty plays no voice.
    static CardResultEffectData CreateAsLevel(const ExpGaugeData& beforeGauge,
                                              const ExpGaugeData& afterGauge,
                                              const char* displayTargetTextId,
                                              const Icon::BeforeAfterTextData& beforeAfter,
                                              const ExtraTextData& extraData,
                                              const std::string& voiceCharaCardId);
    static CardResultEffectData CreateAsRank(const ExpGaugeData& beforeGauge,
                                             const ExpGaugeData& afterGauge,
                                             const char* displayTargetTextId,
                                             const Icon::BeforeAfterTextData& beforeAfter,
                                             const ExtraTextData& extraData,
                                             const std::string& voiceCharaCardId);
    // A level cap lifted: the level gauge, no extra lines and no voice.
    static CardResultEffectData CreateAsUnlock(const ExpGaugeData& beforeGauge,
                                               const ExpGaugeData& afterGauge,
                                               const Icon::BeforeAfterTextData& beforeAfter);

    ResultType Type;
    GaugeType Gauge;
    ExpGaugeData beforeGauge;
    ExpGaugeData afterGauge;
    std::string DisplayTargetText;
    Icon::BeforeAfterTextData BeforeAfterCardTextData;
    std::optional<ExtraTextData> ExtraData;
    std::string VoiceCharaCardId;
};

}  // namespace Zavel::Scenes::Common::DeckEdit
