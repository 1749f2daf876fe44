/*
 * Passes a dialog's creation and destruction on to the dialog manager; an override of either hook
 * has to call it.
 */
#include "Common/Dialog/DialogBase.h"

#include "Common/Dialog/Implement/DialogManager/DialogManager.h"

namespace Zavel::Common::Dialog {

using Implement::DialogManager::DialogManager;

void DialogBase::OnCreate() {
    DialogManager::Instance().OnDialogCreated(this);
}

void DialogBase::OnDestroy() {
    DialogManager::Instance().OnDialogDestroy(this);
}

}  // namespace Zavel::Common::Dialog
