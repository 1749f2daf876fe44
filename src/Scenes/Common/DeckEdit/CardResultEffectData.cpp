#include "Scenes/Common/DeckEdit/CardResultEffectData.h"

#include "Scenes/Common/Utility/MessageText.h"

namespace Zavel::Scenes::Common::DeckEdit {

CardResultEffectData CardResultEffectData::CreateAsUnlock(
    const ExpGaugeData& beforeGauge, const ExpGaugeData& afterGauge,
    const Icon::BeforeAfterTextData& beforeAfter) {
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
