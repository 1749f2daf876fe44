/*
 * Writes a text line for each forwarded call into a trace the caller owns, then passes the same
 * arguments on to a real record held inside the object. Since the trace is shared by reference,
 * lines that other objects push into the same vector fall between these in call order. PlayRecord
 * hands out the inner record, so a reader sees the counts of the calls made so far.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Scenes/Game/Blocks/BlockList.h"
#include "Scenes/Game/GameRecord.h"
#include "Scenes/Game/Parts/IGameRecord.h"

namespace Zavel::Scenes::Game {

// Stands in for the play record: records its calls and counts them in a real record, which the
// missions read.
class GameRecordStandIn : public IGameRecord {
public:
    explicit GameRecordStandIn(std::vector<std::string>& trace) : trace(trace) {}

    void Init(const GameCharaInfo& charaInfo) override {
        trace.push_back("record.Init");
        counts.Init(charaInfo);
    }
    void DeleteProc(const Blocks::BlockList& deleteList) override;
    void UpdateCharaBlockScore(const std::string& charaId, std::int64_t score) override {
        trace.push_back("record.UpdateCharaBlockScore " + charaId + " " + std::to_string(score));
        counts.UpdateCharaBlockScore(charaId, score);
    }
    void StartFever() override {
        trace.push_back("record.StartFever");
        counts.StartFever();
    }
    void UpdateRensaNum(int rensaNum) override {
        trace.push_back("record.UpdateRensaNum " + std::to_string(rensaNum));
        counts.UpdateRensaNum(rensaNum);
    }
    void BossGaugeProc(std::int64_t gauge) override {
        trace.push_back("record.BossGaugeProc " + std::to_string(gauge));
        counts.BossGaugeProc(gauge);
    }
    const GameRecord& PlayRecord() const override { return counts; }

    // Public, so a test can reach the counts without leaving a line in the trace.
    GameRecord counts;

private:
    // Only a reference, so the vector must outlive this object.
    std::vector<std::string>& trace;
};

// The trace gets just the count, so a list of three gives "record.DeleteProc 3" whichever blocks
// it holds.
inline void GameRecordStandIn::DeleteProc(const Blocks::BlockList& deleteList) {
    trace.push_back("record.DeleteProc " + std::to_string(deleteList.Count()));
    counts.DeleteProc(deleteList);
}

}  // namespace Zavel::Scenes::Game
