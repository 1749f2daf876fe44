#pragma once

#include <cstdint>

#include "Common/UIComponents/UICellRecycleScrollView/UICellRecycleScrollView.h"
#include "Scenes/DeckEdit/Prop/PropListController.h"
#include "Scenes/DeckEdit/Prop/PropModel.h"
#include "Scenes/DeckEdit/Prop/PropSettingViewController.h"
#include "Scenes/DeckEdit/Prop/UIPropRecycleCell.h"

namespace Zavel::TestSupport {

// The prop list's cell that shows the prop of `seq`; none while no cell shows it.
inline Scenes::DeckEdit::Prop::UIPropRecycleCell* PropCellShowing(
    const Scenes::DeckEdit::Prop::PropSettingViewController& view, std::int64_t seq) {
    for (const auto& ref : view.propListController->propListView->Cells()) {
        auto* cell = dynamic_cast<Scenes::DeckEdit::Prop::UIPropRecycleCell*>(ref.Get());
        if (cell && cell->Prop() && cell->Prop()->Data->propSeq == seq) {
            return cell;
        }
    }
    return nullptr;
}

}  // namespace Zavel::TestSupport
