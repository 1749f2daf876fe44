#pragma once

#include "Scenes/Game/UI/UIBase.h"
#include "engine/animation/clip_player.h"

namespace Zavel::Scenes::Game::UI {

// The full-screen warning about the big block, on while the room's flag is. Its clip starts
// over each time it turns on; the every-frame calls leave a running alert alone.
class UIBigBlockAlert : public UIBase {
public:
    void SetEnable(bool enable);
    void SetPause(bool value) override;
    void SetAfter(bool value) override;

protected:
    void init(const GameParam& gameParam) override;
    void updateProc(float) override {}

private:
    engine::Ref<engine::ClipPlayer> animation;
};

}  // namespace Zavel::Scenes::Game::UI
