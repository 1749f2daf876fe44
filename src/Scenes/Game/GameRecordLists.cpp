/*
 * Copies the record's masked counters into plain rows without changing the record. Two of the
 * lists follow the record's own order. The other two go through the given characters and look each
 * one up by id, skipping those without a record; one sums up per character, the other merges the
 * sizes of all of them.
 */
#include "Scenes/Game/GameRecordLists.h"

#include <algorithm>
#include <map>

namespace Zavel::Scenes::Game {

namespace {

// One row per distinct size, in the order of first counting; Value() gives the plain count.
std::vector<GameRecordLists::SizeData> SizeList(const GameRecordCounter<int>& counter) {
    std::vector<GameRecordLists::SizeData> list;
    list.reserve(counter.Entries().size());
    for (const auto& [size, qty] : counter.Entries()) {
        list.push_back({size, qty.Value()});
    }
    return list;
}

// Points into the given record, so the result is good only while that record is unchanged.
const GameRecord::BlockRecord* FindRecord(const GameRecord& record, const std::string& charaId) {
    for (const auto& [id, blockRecord] : record.CharaBlockRecordDict()) {
        if (id == charaId) {
            return &blockRecord;
        }
    }
    return nullptr;
}

}  // namespace

std::vector<GameRecordLists::FuboData> GameRecordLists::CreatePuzzleResultFuboDataList(
    const GameRecord& record) {
    std::vector<FuboData> list;
    for (const auto& [id, blockRecord] : record.CharaBlockRecordDict()) {
        FuboData data;
        data.fuboId = id;
        data.score = blockRecord.Score();
        data.eraseList = SizeList(blockRecord.DeleteSizeDict());
        list.push_back(std::move(data));
    }
    return list;
}

std::vector<GameRecordLists::SizeData> GameRecordLists::CreatePuzzleResultChainList(
    const GameRecord& record) {
    return SizeList(record.ChainNumDict());
}

std::vector<GameRecordLists::EraseFuboData> GameRecordLists::CreateEraseFuboList(
    const GameRecord& record, const std::vector<GameCharaParam>& charaParams) {
    std::vector<EraseFuboData> list;
    for (const GameCharaParam& chara : charaParams) {
        const GameRecord::BlockRecord* blockRecord = FindRecord(record, chara.CharaId());
        if (!blockRecord) {
            continue;
        }
        EraseFuboData data;
        data.charaCardId = chara.CharaId();
        data.score = blockRecord->Score();
        for (const auto& [size, qty] : blockRecord->DeleteSizeDict().Entries()) {
            // Size 3 counted twice and size 5 once give eraseSize 3 * 2 + 5 = 11, eraseQty 3 and
            // maxSize 5.
            data.eraseSize += size * qty.Value();
            data.eraseQty += qty.Value();
            data.maxSize = std::max(data.maxSize, size);
        }
        // A character with nothing deleted would divide by zero, so it gets 0. The casts keep the
        // fraction: 11 / 3 is about 3.67, not 3.
        data.averageSize = data.eraseQty < 1 ? 0.0f
                                             : static_cast<float>(data.eraseSize) /
                                                   static_cast<float>(data.eraseQty);
        list.push_back(std::move(data));
    }
    return list;
}

std::vector<GameRecordLists::SizeData> GameRecordLists::CreateEraseSizeList(
    const GameRecord& record, const std::vector<GameCharaParam>& charaParams) {
    // The map's key order makes the result ascend by size, and a new key starts at 0. With 4 twice
    // and 3 once for one character and 4 once for another, the rows are 3: 1 and 4: 3.
    std::map<int, int> bySize;
    for (const GameCharaParam& chara : charaParams) {
        if (const GameRecord::BlockRecord* blockRecord = FindRecord(record, chara.CharaId())) {
            for (const auto& [size, qty] : blockRecord->DeleteSizeDict().Entries()) {
                bySize[size] += qty.Value();
            }
        }
    }
    std::vector<SizeData> list;
    for (const auto& [size, qty] : bySize) {
        list.push_back({size, qty});
    }
    return list;
}

}  // namespace Zavel::Scenes::Game
