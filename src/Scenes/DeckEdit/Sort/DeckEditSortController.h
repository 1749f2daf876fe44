#pragma once

#include <map>
#include <string>
#include <vector>

#include "Scenes/DeckEdit/DeckEditSortKey.h"
#include "Scenes/DeckEdit/SceneWideInstance.h"
#include "Scenes/DeckEdit/SettingViewType.h"
#include "Scenes/DeckEdit/Sort/DeckEditSortState.h"

namespace Zavel::Scenes::DeckEdit {

// The sort keys and the live choice of the three list views, loaded from the device on first
// use and written back when a list view closes. Scene-wide: dropped when the scene ends, with
// the comparators.
class DeckEditSortController {
public:
    static DeckEditSortController& Instance();
    static void Destroy();

    // Throws std::invalid_argument "unsupported viewType" for the deck view.
    DeckEditSortState& GetDeckEditSortState(SettingViewType view);
    const std::vector<DeckEditSortKey>& GetSortKeys(SettingViewType view) const;
    int GetCurrentSortKeyIndex(SettingViewType view);
    void ChangeSortKeyOf(SettingViewType view, DeckEditSortKey sortKey);
    void SwitchOrder(SettingViewType view);
    static std::string GetSortButtonText(DeckEditSortKey key);
    void SaveSortStatus() const;

private:
    friend class SceneWideInstance<DeckEditSortController>;
    DeckEditSortController();

    std::map<SettingViewType, const DeckEditSortSortKeySet*> sortKeySets;
    std::map<SettingViewType, DeckEditSortState> states;
};

}  // namespace Zavel::Scenes::DeckEdit
