/*
 * Keeps the sort key and direction of the three list views and answers which keys each view
 * offers. The constructor takes the offered keys from the comparators, builds defaults from them,
 * and lays the saved record over those. Callers then read and change the live states in place;
 * nothing reaches the device until SaveSortStatus. Destroy drops the controller and the
 * comparators together, so the next Instance call starts again from the saved record.
 */
#include "Scenes/DeckEdit/Sort/DeckEditSortController.h"

#include <algorithm>
#include <stdexcept>

#include "Scenes/Common/Utility/MessageText.h"
#include "Scenes/DeckEdit/CharaCard/CharaCardComparator.h"
#include "Scenes/DeckEdit/DeckEditVisitTimeSaveData.h"
#include "Scenes/DeckEdit/Prop/PropComparator.h"
#include "Scenes/DeckEdit/SceneCard/SceneCardComparator.h"
#include "Scenes/DeckEdit/Sort/DeckEditSortSaveData.h"

namespace Zavel::Scenes::DeckEdit {
namespace {

// The name a view's state is saved under; the deck view has none.
const char* NameOf(SettingViewType view) {
    if (view == SettingViewType::Deck) {
        throw std::invalid_argument("unsupported viewType");
    }
    return SettingViewTypeName(view);
}

}  // namespace

DeckEditSortController& DeckEditSortController::Instance() {
    return SceneWideInstance<DeckEditSortController>::Get();
}

// The controller goes first because it holds plain pointers to the comparators. Changes not yet
// saved are lost here.
void DeckEditSortController::Destroy() {
    SceneWideInstance<DeckEditSortController>::Drop();
    CharaCardComparator::Destroy();
    SceneCardComparator::Destroy();
    Prop::PropComparator::Destroy();
}

DeckEditSortController::DeckEditSortController() {
    sortKeySets = {{SettingViewType::CharaCard, &CharaCardComparator::Instance()},
                   {SettingViewType::SceneCard, &SceneCardComparator::Instance()},
                   {SettingViewType::Prop, &Prop::PropComparator::Instance()}};
    DeckEditSortSaveData::StatusMap defaults;
    for (const auto& [view, keys] : sortKeySets) {
        // The default is the view's first key, descending. Every comparator must therefore offer
        // at least one key, as front() on an empty list is undefined.
        defaults.Set(NameOf(view), {keys->SortKeys().front(), true});
    }
    const DeckEditSortSaveData saved = DeckEditSortSaveData::Load(defaults);
    for (const auto& [view, keys] : sortKeySets) {
        // A record of a build with fewer views gives the missing one the default; a key the
        // view no longer offers falls back to its first, direction kept.
        const DeckEditSortState* state = saved.GetSortState(NameOf(view));
        // The default is sure to be found, since the loop above set one under the same name for
        // each of these views. The state is copied, because the record ends with the constructor.
        DeckEditSortState live = state ? *state : *defaults.Find(NameOf(view));
        const auto& offered = keys->SortKeys();
        if (std::find(offered.begin(), offered.end(), live.SortKey) == offered.end()) {
            live.SortKey = offered.front();
        }
        states[view] = live;
    }
}

// The reference points into the map, so writing through it changes the live state; it is valid
// until Destroy.
DeckEditSortState& DeckEditSortController::GetDeckEditSortState(SettingViewType view) {
    const auto found = states.find(view);
    if (found == states.end()) {
        throw std::invalid_argument("unsupported viewType");
    }
    return found->second;
}

const std::vector<DeckEditSortKey>& DeckEditSortController::GetSortKeys(
    SettingViewType view) const {
    const auto found = sortKeySets.find(view);
    if (found == sortKeySets.end()) {
        throw std::invalid_argument("unsupported viewType");
    }
    return found->second->SortKeys();
}

// With keys A, B, C and C chosen this gives 2. A key outside the list gives 0, the first entry.
int DeckEditSortController::GetCurrentSortKeyIndex(SettingViewType view) {
    const auto& keys = GetSortKeys(view);
    const auto at = std::find(keys.begin(), keys.end(), GetDeckEditSortState(view).SortKey);
    return at == keys.end() ? 0 : static_cast<int>(at - keys.begin());
}

// The key is not checked against the view's list, so callers pass one taken from GetSortKeys.
void DeckEditSortController::ChangeSortKeyOf(SettingViewType view, DeckEditSortKey sortKey) {
    GetDeckEditSortState(view).SortKey = sortKey;
}

void DeckEditSortController::SwitchOrder(SettingViewType view) {
    GetDeckEditSortState(view).SwitchOrder();
}

std::string DeckEditSortController::GetSortButtonText(DeckEditSortKey key) {
    return Scenes::Common::Utility::MessageText(SortKeyLabelId(key));
}

void DeckEditSortController::SaveSortStatus() const {
    DeckEditSortSaveData data;
    // The record is built afresh from all three states, so saving for one view writes the others
    // too. The deck view is never in the map, so NameOf does not throw here.
    for (const auto& [view, state] : states) {
        data.sortStatus.Set(NameOf(view), state);
    }
    data.Save();
}

}  // namespace Zavel::Scenes::DeckEdit
