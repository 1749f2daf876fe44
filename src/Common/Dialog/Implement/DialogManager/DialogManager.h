#pragma once

#include <vector>

#include "Common/Popup/PopupBase.h"
#include "engine/core/object.h"

namespace Zavel::Common::Dialog {
class DialogBase;
}

namespace Zavel::Common::Dialog::Implement::DialogManager {

// The stack of open dialogs, oldest first: only the newest one's container is active.
class DialogManager {
public:
    // The popup that holds one dialog, on an object named "dialog".
    class DialogContainer : public Popup::PopupBase {};

    struct Data {
        engine::Ref<DialogBase> Dialog;
        engine::Ref<DialogContainer> Container;
    };

    static DialogManager& Instance();

    // Throws std::logic_error "dialog already exists" for a dialog already registered.
    void OnDialogCreated(DialogBase* dialog);
    void OnDialogDestroy(DialogBase* destroyDialog);

    const std::vector<Data>& Dialogs() const { return dialogList; }

private:
    DialogManager() = default;

    std::vector<Data> dialogList;
};

}  // namespace Zavel::Common::Dialog::Implement::DialogManager
