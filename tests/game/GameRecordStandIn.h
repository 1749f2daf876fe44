#pragma once

#include <string>
#include <vector>

#include "Scenes/Game/Parts/IGameRecord.h"

namespace Zavel::Scenes::Game {

// Stands in for the play record: records its calls.
class GameRecordStandIn : public IGameRecord {
public:
    explicit GameRecordStandIn(std::vector<std::string>& trace) : trace(trace) {}

    void Init(const GameCharaInfo&) override { trace.push_back("record.Init"); }
    void StartFever() override { trace.push_back("record.StartFever"); }
    void UpdateRensaNum(int rensaNum) override {
        trace.push_back("record.UpdateRensaNum " + std::to_string(rensaNum));
    }

private:
    std::vector<std::string>& trace;
};

}  // namespace Zavel::Scenes::Game
