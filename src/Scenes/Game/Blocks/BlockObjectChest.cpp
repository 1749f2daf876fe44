/*
 * Counts explosion bonuses against the chest's hit points and passes them on as growth once the
 * points are used up.
 */
#include "Scenes/Game/Blocks/BlockObjectChest.h"

namespace Zavel::Scenes::Game::Blocks {

void BlockObjectChest::Init(const BlockInitParam& initParam, const BlockTypeParam& typeParam) {
    BlockObject::Init(initParam, typeParam);
    initChestParam = dynamic_cast<const BlockInitParamChest*>(&initParam);
    Hp(initChestParam ? initChestParam->Hp() : 0);
}

bool BlockObjectChest::ReceiveExplosionBonus(int sizeBonus, bool isDisp) {
    Hp(Hp() - 1);
    // With 2 hit points the first bonus only shows the influence effect; the second brings them to
    // 0 and adds its size.
    if (Hp() < 1) {
        return addSize(sizeBonus, isDisp, true);
    }
    effectManager->DispInfluence(*this);
    return false;
}

const std::string& BlockObjectChest::ChestId() const {
    static const std::string none;
    return initChestParam ? initChestParam->ChestId() : none;
}

}  // namespace Zavel::Scenes::Game::Blocks
