/*
 * Instantiates the item dialog from its downloaded template, fills in its parts and wires OK. The
 * icon and the press of OK come through callbacks that may run after the dialog is gone, so both
 * hold a Ref instead of a plain pointer.
 */
#include "Scenes/Common/Dialog/ItemDialog.h"

#include <utility>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Icon/ItemIconFactory.h"
#include "Scenes/Common/Icon/PlaceIcon.h"

namespace Zavel::Scenes::Common::Dialog {

ItemDialog* ItemDialog::Create(
    const std::string& titleText,
    const Zavel::Common::Network::Http::Protocol::Data::ItemData& itemData,
    const std::string& mainText, const std::optional<std::string>& subText,
    std::function<void()> onOkCallback) {
    auto* dialog = InstantiateDownloadedTemplate(
                       AssetBundleItem::Scenes__Common__Dialog__ItemDialog__UITemplates__ItemDialog)
                       ->GetComponent<ItemDialog>();
    dialog->titleText->SetTextWithEllipsisWhenOverflow(titleText, "...");
    // The image only marks the place: it is not drawn itself, while its object stays active as the
    // parent for the icon.
    dialog->itemImage->SetEnabled(false);
    engine::Ref<engine::SceneObject> place = &dialog->itemImage->Owner();
    Icon::ItemIconFactory::CreateIcon(
        Icon::ItemIcon::IconType::S, itemData, nullptr,
        [place](engine::SceneObject* icon) { Icon::PlaceIcon(place, icon); });
    dialog->mainText->SetText(mainText);
    if (subText && !subText->empty()) {
        dialog->subText->SetText(*subText);
    } else {
        dialog->subText->Owner().SetActive(false);
    }
    engine::Ref<ItemDialog> self = dialog;
    dialog->okButton->SetOnClickAction([self, ok = std::move(onOkCallback)] {
        // The callback runs first and may itself destroy the dialog, which is why `self` is tested
        // after it.
        if (ok) {
            ok();
        }
        if (self) {
            engine::SceneObject::Destroy(&self->Owner());
        }
    });
    return dialog;
}

// A clone starts with references to the source's parts; Remap turns them to its own. A new Ref
// field needs its line here.
void ItemDialog::OnCloned(const engine::CloneMap& map) {
    DialogBase::OnCloned(map);
    titleText = map.Remap(titleText);
    itemImage = map.Remap(itemImage);
    mainText = map.Remap(mainText);
    subText = map.Remap(subText);
    okButton = map.Remap(okButton);
}

}  // namespace Zavel::Scenes::Common::Dialog
