#pragma once

#include "Scenes/Game/UI/UIBase.h"

namespace Zavel::Scenes::Game::UI {

// A widget of the HUD whose own behaviour is built later: it switches itself off at set-up,
// so its object stays hidden and the manager neither steps it nor broadcasts to it.
class UIStandIn final : public UIBase {
protected:
    void init(const GameParam&) override { setEnableUI(false); }
    void updateProc(float) override {}
};

}  // namespace Zavel::Scenes::Game::UI
