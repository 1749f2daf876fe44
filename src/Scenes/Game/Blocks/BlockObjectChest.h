#pragma once

#include <string>

#include "Common/Utility/CryptoInt.h"
#include "Scenes/Game/Blocks/BlockInitParamKinds.h"
#include "Scenes/Game/Blocks/BlockObject.h"

namespace Zavel::Scenes::Game::Blocks {

// A chest never chains; each explosion bonus costs it a hit point, and only at 0 does it grow.
class BlockObjectChest : public BlockObject {
public:
    void Init(const BlockInitParam& initParam, const BlockTypeParam& typeParam) override;
    bool ReceiveExplosionBonus(int sizeBonus, bool isDisp) override;

    const std::string& ChestId() const;
    int Hp() const { return hp.Value(); }
    void Hp(int value) { hp.Value(value); }

private:
    const BlockInitParamChest* initChestParam = nullptr;
    Zavel::Common::Utility::CryptoInt hp{0};
};

}  // namespace Zavel::Scenes::Game::Blocks
