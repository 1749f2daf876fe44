/*
 * Lets code that needs an IGameCoinManager run without moving coins: setup, steps, pauses and
 * added coins leave a line in the trace, while the destination and the counts are plain fields
 * that a test reads or sets.
 */
#pragma once

#include <string>
#include <vector>

#include "Scenes/Game/Parts/IGameCoinManager.h"

namespace Zavel::Scenes::Game {

// Stands in for the flying coins: records its calls and where the coins fly to.
class GameCoinManagerStandIn : public IGameCoinManager {
public:
    // The trace is held by reference, so the caller's vector must outlive this object.
    explicit GameCoinManagerStandIn(std::vector<std::string>& trace) : trace(trace) {}

    void Init(std::function<void(int)>) override { trace.push_back("coins.Init"); }
    void InitDestPos(engine::Vec3 pos) override { destPos = pos; }
    void UpdateState(float) override { trace.push_back("coins.UpdateState"); }
    void SetPause(bool pause) override { trace.push_back(pause ? "coins.Pause" : "coins.Resume"); }
    void AddCoin(const Blocks::BlockObject&, bool isBonusGame) override {
        trace.push_back(isBonusGame ? "coins.AddCoin bonus" : "coins.AddCoin");
    }
    int CoinNum() const override { return coinNum; }
    int VisibleCoinNum() const override { return visibleCoinNum; }
    // Changes the visible count only; coinNum stays as the test set it.
    void AddVisibleCoin(int add) override { visibleCoinNum += add; }

    engine::Vec3 destPos{-1, -1, -1};
    int coinNum = 0;
    int visibleCoinNum = 0;

private:
    std::vector<std::string>& trace;
};

}  // namespace Zavel::Scenes::Game
