/*
 * Looks characters up by index, answering an empty play with InvalidCharaIndex and an index out of
 * range with null.
 */
#include "Scenes/Game/GameCharaInfo.h"

#include "Scenes/Game/GameDefine.h"

namespace Zavel::Scenes::Game {

int GameCharaInfo::MainCharaIndex() const {
    const GameCharaParam* main = MainCharaParam();
    // This is the index stored in the character, not its list position.
    return main ? main->CharaIndex() : GameDefine::InvalidCharaIndex;
}

const GameCharaParam* GameCharaInfo::GetParam(int index) const {
    if (index < 0 || index >= Count()) {
        return nullptr;
    }
    return &charaParams[static_cast<std::size_t>(index)];
}

}  // namespace Zavel::Scenes::Game
