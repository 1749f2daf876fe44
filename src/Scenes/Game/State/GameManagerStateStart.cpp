/*
 * Runs the start count-down as a coroutine with a long path for a first start and a short one for
 * a restart. On a first start a second task fills the board while the count-down goes on, and the
 * two meet at isFirstReplenishBlockEnd before play begins. Both paths end in SetMoveState.
 */
#include "Scenes/Game/State/GameManagerStateStart.h"

#include "Scenes/Game/GameManager.h"

namespace Zavel::Scenes::Game {

void GameManagerStateStart::StartState() {
    manager.StartTask(coStart());
}

engine::Task GameManagerStateStart::coStart() {
    manager.ResetFadeLayer();
    // Taken once, before the waits and SetAfter(false), so the later branches all follow the same
    // path.
    const bool restart = manager.IsRestart();
    // A room play opens with its members shown before the count-down; its bonus game does not.
    if (!restart && manager.GameMode() == GameParam::EMode::Multi && !manager.IsBonusGame()) {
        if (IUIManager* ui = manager.UIManager()) {
            ui->PlayMultiFirstAnime();
        }
        co_await engine::WaitSeconds{3.5};
    }
    if (restart) {
        co_await engine::WaitSeconds{1.1};
        manager.SetAfter(false);
    }
    manager.StartAnimation(GameManager::AnimationKind::Start);
    IGameSound* sound = manager.GameSound();
    if (sound) {
        sound->PlayBGM(manager.IsFever() ? IGameSound::BGM::Fever : IGameSound::BGM::Normal);
    }
    if (!restart) {
        if (sound) {
            sound->PlayCharaVoice(manager.CharaInfo().MainCharaIndex(),
                                  GameSound::VoiceType::game_start);
        }
        if (IUIManager* ui = manager.UIManager()) {
            ui->PlayFirstAnime();
        }
        manager.StartTask(coFirstReplenishBlock());
    }
    co_await engine::WaitSeconds{0.5};
    if (sound) {
        sound->PlayStartCountDown();
    }
    // From the start animation to this point the waits add up to 0.5 + 2.25 = 2.75 seconds. A
    // restart has waited 1.1 seconds before that, a room play's opening 3.5. IsStartReady can hold
    // the start back further.
    co_await engine::WaitSeconds{2.25};
    manager.FinishPlayStartCountDownCallback();
    GameManager* owner = &manager;
    co_await engine::WaitUntil{[owner] { return owner->IsStartReady(); }};
    if (sound) {
        sound->PlayStart();
    }
    // A restart launched no fill and gets no extra time, so it must leave before the wait on the
    // fill's flag below.
    if (restart) {
        manager.SetMoveState();
        co_return;
    }
    manager.AddExtendTime();
    // A fill slower than the count-down holds the play here; one already done lets it pass. The
    // field force, set to 0 for the fill, is updated only afterwards.
    const bool* filled = &isFirstReplenishBlockEnd;
    co_await engine::WaitUntil{[filled] { return *filled; }};
    manager.UpdateFieldForceMagnitude(true);
    manager.SetMoveState();
}

// Retried each frame until the board reports the first fill done.
engine::Task GameManagerStateStart::coFirstReplenishBlock() {
    isFirstReplenishBlockEnd = false;
    IUIManager* ui = manager.UIManager();
    if (ui) {
        ui->SetCharaSkillGaugeCheck(true);
    }
    manager.SetFieldForceMagnitude(0);
    // Without a UI manager the fill is centred on a default Vec3.
    const engine::Vec3 center = ui ? ui->GetCenterPos() : engine::Vec3{};
    while (!manager.FirstReplenishBlock({center.x, center.y})) {
        co_await engine::NextFrame{};
    }
    isFirstReplenishBlockEnd = true;
}

}  // namespace Zavel::Scenes::Game
