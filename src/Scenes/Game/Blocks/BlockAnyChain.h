#pragma once

#include <array>

#include "Common/Utility/CryptoInt.h"

namespace Zavel::Scenes::Game::Blocks {

// Up to two grants that let chains mix characters below a chain count.
class BlockAnyChain {
public:
    void Init();
    void Start(int charaIndex, int chainNum);
    void End(int charaIndex);
    bool IsEnable() const;
    bool Check(int nowChainNum) const;

private:
    struct AnyChainInfo {
        Zavel::Common::Utility::CryptoInt charaIndex{-1};
        Zavel::Common::Utility::CryptoInt chainNum{0};
    };
    std::array<AnyChainInfo, 2> anyChainInfo;
};

}  // namespace Zavel::Scenes::Game::Blocks
