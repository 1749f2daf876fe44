#pragma once

#include <cstdint>

#include "Common/Network/Http/Protocol/Data/ExpData.h"
#include "Common/Network/Http/Protocol/Data/LevelData.h"
#include "Scenes/Common/Icon/LevelDataState.h"

namespace Zavel::Scenes::DeckEdit {

// One gauge state of a growable value: the level shown, the experience total and how far the
// gauge stands towards the next level.
class ExpGaugeData {
public:
    using LevelDataState = Scenes::Common::Icon::LevelDataState;

    ExpGaugeData(std::int64_t exp, int percentage, const LevelDataState& levelDataState)
        : Level(levelDataState.Data.current),
          Exp(exp),
          ProgressPercentageDecimal(static_cast<float>(percentage) / 100.0f),
          levelDataState(levelDataState),
          progressPercentage(percentage) {}
    // From the server's numbers.
    ExpGaugeData(const Zavel::Common::Network::Http::Protocol::Data::ExpData& data,
                 const Zavel::Common::Network::Http::Protocol::Data::LevelData& levelData)
        : ExpGaugeData(data.exp, data.percentageToNext, LevelDataState(levelData)) {}

    ExpGaugeData Clone() const { return ExpGaugeData(Exp, progressPercentage, levelDataState); }

    int Level;
    std::int64_t Exp;
    float ProgressPercentageDecimal;
    const LevelDataState& GetLevelDataState() const { return levelDataState; }
    int ProgressPercentage() const { return progressPercentage; }

private:
    LevelDataState levelDataState;
    int progressPercentage;
};

}  // namespace Zavel::Scenes::DeckEdit
