#pragma once

#include <tuple>
#include <vector>

#include "Common/Json/Field.h"

namespace Zavel::Scenes::DeckEdit {

// The rarities the scene-card list shows, in the order they were switched on; kept on the
// device.
class SceneCardFilteredRaritySaveData {
public:
    // The stored record, without the rarities that have no button (above `maxRarity` or below
    // 1); none stored, or none left, is every rarity 1 to `maxRarity`, stored at once.
    static SceneCardFilteredRaritySaveData Load(int maxRarity);
    void Save() const;

    bool Shows(int rarity) const;
    // Switches the rarity on or off; false, and nothing changes, for the last one shown.
    bool Switch(int rarity);

    std::vector<int> DisplaySceneCardRarity;

    template <class Self = SceneCardFilteredRaritySaveData>
    static constexpr auto Fields() {
        return std::tuple{
            Zavel::Common::Json::Field("DisplaySceneCardRarity", &Self::DisplaySceneCardRarity)};
    }
};

}  // namespace Zavel::Scenes::DeckEdit
