/*
 * Keeps the open dialogs in a list, oldest first, each under a container object of its own. A new
 * dialog hides all the containers before it joins the end; when one goes, its container is
 * destroyed and the last one left is shown.
 */
#include "Common/Dialog/Implement/DialogManager/DialogManager.h"

#include <algorithm>
#include <stdexcept>

#include "Common/Dialog/DialogBase.h"
#include "engine/core/scene_object.h"

namespace Zavel::Common::Dialog::Implement::DialogManager {

DialogManager& DialogManager::Instance() {
    static DialogManager instance;
    return instance;
}

void DialogManager::OnDialogCreated(DialogBase* dialog) {
    // Entries of dialogs gone without their hook (a runtime torn down) are dropped first.
    std::erase_if(dialogList, [](const Data& d) { return !d.Dialog; });
    if (std::any_of(dialogList.begin(), dialogList.end(),
                    [dialog](const Data& d) { return d.Dialog.Get() == dialog; })) {
        throw std::logic_error("dialog already exists");
    }
    for (const Data& data : dialogList) {
        if (auto* container = data.Container.Get()) {
            container->Owner().SetActive(false);
        }
    }
    auto* object = engine::SceneObject::Create("dialog");
    auto* container = object->AddComponent<DialogContainer>();
    object->GetTransform().SetLocalPosition({0, 0, 0});
    object->GetTransform().SetLocalScale({1, 1, 1});
    // The dialog moves under its container, so switching the container hides or shows it whole.
    dialog->Owner().SetParent(object, false);
    dialogList.push_back({dialog, container});
}

void DialogManager::OnDialogDestroy(DialogBase* destroyDialog) {
    std::vector<Data> removed;
    std::erase_if(dialogList, [&](const Data& d) {
        // Keeps only other dialogs that are still alive; entries whose dialog has already gone
        // leave together with the destroyed one.
        if (d.Dialog.Get() != destroyDialog && d.Dialog) {
            return false;
        }
        removed.push_back(d);
        return true;
    });
    // Containers are destroyed only after the erase, so a destroy hook that calls back in here
    // finds the list complete.
    for (const Data& data : removed) {
        if (auto* container = data.Container.Get()) {
            engine::SceneObject::Destroy(&container->Owner());
        }
    }
    // If B was opened over A, closing B shows A again; closing A first leaves B active as it was.
    if (!dialogList.empty()) {
        if (auto* container = dialogList.back().Container.Get()) {
            container->Owner().SetActive(true);
        }
    }
}

}  // namespace Zavel::Common::Dialog::Implement::DialogManager
