/*
 * Fills the two texts and sets both colours on every call, so a reused row keeps no colour from
 * earlier values.
 */
#include "Scenes/Common/Icon/UIBeforeAfterText.h"

#include "Common/UIComponents/UIText/UIText.h"

namespace Zavel::Scenes::Common::Icon {

void UIBeforeAfterText::SetTexts(const BeforeAfterTextData& data) {
    beforeText->SetText(data.beforeText);
    beforeText->SetColor(beforeColor);
    afterText->SetText(data.afterText);
    // 5 to 5 leaves both texts in beforeColor; 5 to 6 gives the second afterColor.
    afterText->SetColor(data.changeAfterColor ? afterColor : beforeColor);
}

void UIBeforeAfterText::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    beforeText = map.Remap(beforeText);
    afterText = map.Remap(afterText);
}

}  // namespace Zavel::Scenes::Common::Icon
