/*
 * Makes the dialog that shows an item's count before and after a gain. The counts come as finished
 * text, so nothing is calculated or formatted here. The icon is loaded by a path made from the
 * item's type and id, and its sprite is set on the dialog's own image when it arrives.
 */
#include "Scenes/Common/Dialog/ItemGetCountDialog.h"

#include <memory>
#include <utility>

#include "Common/Resource/AssetBundle/Loader/IdLoader/ItemIdLoaders.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/SetSpriteOnArrival.h"

namespace Zavel::Scenes::Common::Dialog {

ItemGetCountDialog* ItemGetCountDialog::Create(
    const std::string& titleText, const std::string& bodyText, const std::string& beforeItemQtyText,
    const std::string& afterItemQtyText,
    Zavel::Common::Network::Http::Protocol::Data::ItemType itemType, const std::string& itemId,
    std::function<void()> onOkCallback) {
    // The component is used untested, so the template's root must carry an ItemGetCountDialog, as
    // its builder in SharedDialogTemplates.cpp provides.
    auto* dialog =
        InstantiateDownloadedTemplate(
            AssetBundleItem::
                Scenes__Common__Dialog__ItemGetCountDialog__UITemplates__ItemGetCountDialog)
            ->GetComponent<ItemGetCountDialog>();
    dialog->titleText->SetText(titleText);
    dialog->bodyText->SetText(bodyText);
    dialog->beforeCountText->SetText(beforeItemQtyText);
    dialog->afterCountText->SetText(afterItemQtyText);
    // The id reaches files only through the bundle list: a hostile one finds no picture.
    ChromeLoads::Current().Sprite(
        Zavel::Common::Resource::AssetBundle::Loader::IdLoader::ItemIdLoader::GetIconPath(itemType,
                                                                                          itemId),
        nullptr, SetSpriteOnArrival(dialog->itemImage));
    // A Ref rather than the raw pointer, because `ok` may already have destroyed the dialog when
    // the handler comes to destroy it.
    engine::Ref<ItemGetCountDialog> self = dialog;
    dialog->buttonOk->SetOnClickAction([self, ok = std::move(onOkCallback)] {
        if (ok) {
            ok();
        }
        if (self) {
            engine::SceneObject::Destroy(&self->Owner());
        }
    });
    return dialog;
}

// Without this, Create would write its texts into the source's parts instead of the clone's.
void ItemGetCountDialog::OnCloned(const engine::CloneMap& map) {
    DialogBase::OnCloned(map);
    titleText = map.Remap(titleText);
    bodyText = map.Remap(bodyText);
    itemImage = map.Remap(itemImage);
    beforeCountText = map.Remap(beforeCountText);
    afterCountText = map.Remap(afterCountText);
    buttonOk = map.Remap(buttonOk);
}

}  // namespace Zavel::Scenes::Common::Dialog
