#pragma once

#include "Common/Popup/PopupBase.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"

namespace Zavel::Scenes::Common::Popup {

// Wraps contents into a popup of their own, so that they get a layer on the popup canvas,
// optionally over a dark background. Destroying the wrapper closes it with its contents.
class ContentsWrapPopup : public Zavel::Common::Popup::PopupBase {
public:
    // The contents keep their local placement under the wrapper.
    static ContentsWrapPopup* Create(engine::SceneObject& contents, bool isActiveMask);

    // Template: the dark background, shown by its opacity.
    engine::Ref<engine::CanvasGroup> bgImage;
};

}  // namespace Zavel::Scenes::Common::Popup
