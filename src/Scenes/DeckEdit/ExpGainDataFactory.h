#pragma once

#include <cstdint>
#include <vector>

#include "Common/Network/Http/Protocol/Data/GrowthDefineData.h"
#include "Scenes/DeckEdit/ExpGainData.h"

namespace Zavel::Scenes::DeckEdit {

// Previews what experience would do to a growable value across its growth rows, up to its
// limit. Only a preview: the server's answer decides the growth.
class ExpGainDataFactory {
public:
    using GrowthDefineData = Zavel::Common::Network::Http::Protocol::Data::GrowthDefineData;
    using LevelDataState = Scenes::Common::Icon::LevelDataState;

    // `growthMasts` run from the current level upward and are never empty.
    static ExpGainData CreateExpGainData(const LevelDataState& currentLevelState,
                                         std::int64_t currentExp, std::int64_t gainExp,
                                         const std::vector<GrowthDefineData>& growthMasts);

    static ExpGaugeData createExpGaugeData(std::int64_t exp, const LevelDataState& levelState,
                                           const std::vector<GrowthDefineData>& rows);
    // The first row whose range holds exp; past them all, the last row.
    static const GrowthDefineData& findGrowtMastByExp(std::int64_t exp,
                                                      const std::vector<GrowthDefineData>& rows);
    static bool isInRange(const GrowthDefineData& row, std::int64_t exp);
    static int calcExpProgressPercentage(const GrowthDefineData& row, std::int64_t exp);
    static bool isMaxLevel(const GrowthDefineData& row);
};

}  // namespace Zavel::Scenes::DeckEdit
