/*
 * Instantiates the wrapper template, sets its background and moves the given contents beneath it,
 * so the wrapper then owns them.
 */
#include "Scenes/Common/Popup/ContentsWrapPopup.h"

#include "Common/Resource/ResourceItem.h"
#include "Common/Resource/ResourceLoader.h"

namespace Zavel::Scenes::Common::Popup {

ContentsWrapPopup* ContentsWrapPopup::Create(engine::SceneObject& contents, bool isActiveMask) {
    auto* popup = Zavel::Common::Resource::ResourceLoader::LoadInstantiateTemplate(
                      Zavel::Common::Resource::ResourceItem::
                          Scenes__Common__Popup__ContentsWrapPopup__UITemplates__ContentsWrapPopup)
                      ->GetComponent<ContentsWrapPopup>();
    // The background stays in place even without a mask; opacity 0 merely makes it invisible.
    if (auto* background = popup->bgImage.Get()) {
        background->SetAlpha(isActiveMask ? 1.0f : 0.0f);
    }
    contents.SetParent(&popup->Owner(), false);
    return popup;
}

}  // namespace Zavel::Scenes::Common::Popup
