#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Scenes/Game/Blocks/BlockList.h"
#include "Scenes/Game/Parts/IGameRecord.h"

namespace Zavel::Scenes::Game {

// Stands in for the play record: records its calls.
class GameRecordStandIn : public IGameRecord {
public:
    explicit GameRecordStandIn(std::vector<std::string>& trace) : trace(trace) {}

    void Init(const GameCharaInfo&) override { trace.push_back("record.Init"); }
    void DeleteProc(const Blocks::BlockList& deleteList) override;
    void UpdateCharaBlockScore(const std::string& charaId, std::int64_t score) override {
        trace.push_back("record.UpdateCharaBlockScore " + charaId + " " + std::to_string(score));
    }
    void StartFever() override { trace.push_back("record.StartFever"); }
    void UpdateRensaNum(int rensaNum) override {
        trace.push_back("record.UpdateRensaNum " + std::to_string(rensaNum));
    }

private:
    std::vector<std::string>& trace;
};

inline void GameRecordStandIn::DeleteProc(const Blocks::BlockList& deleteList) {
    trace.push_back("record.DeleteProc " + std::to_string(deleteList.Count()));
}

}  // namespace Zavel::Scenes::Game
