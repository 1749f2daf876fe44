/*
 * Forwards a popup's creation and destruction to the popup manager; destruction skips the call
 * when no manager exists.
 */
#include "Common/Popup/PopupBase.h"

#include "Common/Popup/Implement/PopupManager.h"

namespace Zavel::Common::Popup {

void PopupBase::OnCreate() {
    Implement::PopupManager::Instance()->OnPopupCreated(this);
}

void PopupBase::OnDestroy() {
    if (auto* manager = Implement::PopupManager::Existing()) {
        manager->OnPopupDestroy(this);
    }
}

}  // namespace Zavel::Common::Popup
