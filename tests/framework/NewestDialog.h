#pragma once

#include <string>

#include "Common/Dialog/ButtonReplaceDialog.h"
#include "Common/Dialog/Implement/DialogManager/DialogManager.h"
#include "Common/UIComponents/UIText/UIText.h"

namespace framework_test {

// The newest open dialog when it is a system dialog, else none.
inline Zavel::Common::Dialog::ButtonReplaceDialog* NewestSystemDialog() {
    const auto& dialogs =
        Zavel::Common::Dialog::Implement::DialogManager::DialogManager::Instance().Dialogs();
    return dialogs.empty() ? nullptr
                           : dynamic_cast<Zavel::Common::Dialog::ButtonReplaceDialog*>(
                                 dialogs.back().Dialog.Get());
}

// The body of the newest dialog when it is a system dialog, else empty.
inline std::string NewestDialogBody() {
    const auto* newest = NewestSystemDialog();
    return newest ? newest->textBody->GetViewText() : std::string();
}

}  // namespace framework_test
