#pragma once

#include <string>

#include "Scenes/Common/Icon/ItemIcon.h"
#include "Scenes/Common/Icon/UIBeforeAfterText.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Common::Icon {

// A confirmation row: an item's name, its icon before and after, and the quantities before
// and after. Name and numbers are set at once; the icons come when they have loaded.
class UIItemQtyBeforeAfter : public engine::Component {
public:
    // The row's template, loaded at once from the downloaded assets; the caller makes the
    // instance. Null when it is missing.
    static UIItemQtyBeforeAfter* LoadTemplate();

    void Initialize(const ItemIcon::ItemData& before, const ItemIcon::ItemData& after,
                    ItemIcon::LoadChecker* loadChecker);
    void Initialize(const ItemIcon::ItemData& itemData, int before, int after,
                    ItemIcon::LoadChecker* loadChecker);
    // No icon is loaded; the icon areas show only with `showIcon`.
    void Initialize(const std::string& nameText, int before, int after, bool showIcon);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> itemNameText;
    engine::Ref<UIBeforeAfterText> beforeAfterText;
    engine::Ref<engine::SceneObject> beforeObjectArea;
    engine::Ref<engine::SceneObject> afterObjectArea;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void loadIcons(const ItemIcon::ItemData& before, const ItemIcon::ItemData& after,
                   ItemIcon::LoadChecker* loadChecker);
};

}  // namespace Zavel::Scenes::Common::Icon
