#pragma once

#include <vector>

#include "Scenes/Game/Blocks/BlockEffectManager.h"

namespace Zavel::Scenes::Game::Blocks {

// The board's effect calls as a record, for tests of the board's rules; it shows nothing and
// needs no scene object.
class BlockEffectRecorder : public BlockEffectManager {
public:
    enum class ERequest { Crash, Explosion, SizeChange, Influence, GetSize, AddSize, ChainNum };
    struct Request {
        ERequest request;
        const BlockObject* block;
        int value;  // the size shown, the crash effect, or the sorting order of a size change
    };

    void Init() override {}
    void DispCrash(const BlockObject& block) override;
    void DispExplosion(const BlockObject& block) override { add(ERequest::Explosion, block, 0); }
    void DispSizeChange(const BlockObject& block, GameSortingOrder order) override {
        add(ERequest::SizeChange, block, static_cast<int>(order));
    }
    void DispInfluence(const BlockObject& block) override { add(ERequest::Influence, block, 0); }
    Effect::EffectNumberSprite* DispGetSize(const BlockObject& block, int size) override {
        add(ERequest::GetSize, block, size);
        return nullptr;
    }
    void DispAddSize(const BlockObject& block, int gain) override {
        add(ERequest::AddSize, block, gain);
    }
    void DispChainNum(const BlockObject& block, int num, int) override {
        add(ERequest::ChainNum, block, num);
    }
    void ResetChainNum() override { chainNumShown = false; }
    int GetCrashEffectIndex(int chainSize) const override;
    // Crash thresholds for GetCrashEffectIndex; none gives 0.
    void SetCrashThresholds(std::vector<int> thresholds) {
        crashThresholds = std::move(thresholds);
    }

    bool IsChainNumShown() const { return chainNumShown; }
    const std::vector<Request>& Requests() const { return requests; }
    void Clear() { requests.clear(); }

private:
    void add(ERequest request, const BlockObject& block, int value) {
        requests.push_back({request, &block, value});
        chainNumShown = chainNumShown || request == ERequest::ChainNum;
    }
    std::vector<Request> requests;
    std::vector<int> crashThresholds;
    bool chainNumShown = false;
};

}  // namespace Zavel::Scenes::Game::Blocks
