#pragma once

#include "Scenes/Game/Blocks/BlockMiniInfo.h"
#include "Scenes/Game/Effect/EffectKinds.h"

namespace Zavel::Scenes::Game::Effect {

// A deleted block's flying mini copy: in a straight line to the next block of its chain (or that
// block's own mini block while it flies), or in an eased move to a point.
class EffectBlockSprite : public EffectSprite {
public:
    void StartMove(Blocks::BlockMiniInfo& destBlock, float time);
    void StartMove(engine::Vec3 destPos, float time);
    void UpdateProc(float dt) override;

protected:
    void OnDisable() override { miniInfo = nullptr; }

private:
    // The destination block's record, owned by that block; cleared on arrival and on release.
    Blocks::BlockMiniInfo* miniInfo = nullptr;
    engine::Vec3 startPos;
};

}  // namespace Zavel::Scenes::Game::Effect
