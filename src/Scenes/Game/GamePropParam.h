/*
 * Keeps three optional props that Init replaces together and the getters hand out by const
 * reference.
 */
#pragma once

#include <optional>

#include "Common/Network/Http/Protocol/Data/PropData.h"

namespace Zavel::Scenes::Game {

// The deck's three props; an empty slot holds none.
class GamePropParam {
public:
    using PropData = Zavel::Common::Network::Http::Protocol::Data::PropData;

    // Taken by value and moved in, so an empty argument clears what its slot held before.
    void Init(std::optional<PropData> prop1, std::optional<PropData> prop2,
              std::optional<PropData> prop3) {
        propData1 = std::move(prop1);
        propData2 = std::move(prop2);
        propData3 = std::move(prop3);
    }

    // Refers to the member itself, so a later Init shows through it.
    const std::optional<PropData>& PropData1() const { return propData1; }
    const std::optional<PropData>& PropData2() const { return propData2; }
    const std::optional<PropData>& PropData3() const { return propData3; }

private:
    std::optional<PropData> propData1;
    std::optional<PropData> propData2;
    std::optional<PropData> propData3;
};

}  // namespace Zavel::Scenes::Game
