/*
 * Turns a price, a disabled flag and a click callback into the visible state of one button, and
 * re-points its references when the button is cloned. Init can be given either kind of price: a
 * non-zero one is shown as a number with a coin icon, zero as a fixed message.
 */
#include "Scenes/PuzzleSetup/SupportSelect/UISupportSelectButton.h"

#include <utility>

#include "Common/Data/GlobalDataManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Icon/ItemIconFactory.h"
#include "Scenes/Common/Icon/PlaceIcon.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::PuzzleSetup::SupportSelect {

namespace Icon = Zavel::Scenes::Common::Icon;

void UISupportSelectButton::Init(std::int32_t price, bool isDisabled,
                                 std::function<void()> clickCallback,
                                 Zavel::Common::Utility::LoadChecker* checker) {
    priceIcon->Owner().SetActive(price != 0);
    if (price != 0) {
        priceText->SetTextFormat("{0}", price);
        // The image stays as a holder that the new icon is fitted to, so its own picture is
        // switched off while its object remains active.
        priceIcon->SetEnabled(false);
        const auto& items =
            Zavel::Common::Data::GlobalDataManager::Instance().GetDisplayItemDatas();
        // Without display item data an empty ItemData is passed on, so the icon request is still
        // made.
        const auto coin = items ? items->fuboCurrency.coin.free
                                : Zavel::Common::Network::Http::Protocol::Data::ItemData{};
        // The callback captures this reference instead of the button, as it needs nothing but the
        // holder.
        engine::Ref<engine::Image> holder = priceIcon;
        Icon::ItemIconFactory::CreateIcon(
            Icon::ItemIcon::IconType::S, coin, checker,
            [holder](engine::SceneObject* made) { Icon::FitIconToHolder(holder, made); });
    } else {
        priceText->SetTextFromMessageMasterId("G_support_button_0001");
    }
    enableButtonRoot->SetActive(!isDisabled);
    // The two roots get opposite states, so exactly one of them is active after Init.
    disableButtonRoot->SetActive(isDisabled);
    selectButton->SetInteractable(!isDisabled);
    selectButton->SetOnClickAction(std::move(clickCallback));
}

void UISupportSelectButton::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    selectButton = map.Remap(selectButton);
    enableButtonRoot = map.Remap(enableButtonRoot);
    disableButtonRoot = map.Remap(disableButtonRoot);
    priceIcon = map.Remap(priceIcon);
    priceText = map.Remap(priceText);
}

}  // namespace Zavel::Scenes::PuzzleSetup::SupportSelect
