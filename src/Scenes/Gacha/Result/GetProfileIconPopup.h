#pragma once

#include <string>
#include <vector>

#include "Common/Popup/PopupBase.h"
#include "engine/core/clone_map.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents {
class UIButton;
namespace UIText {
class UIText;
}
}  // namespace Zavel::Common::UIComponents

namespace Zavel::Scenes::Gacha::Result {

// Tells the player which profile icons a chara-card draw unlocked, one icon each.
class GetProfileIconPopup : public Zavel::Common::Popup::PopupBase {
public:
    // Built and switched off, on the popup canvas; none when its template cannot be loaded
    // (reported once, the draw's result stays usable without it).
    static GetProfileIconPopup* Create(const std::vector<std::string>& profileIconIdList);
    void Show();

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> headerText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> messageText;
    engine::Ref<engine::SceneObject> iconContent;
    engine::Ref<engine::SceneObject> templateIcon;  // its first child carries the picture
    engine::Ref<Zavel::Common::UIComponents::UIButton> closeButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Gacha::Result
