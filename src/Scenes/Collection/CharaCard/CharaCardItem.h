#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace Zavel::Common::Network::Http::Protocol::Data {
struct CharaCardDetailData;
struct CharaCollectionData;
}  // namespace Zavel::Common::Network::Http::Protocol::Data
namespace Zavel::Common::Utility {
class LoadChecker;
}

namespace Zavel::Scenes::Collection::CharaCard {

// One character collection in the chara-card menu's carousel: the card on show, or the
// unowned silhouette when the player owns nothing of it, and the NEW badge.
class CharaCardItem : public engine::Component {
public:
    using CardData = Zavel::Common::Network::Http::Protocol::Data::CharaCardDetailData;
    using CollectionData = Zavel::Common::Network::Http::Protocol::Data::CharaCollectionData;

    // Both must outlive the item's use of them; the card may be null.
    void SetCharaCard(const CollectionData& collection, const CardData* card,
                      Zavel::Common::Utility::LoadChecker* checker);

    const CollectionData* Collection() const { return collectionData; }
    const CardData* DisplayCardData() const { return displayCardData; }

    engine::Ref<engine::SceneObject> unownedImage;
    engine::Ref<engine::SceneObject> cardShadowImage;
    engine::Ref<engine::SceneObject> charaCardButton;
    engine::Ref<engine::Image> charaCardImage;
    engine::Ref<engine::SceneObject> newImage;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    const CollectionData* collectionData = nullptr;
    const CardData* displayCardData = nullptr;
};

}  // namespace Zavel::Scenes::Collection::CharaCard
