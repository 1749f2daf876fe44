#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Common::Utility {
class LoadChecker;
}

namespace Zavel::Scenes::Common::Popup {

class ContentsWrapPopup;

// What the chara-card and scene-card detail popups share: the DetailPopup lock that keeps them
// to one in the whole app, showing only once every load is in, and the close.
class CardDetailPopupBase : public engine::Component {
public:
    // The close button's action: frees the lock, then closes.
    void OnClose();

protected:
    // False while another detail popup holds the lock.
    static bool takeLock();
    // For a template that did not load, so later popups are not refused until the next
    // scene change.
    static void releaseLock();

    // A fresh checker for the popup's loads, with the tap sound's sheet when asked.
    void beginLoads(bool withSE);
    // Wraps the popup over its dark background once every load is in.
    void showWhenLoaded();

    std::shared_ptr<Zavel::Common::Utility::LoadChecker> initChecker;

private:
    engine::Task waitAndShow();

    engine::Ref<ContentsWrapPopup> popupImpl;
    bool isPlaySEOnPopup = false;
};

}  // namespace Zavel::Scenes::Common::Popup
