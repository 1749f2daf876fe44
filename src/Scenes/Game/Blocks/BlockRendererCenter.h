#pragma once

#include "Scenes/Game/Blocks/BlockRendererBase.h"

namespace Zavel::Scenes::Game::Blocks {

// The Center block is drawn by every sprite renderer of its object and below.
class BlockRendererCenter : public BlockRendererBase {
public:
    void Init() override;
};

}  // namespace Zavel::Scenes::Game::Blocks
