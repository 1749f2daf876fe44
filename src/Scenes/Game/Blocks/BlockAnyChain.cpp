/*
 * Keeps the grants in two slots, where a character index of -1 marks a free one; Start fills a
 * slot, End frees it, and the two queries skip free slots.
 */
#include "Scenes/Game/Blocks/BlockAnyChain.h"

namespace Zavel::Scenes::Game::Blocks {

void BlockAnyChain::Init() {
    for (auto& info : anyChainInfo) {
        info.charaIndex.Value(-1);
        info.chainNum.Value(0);
    }
}

// With both slots held by other characters the new grant is dropped.
void BlockAnyChain::Start(int charaIndex, int chainNum) {
    for (auto& info : anyChainInfo) {
        const int holder = info.charaIndex.Value();
        if (holder == -1 || holder == charaIndex) {
            info.charaIndex.Value(charaIndex);
            info.chainNum.Value(chainNum);
            return;
        }
    }
}

void BlockAnyChain::End(int charaIndex) {
    for (auto& info : anyChainInfo) {
        if (info.charaIndex.Value() == charaIndex) {
            info.charaIndex.Value(-1);
            info.chainNum.Value(0);
            return;
        }
    }
}

bool BlockAnyChain::IsEnable() const {
    for (const auto& info : anyChainInfo) {
        if (info.charaIndex.Value() != -1) {
            return true;
        }
    }
    return false;
}

// The count must be strictly below a grant's: a grant of 5 passes a chain of 4 and refuses one of
// 5.
bool BlockAnyChain::Check(int nowChainNum) const {
    for (const auto& info : anyChainInfo) {
        if (info.charaIndex.Value() != -1 && info.chainNum.Value() > nowChainNum) {
            return true;
        }
    }
    return false;
}

}  // namespace Zavel::Scenes::Game::Blocks
