#pragma once

#include <vector>

#include "Scenes/Game/Blocks/BlockEffectKind.h"
#include "Scenes/Game/GameSortingOrder.h"

namespace Zavel::Scenes::Game::Blocks {

class BlockObject;

// The board's effects as a record of requests, until the effect framework draws them.
class BlockEffectManager {
public:
    enum class ERequest { Crash, Explosion, SizeChange, Influence, GetSize, AddSize, ChainNum };
    struct Request {
        ERequest request;
        const BlockObject* block;
        int value;  // the size shown, or the sorting order of a size change
    };

    void DispCrash(const BlockObject& block) { add(ERequest::Crash, block, 0); }
    void DispExplosion(const BlockObject& block) { add(ERequest::Explosion, block, 0); }
    void DispSizeChange(const BlockObject& block, GameSortingOrder order) {
        add(ERequest::SizeChange, block, static_cast<int>(order));
    }
    void DispInfluence(const BlockObject& block) { add(ERequest::Influence, block, 0); }
    void DispGetSize(const BlockObject& block, int size) { add(ERequest::GetSize, block, size); }
    void DispAddSize(const BlockObject& block, int gain) { add(ERequest::AddSize, block, gain); }

    // The running chain size against the cap, shown at the block; hidden at the touch's end.
    void DispChainNum(const BlockObject& block, int size) { add(ERequest::ChainNum, block, size); }
    void HideChainNum() { chainNumShown = false; }
    bool IsChainNumShown() const { return chainNumShown; }

    const std::vector<Request>& Requests() const { return requests; }
    void Clear() { requests.clear(); }

private:
    void add(ERequest request, const BlockObject& block, int value) {
        requests.push_back({request, &block, value});
        chainNumShown = chainNumShown || request == ERequest::ChainNum;
    }
    std::vector<Request> requests;
    bool chainNumShown = false;
};

}  // namespace Zavel::Scenes::Game::Blocks
