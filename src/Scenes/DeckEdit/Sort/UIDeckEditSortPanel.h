#pragma once

#include <functional>
#include <memory>

#include "Scenes/DeckEdit/SettingViewType.h"

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::DeckEdit {

class DeckEditSortDialog;
struct DeckEditSortState;

// The bar above a list: the key's label on the button that opens the sort dialog, and the
// order switch.
class UIDeckEditSortPanel : public engine::Component {
public:
    void InitWith(std::function<void()> onSortButtonTapped,
                  std::function<void()> onOrderSwitchButtonTapped, const DeckEditSortState& state);
    // The panel of a list view's own sort: the button opens the view's sort dialog, made on the
    // first tap and shown again on later ones, and the switch turns the order; a new key or
    // order ends in `resort`. While `isBusy` holds (when given) both taps are refused. The
    // dialog goes with the panel.
    void InitForView(SettingViewType view, std::function<void()> resort,
                     std::function<bool()> isBusy = {});
    void DestroySortDialog();
    void SetSortButtonText(const DeckEditSortState& state);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIButton> sortButton;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> sortButtonText;
    engine::Ref<Zavel::Common::UIComponents::UIButton> orderSwitchButton;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> orderSwitchText;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    std::shared_ptr<DeckEditSortDialog> sortDialog;
};

}  // namespace Zavel::Scenes::DeckEdit
