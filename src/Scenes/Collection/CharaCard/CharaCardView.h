#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace Zavel::Common::Network::Http::Protocol::Data {
struct CharaCardDetailData;
}

namespace Zavel::Scenes::Collection::CharaCard {

class UsePointGauge;

// One of the collection view's three card views: an owned card's picture (with its use points
// in the centre, under a veil at the sides), a silhouette for a card not owned, or nothing
// past either end of the collection.
class CharaCardView : public engine::Component {
public:
    using CardData = Zavel::Common::Network::Http::Protocol::Data::CharaCardDetailData;

    // The card may be null; it must outlive the view's use of it.
    void SetCharaCard(const CardData* card, bool isCenter);

    const CardData* DisplayCardData() const { return displayCardData; }

    engine::Ref<engine::SceneObject> cardGroup;
    engine::Ref<engine::Image> cardImage;
    engine::Ref<engine::SceneObject> unownedImage;
    engine::Ref<engine::SceneObject> sideFadeImage;
    engine::Ref<UsePointGauge> usePointGauge;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    const CardData* displayCardData = nullptr;
};

}  // namespace Zavel::Scenes::Collection::CharaCard
