#include "Scenes/Game/Blocks/BlockManagerParam.h"

#include "engine/text/format.h"

#include "engine/core/log.h"

namespace Zavel::Scenes::Game::Blocks {

float BlockManagerParam::GetBigBlockStartPosY(int size) const {
    float posY = -1.0f;
    for (const auto& info : bigBlockStartInfos) {
        if (info.size <= size) {
            posY = info.posY;
            engine::Log::Info(engine::Format("BigBlockStart:size={0}, pos={1}", size, posY));
        }
    }
    return posY;
}

}  // namespace Zavel::Scenes::Game::Blocks
