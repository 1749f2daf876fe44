#pragma once

#include <optional>
#include <string>

#include "Common/Network/Http/Protocol/Data/PuzzleType.h"
#include "Common/Network/Http/Protocol/SupportListResponse.h"

namespace Zavel::Scenes::Common::PuzzleSetup {

// The support chosen in the last setup, for the deck's chara card it was chosen with; kept for
// the process only. Main thread only.
class PuzzleSupportSettingsHolder {
public:
    using PuzzleType = Zavel::Common::Network::Http::Protocol::Data::PuzzleType;
    using SupportData = Zavel::Common::Network::Http::Protocol::SupportListResponse::SupportData;

    static void SetSupportData(PuzzleType puzzleType, const std::string& stagemapId,
                               const std::string& charaCardId,
                               std::optional<SupportData> supportData);
    // The stored support only when all three keys are the stored ones. A pointer to the stored
    // record itself: a free support is written back as free.
    static SupportData* GetSupportData(PuzzleType puzzleType, const std::string& stagemapId,
                                       const std::string& charaCardId);
    // Forgets the support and its keys; the puzzle type stays.
    static void Reset();
};

}  // namespace Zavel::Scenes::Common::PuzzleSetup
