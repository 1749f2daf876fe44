/*
 * Lists the entries of the saved preferences and pairs each with its text in a constexpr table.
 * SavePrefs walks that table to delete the entries and builds a stored name from the text, so the
 * numbers play no part in storage.
 */
#pragma once

#include <array>

#include "Common/Json/EnumNames.h"

namespace Zavel::Common::SavePrefs {

// The entries of the saved preferences. The member names make the stored entry names: never rename
// one.
enum class SaveKey {
    DeviceId = 0,
    AssetBundleVersion = 1,
    Collection = 2,
    MainDeckCharaCardId = 3,
    SoundVolume = 4,
    SceneCardFilteredRarity = 5,
    DeckEditSortSaveData = 6,
    DeckEditVisitTime = 7,
    DefaultCharaCardId = 8
};
// The argument just selects the overload for this enum and its value is ignored. A new member
// needs a row here too, or DeleteAll passes over its entry.
constexpr auto EnumNames(SaveKey) {
    return std::array{Json::EnumName{SaveKey::DeviceId, "DeviceId"},
                      Json::EnumName{SaveKey::AssetBundleVersion, "AssetBundleVersion"},
                      Json::EnumName{SaveKey::Collection, "Collection"},
                      Json::EnumName{SaveKey::MainDeckCharaCardId, "MainDeckCharaCardId"},
                      Json::EnumName{SaveKey::SoundVolume, "SoundVolume"},
                      Json::EnumName{SaveKey::SceneCardFilteredRarity, "SceneCardFilteredRarity"},
                      Json::EnumName{SaveKey::DeckEditSortSaveData, "DeckEditSortSaveData"},
                      Json::EnumName{SaveKey::DeckEditVisitTime, "DeckEditVisitTime"},
                      Json::EnumName{SaveKey::DefaultCharaCardId, "DefaultCharaCardId"}};
}

}  // namespace Zavel::Common::SavePrefs
