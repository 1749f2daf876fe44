/*
 * Reads and writes the list views' sort choices as one record under a single preferences key. Load
 * gives either the whole stored record or the whole default, so a view missing from a stored
 * record stays missing, and the caller must handle the null from GetSortState.
 */
#include "Scenes/DeckEdit/Sort/DeckEditSortSaveData.h"

#include "Common/SavePrefs/SavePrefs.h"

namespace Zavel::Scenes::DeckEdit {

namespace {
using Zavel::Common::SavePrefs::SaveKey;
using Zavel::Common::SavePrefs::SavePrefs;
}  // namespace

DeckEditSortSaveData DeckEditSortSaveData::Load(const StatusMap& defaultStatus) {
    if (auto stored = SavePrefs::Get<DeckEditSortSaveData>(SaveKey::DeckEditSortSaveData)) {
        return *stored;
    }
    DeckEditSortSaveData data;
    data.sortStatus = defaultStatus;
    return data;
}

void DeckEditSortSaveData::Save() const {
    SavePrefs::Set(SaveKey::DeckEditSortSaveData, *this);
}

// The pointer leads into this record's own map, so it must not be used after the record is gone.
const DeckEditSortState* DeckEditSortSaveData::GetSortState(const std::string& viewName) const {
    return sortStatus.Find(viewName);
}

}  // namespace Zavel::Scenes::DeckEdit
