#pragma once

namespace Zavel::Common::Popup {

// What the scene change calls of the popup manager.
class PopupEventFacade {
public:
    // Destroys every open popup and follows the new scene's main camera.
    static void OnSceneChange();
};

}  // namespace Zavel::Common::Popup
