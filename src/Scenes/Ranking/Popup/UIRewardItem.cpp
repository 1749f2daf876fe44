/*
 * Fills one reward cell with an item's icon and count, for the rows that clone it.
 */
#include "Scenes/Ranking/Popup/UIRewardItem.h"

#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Icon/ItemIconFactory.h"
#include "Scenes/Common/Icon/PlaceIcon.h"
#include "engine/core/clone_map.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Ranking::Popup {

namespace Icon = Zavel::Scenes::Common::Icon;

void UIRewardItem::Init(const ItemData& item, Zavel::Common::Utility::LoadChecker* checker) {
    // The image serves as the icon's place: its own picture goes off, and the icon is fitted to it
    // in the callback.
    imageIcon->SetEnabled(false);
    engine::Ref<engine::Image> holder = imageIcon;
    // The checker is passed on as given; the rank rows pass null.
    Icon::ItemIconFactory::CreateIcon(
        Icon::ItemIcon::IconType::S, item, checker,
        [holder](engine::SceneObject* icon) { Icon::FitIconToHolder(holder, icon); });
    textCount->SetTextFromMessageMasterIdFormat("G_ranking_dialog_0016", item.qty);
}

void UIRewardItem::OnCloned(const engine::CloneMap& map) {
    imageIcon = map.Remap(imageIcon);
    textCount = map.Remap(textCount);
}

}  // namespace Zavel::Scenes::Ranking::Popup
