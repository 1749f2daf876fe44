#pragma once

#include <functional>
#include <vector>

#include "Common/Popup/PopupBase.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Common::Network::Http::Protocol::Data {
struct CharaCardDetailData;
struct CharaCollectionData;
}  // namespace Zavel::Common::Network::Http::Protocol::Data
namespace Zavel::Common::UIComponents {
class UIButton;
namespace UIText {
class UIText;
}
}  // namespace Zavel::Common::UIComponents
namespace engine {
class RectTransform;
}

namespace Zavel::Scenes::Collection::CharaCard::List {

class CharaCardItem;

// Every chara card of every collection in one scrolling grid, grouped by collection, owned or
// not; choosing an owned card hands its collection and the card to the caller. Closing hides
// the popup with its items, so it opens again as it was, at the top of its list.
class CharaCardListPopup : public Zavel::Common::Popup::PopupBase {
public:
    using CardData = Zavel::Common::Network::Http::Protocol::Data::CharaCardDetailData;
    using CollectionData = Zavel::Common::Network::Http::Protocol::Data::CharaCollectionData;
    using SelectHandler = std::function<void(const CollectionData&, const CardData&)>;

    // The collections must outlive the popup. Throws std::runtime_error when the downloaded
    // assets hold no such popup.
    static CharaCardListPopup* Create(const std::vector<CollectionData>& collectionList,
                                      SelectHandler selectCollectionHandler);

    void Show();
    void Hide();

    const std::vector<engine::Ref<CharaCardItem>>& Items() const { return itemList; }

    // Template.
    engine::Ref<engine::SceneObject> windowBlock;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> titleText;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<CharaCardItem> templateCardItem;
    engine::Ref<Zavel::Common::UIComponents::UIButton> closeButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Task setup(const std::vector<CollectionData>& collectionList, SelectHandler handler);

    std::vector<engine::Ref<CharaCardItem>> itemList;
};

}  // namespace Zavel::Scenes::Collection::CharaCard::List
