#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/UIComponents/UICellRecycleScrollView/ICellRecycleScrollViewDelegate.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/DeckEdit/Prop/PropRecycleCellDelegateImpl.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace engine {
class SceneObject;
}
namespace Zavel::Common::UIComponents::UICellRecycleScrollView {
class UICellRecycleScrollView;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::DeckEdit::Prop {

class IPropListControllerDelegate;
class PropModel;

// The prop view's scrolling grid of every owned prop, in the order of the prop sort state, on
// as many cells as the view shows: a cell leaving the view takes the prop coming into it.
class PropListController
    : public PropRecycleCellDelegateImpl,
      public Zavel::Common::UIComponents::UICellRecycleScrollView::ICellRecycleScrollViewDelegate {
public:
    using Props = std::vector<std::shared_ptr<PropModel>>;

    void InitWith(std::string charaId, IPropListControllerDelegate* propListControllerDelegate);
    void AddDisplayProp(std::shared_ptr<PropModel> prop);
    // Ends once the grid shows its first props. `loads` waits until then too, and counts the
    // loads of the first cells' pictures.
    engine::Task InitList(Zavel::Common::Utility::LoadChecker* loads);
    bool IsListReady() const { return isListReady; }
    // With `props`, the list becomes them, sorted; without, it keeps its order. The cells in
    // view are drawn again either way.
    void RedrawList(bool withResetScroll, const std::optional<Props>& props = std::nullopt);
    void ResetDisplayPropSelected();
    void SortAndRedraw();
    const Props& DisplayProps() const { return displayProps; }

    std::int32_t CalcDrawGridCount() override;
    Zavel::Common::UIComponents::UICellRecycleScrollView::IRecycleCellData* FindCellDataAt(
        std::int32_t index) override;
    void OnGridViewCellSelected(std::int32_t index) override;
    Zavel::Common::Utility::LoadChecker* CellDrawLoads() const override { return listLoads.Get(); }

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UICellRecycleScrollView::UICellRecycleScrollView>
        propListView;
    engine::Ref<engine::SceneObject> emptyObject;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> emptyText;

protected:
    const std::string& getCurrentCharaId() const override { return currentCharaId; }
    void executePropCellLongPressedAction(UIPropRecycleCell& propCell) override;
    void executePropCellFavoriteButtonTappedAction(UIPropRecycleCell& propCell) override;
    void OnCloned(const engine::CloneMap& map) override;
    void OnDestroy() override;

private:
    void endListLoad();
    void sort();
    void showEmptyObject();
    // The prop of the cell's index; none for an empty one.
    const std::shared_ptr<PropModel>* propOf(const UIPropRecycleCell& propCell) const;

    IPropListControllerDelegate* delegator = nullptr;
    Props displayProps;
    std::string currentCharaId;
    bool isListReady = false;
    Zavel::Common::Utility::LoadChecker::Watch listLoads;
};

}  // namespace Zavel::Scenes::DeckEdit::Prop
