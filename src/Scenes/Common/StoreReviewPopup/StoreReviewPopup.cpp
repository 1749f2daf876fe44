/*
 * Makes the review popup from its downloaded template and wires its two buttons, each of which
 * destroys the popup when tapped.
 */
#include "Scenes/Common/StoreReviewPopup/StoreReviewPopup.h"

#include <stdexcept>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Title/StorePage.h"
#include "engine/core/clone_map.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Common::StoreReviewPopup {

void StoreReviewPopup::Open() {
    engine::SceneObject* made = nullptr;
    try {
        made = Dialog::InstantiateDownloadedTemplate(
            Dialog::AssetBundleItem::
                Scenes__Common__StoreReviewPopup__UITemplates__StoreReviewPopup);
    } catch (const std::runtime_error& error) {
        // Nothing waits for the popup: without it the player is simply not asked.
        static bool reported = false;
        // The flag lasts as long as the program runs, so later failures return without another
        // warning.
        if (!reported) {
            reported = true;
            engine::Log::Warning(error.what());
        }
        return;
    }
    auto* popup = made->GetComponent<StoreReviewPopup>();
    // An object without the popup component would have no wired buttons to close it, so it is
    // removed again.
    if (!popup) {
        engine::SceneObject::Destroy(made);
        return;
    }
    engine::Ref<StoreReviewPopup> self(popup);
    if (popup->writeButton) {
        popup->writeButton->SetOnClickAction([self] {
            // Stands outside the check, so the tap opens the store page even if the popup has
            // already gone.
            Zavel::Scenes::Title::StorePage::Open();
            if (self) {
                engine::SceneObject::Destroy(&self->Owner());
            }
        });
    }
    if (popup->notWriteButton) {
        popup->notWriteButton->SetOnClickAction([self] {
            if (self) {
                engine::SceneObject::Destroy(&self->Owner());
            }
        });
    }
}

// Until remapped, both references name the template's buttons, and Open would wire those instead
// of the copy's.
void StoreReviewPopup::OnCloned(const engine::CloneMap& map) {
    PopupBase::OnCloned(map);
    writeButton = map.Remap(writeButton);
    notWriteButton = map.Remap(notWriteButton);
}

}  // namespace Zavel::Scenes::Common::StoreReviewPopup
