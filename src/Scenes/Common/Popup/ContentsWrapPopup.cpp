#include "Scenes/Common/Popup/ContentsWrapPopup.h"

#include "engine/core/runtime.h"

namespace Zavel::Scenes::Common::Popup {

ContentsWrapPopup* ContentsWrapPopup::Create(engine::SceneObject& contents, bool isActiveMask) {
    auto* popup =
        engine::Runtime::Current().Templates().Instantiate<ContentsWrapPopup>(TemplatePath);
    if (auto* background = popup->bgImage.Get()) {
        background->SetAlpha(isActiveMask ? 1.0f : 0.0f);
    }
    contents.SetParent(&popup->Owner(), false);
    return popup;
}

}  // namespace Zavel::Scenes::Common::Popup
