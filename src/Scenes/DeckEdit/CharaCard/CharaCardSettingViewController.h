#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Common/UIComponents/UICellRecycleScrollView/ICellRecycleScrollViewDelegate.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/DeckEdit/CharaCard/ICharaCardHandleDelegate.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UICellRecycleScrollView {
class UICellRecycleScrollView;
}

namespace Zavel::Scenes::DeckEdit {

class CharaCardModel;
class CharaCardPanelController;
class DeckEditSortDialog;
class UIDeckEditSortPanel;

// The chara-card choice: the chosen card's panel, where it grows, over every owned card in a
// scrolling grid in the player's sort order, on as many cells as the view shows; a tap chooses a
// card, a second tap on it opens its details, Decide hands it back and back hands back none.
class CharaCardSettingViewController
    : public engine::Component,
      public ICharaCardHandleDelegate,
      public Zavel::Common::UIComponents::UICellRecycleScrollView::ICellRecycleScrollViewDelegate {
public:
    using CloseAction = std::function<void(std::shared_ptr<CharaCardModel> chosen)>;

    // `checker`, when given, counts a load until the grid shows its cards.
    void Init(const std::string& equippedCardId, CloseAction onClose,
              Zavel::Common::Utility::LoadChecker* checker);
    const std::shared_ptr<CharaCardModel>& EquippedCharaCard() const { return chosen; }
    const std::vector<std::shared_ptr<CharaCardModel>>& Cards() const { return cards; }
    // Whether the grid shows its cards.
    bool IsGridReady() const { return isGridReady; }
    // The grown card keeps its place in the grid: the list is not sorted again.
    void OnCharaCardDataUpdateComplete(std::shared_ptr<CharaCardModel> updated) override;

    std::int32_t CalcDrawGridCount() override;
    Zavel::Common::UIComponents::UICellRecycleScrollView::IRecycleCellData* FindCellDataAt(
        std::int32_t index) override;
    void OnGridViewCellSelected(std::int32_t index) override;

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UICellRecycleScrollView::UICellRecycleScrollView>
        gridViewController;
    engine::Ref<Zavel::Common::UIComponents::UIButton> decideButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> backButton;
    engine::Ref<UIDeckEditSortPanel> sortPanel;
    engine::Ref<Zavel::Common::UIComponents::UIButton> equippedCardButton;
    engine::Ref<CharaCardPanelController> charaDetailPanelController;

protected:
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Task showGrid();
    void onSortButtonTapped();
    // Sorts by the view's state and redraws the grid from its top.
    void sortAndRedraw();
    void sortCards();
    // Marks the chosen card and redraws the cells where they stand.
    void redrawGrid(bool resetScroll);
    void finishLoad();

    std::vector<std::shared_ptr<CharaCardModel>> cards;
    std::shared_ptr<CharaCardModel> chosen;
    CloseAction onClose;
    Zavel::Common::Utility::LoadChecker::Watch checker;
    bool isLoadPending = false;
    bool isGridReady = false;
    // Shared: the component's copy hooks need no complete dialog type.
    std::shared_ptr<DeckEditSortDialog> sortDialog;
};

}  // namespace Zavel::Scenes::DeckEdit
