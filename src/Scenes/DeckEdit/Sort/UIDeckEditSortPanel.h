#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::DeckEdit {

struct DeckEditSortState;

// The bar above a list: the key's label on the button that opens the sort dialog, and the
// order switch.
class UIDeckEditSortPanel : public engine::Component {
public:
    void InitWith(std::function<void()> onSortButtonTapped,
                  std::function<void()> onOrderSwitchButtonTapped, const DeckEditSortState& state);
    void SetSortButtonText(const DeckEditSortState& state);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIButton> sortButton;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> sortButtonText;
    engine::Ref<Zavel::Common::UIComponents::UIButton> orderSwitchButton;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> orderSwitchText;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::DeckEdit
