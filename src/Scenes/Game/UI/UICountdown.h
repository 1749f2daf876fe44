#pragma once

#include "Scenes/Game/UI/UIBase.h"
#include "engine/animation/clip_player.h"

namespace Zavel::Scenes::Game::UI {

// The last five seconds as one clip, held at the second the play timer shows.
class UICountdown : public UIBase {
public:
    static constexpr float CountdownStartRemainTime = 5.0f;

    void SetEnable(bool enable);
    void SetTime(float remainTime);
    // A pause stops the clip; the next frame's SetEnable(true) plays it again and SetTime puts
    // it back at its second.
    void SetPause(bool value) override;
    void SetAfter(bool value) override;

protected:
    void init(const GameParam& gameParam) override;
    void updateProc(float) override {}

private:
    bool isClipPlaying() const;

    engine::Ref<engine::SceneObject> countdown;
    float remainGameTime = 0;
    engine::Ref<engine::ClipPlayer> countdownAnimation;
};

}  // namespace Zavel::Scenes::Game::UI
