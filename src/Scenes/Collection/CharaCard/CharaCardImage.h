#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace Zavel::Common::Network::Http::Protocol::Data {
struct CharaCardDetailData;
}

namespace Zavel::Scenes::Collection::CharaCard {

class CharaCardNameFrame;
class UsePointGauge;

// The large picture of the card on show, with the character's name on the side the card's
// cover leaves free and the card's use points.
class CharaCardImage : public engine::Component {
public:
    using CardData = Zavel::Common::Network::Http::Protocol::Data::CharaCardDetailData;

    // Null or a card not owned leaves the picture and both name frames empty: a card not
    // owned is never shown by its picture. The card must outlive the picture's use of it.
    void SetupCharaCard(const CardData* card, float fadeDuration);
    const CardData* DisplayCardData() const { return displayCardData; }

    engine::Ref<engine::Image> charaCardImage;
    engine::Ref<CharaCardNameFrame> charaNameFrameL;
    engine::Ref<CharaCardNameFrame> charaNameFrameR;
    engine::Ref<UsePointGauge> usePointGauge;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    const CardData* displayCardData = nullptr;
};

}  // namespace Zavel::Scenes::Collection::CharaCard
