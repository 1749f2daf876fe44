/*
 * Gives the play flow one widget through which to reach the pause dialog, shown and hidden by
 * switching the base object. The dialog and mission types are only forward-declared, which is
 * enough for the references and shared_ptr used here.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Scenes/Game/UI/UIBase.h"

namespace Zavel::Scenes::Game {
class GameMission;
}

namespace Zavel::Scenes::Game::UI {

namespace Pause {
class PauseDialog;
}

// Owns the stage pause dialog, hidden until the play flow pauses.
class UIPause : public UIBase {
public:
    void SetButtonAction(std::function<void()> resumeAction,
                         std::function<void()> goToStagemapAction,
                         std::function<void()> retryAction);
    void ShowDialog(const GameMission& mainMission,
                    const std::vector<std::shared_ptr<GameMission>>& subMissionArray,
                    std::int64_t score);
    void HideDialog() { show(baseObject, false); }

protected:
    void init(const GameParam& gameParam) override;
    void updateProc(float) override {}

private:
    // Filled by init; stays empty in a Multi play, where init returns before the lookup.
    engine::Ref<Pause::PauseDialog> pauseDialog;
};

}  // namespace Zavel::Scenes::Game::UI
