/*
 * Builds the wrapper as a stretched root with a stretched mask as its first child.
 * ContentsWrapPopup::Create later adds the contents as a further child of the root, beside the
 * mask.
 */
#include "Scenes/Common/Popup/ContentsWrapPopupTemplate.h"

#include <string>

#include "Common/Extensions/RectTransformExtensions.h"
#include "Common/Resource/ResourceItemFileNameManager.h"
#include "Scenes/Common/Popup/ContentsWrapPopup.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Common::Popup {
namespace {

// The group's opacity scales this alpha: at 1 the mask darkens by 0.6, at 0 it does not show.
constexpr engine::Color kMaskColor{0, 0, 0, 0.6f};

}  // namespace

void RegisterContentsWrapPopupTemplate(engine::TemplateRegistry& templates) {
    templates.Register(
        Zavel::Common::Resource::ResourceItemFileNameManager::GetFileName(
            Zavel::Common::Resource::ResourceItem::
                Scenes__Common__Popup__ContentsWrapPopup__UITemplates__ContentsWrapPopup),
        [](engine::SceneObject& parent) {
            auto* root =
                Zavel::Common::Extensions::CreateStretchedChild("ContentsWrapPopup", parent);
            auto* mask = Zavel::Common::Extensions::CreateStretchedChild("BgImage", *root);
            auto* image = mask->AddComponent<engine::Image>();
            image->SetColor(kMaskColor);
            image->SetRaycastTarget(false);
            auto* popup = root->AddComponent<ContentsWrapPopup>();
            // The group sits on the mask and not on the root, so hiding the background leaves the
            // contents fully visible.
            popup->bgImage = mask->AddComponent<engine::CanvasGroup>();
            return root;
        });
}

}  // namespace Zavel::Scenes::Common::Popup
