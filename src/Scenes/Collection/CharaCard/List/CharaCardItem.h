#pragma once

#include <functional>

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

namespace Zavel::Scenes::Collection::CharaCard::List {

// One card of the card list popup: its picture when owned, else a silhouette, and the NEW mark
// of a card got since its collection was last shown. Only an owned card answers a tap.
class CharaCardItem : public engine::Component {
public:
    using CardData = Zavel::Common::Network::Http::Protocol::Data::CharaCardDetailData;
    using CollectionData = Zavel::Common::Network::Http::Protocol::Data::CharaCollectionData;
    using SelectHandler = std::function<void(const CollectionData&, const CardData&)>;

    // Both must outlive the item.
    void Initialize(const CollectionData& collection, const CardData& card, SelectHandler handler,
                    Zavel::Common::Utility::LoadChecker* checker);

    const CardData* Card() const { return charaCard; }
    bool IsOwnCard() const { return isOwnCard; }

    engine::Ref<engine::SceneObject> cardBlock;
    engine::Ref<engine::Image> cardImage;
    engine::Ref<engine::SceneObject> newImage;
    engine::Ref<engine::SceneObject> unownedImage;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void onPress();

    const CollectionData* collectionData = nullptr;
    const CardData* charaCard = nullptr;
    bool isOwnCard = false;
    SelectHandler selectCollectionHandler;
};

}  // namespace Zavel::Scenes::Collection::CharaCard::List
