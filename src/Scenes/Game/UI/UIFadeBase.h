#pragma once

#include "Scenes/Game/UI/UIBase.h"

namespace Zavel::Scenes::Game::UI {

// A full-screen layer on its own canvas, hidden until the play flow shows it.
class UIFadeBase : public UIBase {
public:
    void SetActive(bool isActive) { show(baseObject, isActive); }

protected:
    void init(const GameParam&) override { SetActive(false); }
    void updateProc(float) override {}
};

class UIFadeMovie final : public UIFadeBase {};
class UIFadeSkill final : public UIFadeBase {};
class UIFadePause final : public UIFadeBase {};

}  // namespace Zavel::Scenes::Game::UI
