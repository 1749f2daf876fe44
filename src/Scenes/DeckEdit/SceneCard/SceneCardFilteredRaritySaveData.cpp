/*
 * Keeps the scene-card list's rarity filter and moves it to and from the saved preferences. Load
 * cleans the stored list and makes sure it shows something; Switch then edits the list in memory,
 * and the caller has to call Save for the change to last.
 */
#include "Scenes/DeckEdit/SceneCard/SceneCardFilteredRaritySaveData.h"

#include <algorithm>

#include "Common/SavePrefs/SavePrefs.h"

namespace Zavel::Scenes::DeckEdit {

namespace {
using Zavel::Common::SavePrefs::SaveKey;
using Zavel::Common::SavePrefs::SavePrefs;
}  // namespace

SceneCardFilteredRaritySaveData SceneCardFilteredRaritySaveData::Load(int maxRarity) {
    SceneCardFilteredRaritySaveData data =
        SavePrefs::Get<SceneCardFilteredRaritySaveData>(SaveKey::SceneCardFilteredRarity)
            .value_or(SceneCardFilteredRaritySaveData{});
    // Rarities without a button are dropped, and one stored twice counts once.
    std::vector<int> rarities;
    // With `maxRarity` 5, a stored 3, 9, 3, 1 becomes 3, 1: order is kept, and the cleaned list is
    // not written back here.
    for (const int rarity : data.DisplaySceneCardRarity) {
        if (rarity >= 1 && rarity <= maxRarity &&
            std::find(rarities.begin(), rarities.end(), rarity) == rarities.end()) {
            rarities.push_back(rarity);
        }
    }
    data.DisplaySceneCardRarity = rarities;
    if (rarities.empty()) {
        for (int rarity = 1; rarity <= maxRarity; ++rarity) {
            data.DisplaySceneCardRarity.push_back(rarity);
        }
        data.Save();
    }
    return data;
}

void SceneCardFilteredRaritySaveData::Save() const {
    SavePrefs::Set(SaveKey::SceneCardFilteredRarity, *this);
}

bool SceneCardFilteredRaritySaveData::Shows(int rarity) const {
    return std::find(DisplaySceneCardRarity.begin(), DisplaySceneCardRarity.end(), rarity) !=
           DisplaySceneCardRarity.end();
}

bool SceneCardFilteredRaritySaveData::Switch(int rarity) {
    // The range is not checked here; a rarity without a button would be dropped at the next Load.
    if (!Shows(rarity)) {
        DisplaySceneCardRarity.push_back(rarity);
        return true;
    }
    // Refusing the last one keeps the list from becoming empty, which Load would turn into every
    // rarity.
    if (DisplaySceneCardRarity.size() <= 1) {
        return false;
    }
    std::erase(DisplaySceneCardRarity, rarity);
    return true;
}

}  // namespace Zavel::Scenes::DeckEdit
