#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Common/Utility/DateTime.h"
#include "Scenes/DeckEdit/CharaCard/ICharaCardHandleDelegate.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}

namespace Zavel::Scenes::DeckEdit {

class CharaCardModel;
class CharaCardPanelController;
class DeckEditSortDialog;
class UICharaCardCell;
class UIDeckEditSortPanel;

// The chara-card choice: the chosen card's panel, where it grows, over every owned card in a grid
// in the player's sort order; a tap chooses a card, a second tap on it opens its details, Decide
// hands it back and back hands back none.
class CharaCardSettingViewController : public engine::Component, public ICharaCardHandleDelegate {
public:
    using CloseAction = std::function<void(std::shared_ptr<CharaCardModel> chosen)>;

    void Init(const std::string& equippedCardId, CloseAction onClose);
    const std::shared_ptr<CharaCardModel>& EquippedCharaCard() const { return chosen; }
    const std::vector<std::shared_ptr<CharaCardModel>>& Cards() const { return cards; }
    // The grown card keeps its place in the grid: the list is not sorted again.
    void OnCharaCardDataUpdateComplete(std::shared_ptr<CharaCardModel> updated) override;

    // Template.
    engine::Ref<UICharaCardCell> cellTemplate;
    engine::Ref<Zavel::Common::UIComponents::UIButton> decideButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> backButton;
    engine::Ref<UIDeckEditSortPanel> sortPanel;
    engine::Ref<Zavel::Common::UIComponents::UIButton> equippedCardButton;
    engine::Ref<CharaCardPanelController> charaDetailPanelController;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void choose(std::size_t index);
    void onSortButtonTapped();
    // Sorts by the view's state and redraws the cells in place.
    void sortAndRedraw();
    void sortCards();
    void redrawCells();

    std::vector<std::shared_ptr<CharaCardModel>> cards;
    std::vector<engine::Ref<UICharaCardCell>> cells;
    std::shared_ptr<CharaCardModel> chosen;
    CloseAction onClose;
    Zavel::Common::Utility::DateTime lastVisit{};
    // Shared: the component's copy hooks need no complete dialog type.
    std::shared_ptr<DeckEditSortDialog> sortDialog;
};

}  // namespace Zavel::Scenes::DeckEdit
