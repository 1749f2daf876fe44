#pragma once

#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Gacha::UI {

class GachaPlayButton;
class PageControl;

// What both types' panels show beside their carousel: the flick hint, a page dot per gacha
// and the single and multi play buttons.
class UIGachaPanelBase : public engine::Component {
public:
    // When the panel's gachas are set anew: a dot for each, the first lit.
    void SetupPages(int gachaCount);
    // The dot of the selected gacha's place in the panel's list.
    void SelectPage(int index);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> flickDescText;
    engine::Ref<PageControl> pageControl;
    engine::Ref<GachaPlayButton> playButtonSingle;
    engine::Ref<GachaPlayButton> playButtonMulti;

protected:
    virtual const char* flickDescMsgId() const = 0;
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Gacha::UI
