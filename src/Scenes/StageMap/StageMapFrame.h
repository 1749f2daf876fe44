#pragma once

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::Animation {
class AnimationPlayer;
}

namespace Zavel::Scenes::StageMap {

class StageMapDataPack;

// The fixed furniture around the road: the way home, the main menu, deck edit, the map's info
// and the switch between the map's normal and hard mode. It comes in with its clip and then shows
// the header.
class StageMapFrame : public engine::Component {
public:
    void Initialize(std::shared_ptr<StageMapDataPack> dataPack, engine::SceneObject* layerHeader,
                    std::function<void()> headerUpdateAction);
    // Plays "Default" where the template has it; then the header shows.
    engine::Task PlayInAnimation();

    // Template.
    engine::Ref<Zavel::Common::Animation::AnimationPlayer> animationPlayer;
    engine::Ref<Zavel::Common::UIComponents::UIButton> backButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> menuButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> cardButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> infoButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> toHardModeButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> toNormalModeButton;
    engine::Ref<engine::SceneObject> disableToHardModeButtonImage;
    engine::Ref<engine::SceneObject> menuNewBadge;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void setModeButtons();
    void openMenu();
    void showBadge();
    void openInfo();

    std::shared_ptr<StageMapDataPack> dataPack;
    engine::Ref<engine::SceneObject> layerHeader;
    std::function<void()> headerUpdateAction;
    // A second tap while the map's info is asked for sends nothing more.
    bool isInfoRequesting = false;
};

}  // namespace Zavel::Scenes::StageMap
