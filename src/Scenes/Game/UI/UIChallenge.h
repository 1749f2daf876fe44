#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/Game/UI/UIBase.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Game {
class GameMission;
}

namespace Zavel::Scenes::Game::UI {

// The stage's three star challenges: a star each and a gauge cut in thirds. Any of its four
// buttons opens the pause dialog.
class UIChallenge : public UIBase {
public:
    static constexpr int StarCount = 3;

    // The third of the first unmet challenge fills from the norm before it to its own; a third
    // whose norm is no higher than the one before is full once met, else empty.
    void SetProgress(const std::vector<std::shared_ptr<GameMission>>& subMissionArray);
    void SetInteractable(bool interactable);
    void SetButtonAction(const std::function<void()>& action);
    void SetPause(bool value) override;

protected:
    void init(const GameParam& gameParam) override;
    void updateProc(float) override {}

private:
    std::vector<engine::Ref<Zavel::Common::UIComponents::UIButton>> toPauseButtonList;
    std::array<engine::Ref<engine::Image>, StarCount> starNotArray;
    std::array<engine::Ref<engine::Image>, StarCount> starGetArray;
    engine::Ref<engine::Image> gaugeBase;
    engine::Ref<engine::Image> gauge;
};

}  // namespace Zavel::Scenes::Game::UI
