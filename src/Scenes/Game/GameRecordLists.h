#pragma once

#include <vector>

#include "Common/Network/Http/Protocol/Data/HighScorePlayData.h"
#include "Common/Network/Http/Protocol/Data/PuzzleResultFuboData.h"
#include "Common/Network/Http/Protocol/Data/SizeData.h"
#include "Scenes/Game/GameCharaParam.h"
#include "Scenes/Game/GameRecord.h"

namespace Zavel::Scenes::Game {

// The lists a play's record gives the finish request and the result details, in the record's
// order. Plain sums of the record, so the server can recount them from the same rows.
class GameRecordLists {
public:
    using FuboData = Zavel::Common::Network::Http::Protocol::Data::PuzzleResultFuboData;
    using SizeData = Zavel::Common::Network::Http::Protocol::Data::SizeData;
    using EraseFuboData =
        Zavel::Common::Network::Http::Protocol::Data::HighScorePlayData::EraseFuboData;

    // One entry per character of the record, with its sizes as first counted.
    static std::vector<FuboData> CreatePuzzleResultFuboDataList(const GameRecord& record);
    // Chain lengths and their counts.
    static std::vector<SizeData> CreatePuzzleResultChainList(const GameRecord& record);
    // The play's characters, in order, that have a record.
    static std::vector<EraseFuboData> CreateEraseFuboList(
        const GameRecord& record, const std::vector<GameCharaParam>& charaParams);
    // The same characters' sizes summed over all of them, by size ascending.
    static std::vector<SizeData> CreateEraseSizeList(
        const GameRecord& record, const std::vector<GameCharaParam>& charaParams);
};

}  // namespace Zavel::Scenes::Game
