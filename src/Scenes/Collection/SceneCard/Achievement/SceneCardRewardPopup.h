#pragma once

#include <functional>
#include <vector>

#include "Common/Popup/PopupBase.h"
#include "engine/core/object.h"

namespace Zavel::Common::Network::Http::Protocol::Data {
struct SceneCollectionData;
}
namespace Zavel::Common::UIComponents {
class UIButton;
namespace UIText {
class UIText;
}
}  // namespace Zavel::Common::UIComponents
namespace engine {
class RectTransform;
}

namespace Zavel::Scenes::Collection::SceneCard::Achievement {

class SceneCardRewardItem;

// A chapter's achievements as they stand when it opens, one row each in the record's order.
class SceneCardRewardPopup : public Zavel::Common::Popup::PopupBase {
public:
    using CollectionData = Zavel::Common::Network::Http::Protocol::Data::SceneCollectionData;

    // Opens once its template has loaded, unless `opener` has gone meanwhile, and hands the
    // popup to `onOpened`, or null when the template failed. The record must outlive the
    // opener and the popup.
    static void Create(const CollectionData& collectionData, engine::Component& opener,
                       std::function<void(SceneCardRewardPopup*)> onOpened);

    const std::vector<engine::Ref<SceneCardRewardItem>>& Items() const { return itemList; }

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> headerText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> titleText;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<SceneCardRewardItem> templateRewardItem;
    engine::Ref<Zavel::Common::UIComponents::UIButton> closeButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void setup(const CollectionData& collectionData);

    std::vector<engine::Ref<SceneCardRewardItem>> itemList;
};

}  // namespace Zavel::Scenes::Collection::SceneCard::Achievement
