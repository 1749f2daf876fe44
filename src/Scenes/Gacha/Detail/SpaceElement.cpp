#include "Scenes/Gacha/Detail/SpaceElement.h"

#include "Scenes/Gacha/Detail/ElementBodies.h"
#include "engine/core/scene_object.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Gacha::Detail {

void SpaceElement::ParseJsonAndSetupElement(const std::string& bodyStr, const std::string&,
                                            Zavel::Common::Utility::LoadChecker*) {
    const auto body = TryParseJson<SpaceBody>(bodyStr);
    // A negative gap would pull the next block over this one.
    if (!body || !body->height || *body->height < 0) {
        return;
    }
    Height = *body->height;
    auto* layout = Owner().GetComponent<engine::LayoutElement>();
    if (!layout) {
        layout = Owner().AddComponent<engine::LayoutElement>();
    }
    layout->SetPreferredHeight(Height);
    // The page's column places its blocks by their own heights.
    auto& rect = engine::RectTransform::Of(Owner());
    rect.SetSizeDelta({rect.SizeDelta().x, Height});
}

}  // namespace Zavel::Scenes::Gacha::Detail
