/*
 * Fills one currency row from an item and two counts, and remaps the row's references when its
 * template is cloned. Initialize asks for the icon through a callback and sets the texts directly,
 * so the texts do not depend on the icon having arrived.
 */
#include "Scenes/Setting/Balance/UIBalance.h"

#include <string>

#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Icon/ItemIconFactory.h"
#include "Scenes/Common/Icon/PlaceIcon.h"

namespace Zavel::Scenes::Setting::Balance {

void UIBalance::Initialize(const Zavel::Common::Network::Http::Protocol::Data::ItemData& item,
                           std::int64_t paidCount, std::int64_t freeCount,
                           Zavel::Common::Utility::LoadChecker* checker) {
    // The callback captures this copy instead of the row, so placing the icon reads no member of
    // the row.
    engine::Ref<engine::SceneObject> place = itemIconParentObject;
    Common::Icon::ItemIconFactory::CreateIcon(
        Common::Icon::ItemIcon::IconType::S, item, checker,
        [place](engine::SceneObject* icon) { Common::Icon::PlaceIcon(place, icon); });
    // The item's name is used as a message id, not as the text to show.
    currencyNameText->SetTextFromMessageMasterId(item.name);
    // Plain digits, whatever the size.
    paidBalanceText->SetText(std::to_string(paidCount));
    freeBalanceText->SetText(std::to_string(freeCount));
    paidLabelText->SetTextFromMessageMasterId("G_setting_money_003");
    freeLabelText->SetTextFromMessageMasterId("G_setting_money_004");
}

void UIBalance::OnCloned(const engine::CloneMap& map) {
    // Every Ref field of the header has its line here; a new one needs its own, or it stays as it
    // was copied.
    itemIconParentObject = map.Remap(itemIconParentObject);
    currencyNameText = map.Remap(currencyNameText);
    paidLabelText = map.Remap(paidLabelText);
    freeLabelText = map.Remap(freeLabelText);
    paidBalanceText = map.Remap(paidBalanceText);
    freeBalanceText = map.Remap(freeBalanceText);
}

}  // namespace Zavel::Scenes::Setting::Balance
