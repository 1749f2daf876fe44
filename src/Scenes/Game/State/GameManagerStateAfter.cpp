/*
 * Closes a play in one task: the skill is forced to end, the closing sounds and animation start,
 * and the task waits until the manager reports rest. The derived class's coAfterEnd then decides
 * what follows.
 */
#include "Scenes/Game/State/GameManagerStateAfter.h"

#include "Scenes/Game/GameManager.h"

namespace Zavel::Scenes::Game {

void GameManagerStateAfter::StartState() {
    manager.StartTask(coAfter());
}

engine::Task GameManagerStateAfter::coAfter() {
    manager.ForceEndSkill();
    manager.SetFadeMiddle();
    manager.SetAfter(true);
    if (IGameSound* sound = manager.GameSound()) {
        sound->PlayEnd();
        sound->PlayCharaVoice(manager.CharaInfo().MainCharaIndex(), GameSound::VoiceType::game_end);
        sound->StopBGM();
    }
    manager.StartAnimation(GameManager::AnimationKind::End);
    GameManager* owner = &manager;
    auto atRest = [owner] { return owner->WaitAfter(); };
    co_await engine::WaitUntil{atRest};
    if (manager.IsFever()) {
        co_await engine::WaitSeconds{0.5};
        manager.ForceEndFever();
        // Rest is awaited again after the fever is ended, before the end animation is closed.
        co_await engine::WaitUntil{atRest};
    }
    manager.EndAnimation(GameManager::AnimationKind::End);
    co_await coAfterEnd();
}

}  // namespace Zavel::Scenes::Game
