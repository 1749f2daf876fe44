/*
 * Passes the scene change on, so callers need not include the manager's own header.
 */
#include "Common/Popup/PopupEventFacade.h"

#include "Common/Popup/Implement/PopupManager.h"

namespace Zavel::Common::Popup {

void PopupEventFacade::OnSceneChange() {
    Implement::PopupManager::Instance()->OnSceneChange();
}

}  // namespace Zavel::Common::Popup
