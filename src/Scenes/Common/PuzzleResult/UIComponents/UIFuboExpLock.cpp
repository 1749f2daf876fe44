#include "Scenes/Common/PuzzleResult/UIComponents/UIFuboExpLock.h"

namespace Zavel::Scenes::Common::PuzzleResult::UIComponents {

void UIFuboExpLock::Init(bool isMaxLevel) {
    if (unLockRoot) {
        unLockRoot->SetActive(!isMaxLevel);
    }
    if (maxLevelRoot) {
        maxLevelRoot->SetActive(isMaxLevel);
    }
}

void UIFuboExpLock::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    unLockRoot = map.Remap(unLockRoot);
    maxLevelRoot = map.Remap(maxLevelRoot);
}

}  // namespace Zavel::Scenes::Common::PuzzleResult::UIComponents
