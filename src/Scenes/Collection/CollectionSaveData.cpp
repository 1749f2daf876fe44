/*
 * Looks up and updates the remembered card of each collection, and moves the whole record to and
 * from the device under one key. Changes stay in memory until Save is called.
 */
#include "Scenes/Collection/CollectionSaveData.h"

#include <algorithm>

#include "Common/Json/JsonConverter.h"
#include "Common/SavePrefs/SavePrefs.h"

namespace Zavel::Scenes::Collection {

namespace {
using Zavel::Common::SavePrefs::SaveKey;
using Zavel::Common::SavePrefs::SavePrefs;
}  // namespace

std::optional<std::string> CollectionSaveData::GetSelectedCharaCardId(
    const std::string& collectionId) const {
    const auto found =
        std::ranges::find(selectedCharaCardList, collectionId, &SelectedCharaCard::collectionId);
    // No entry gives nullopt, which differs from an entry holding an empty card id.
    if (found == selectedCharaCardList.end()) {
        return std::nullopt;
    }
    return found->charaCardId;
}

void CollectionSaveData::SetSelectedCharaCardId(const std::string& collectionId,
                                                const std::string& charaCardId) {
    const auto found =
        std::ranges::find(selectedCharaCardList, collectionId, &SelectedCharaCard::collectionId);
    // Replacing in place keeps one entry per collection: from {a:1, b:2}, setting b to 3 gives
    // {a:1, b:3}, and setting c to 4 then appends c:4.
    if (found == selectedCharaCardList.end()) {
        selectedCharaCardList.push_back({collectionId, charaCardId});
    } else {
        found->charaCardId = charaCardId;
    }
}

CollectionSaveData CollectionSaveData::Load() {
    return SavePrefs::Get<CollectionSaveData>(SaveKey::Collection).value_or(CollectionSaveData{});
}

void CollectionSaveData::Save() const {
    SavePrefs::Set(SaveKey::Collection, *this);
}

}  // namespace Zavel::Scenes::Collection
