#pragma once

#include "Common/Network/Http/Protocol/Data/LevelData.h"

namespace Zavel::Scenes::Common::Icon {

// The locked / max / normal reading of a level record; exactly one of the three holds.
class LevelDataState {
public:
    using LevelData = Zavel::Common::Network::Http::Protocol::Data::LevelData;

    explicit LevelDataState(const LevelData& data) : Data(data) {}

    bool IsMax() const { return Data.current == Data.max; }
    // At the cap of the present rank while more levels exist.
    bool IsLocked() const { return Data.current == Data.limit && !IsMax(); }
    bool IsNormal() const { return !IsLocked() && !IsMax(); }
    // A state over a record of its own.
    LevelDataState Clone() const { return LevelDataState(Data); }

    LevelData Data;
};

}  // namespace Zavel::Scenes::Common::Icon
