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
class StageMapReplayFrame;

// The fixed furniture around the road: the way home, the main menu, deck edit, the map's info,
// replay mode and the switch between the map's normal and hard mode. It comes in with its clip
// and then shows the header. In replay mode it gives way to the replay frame.
class StageMapFrame : public engine::Component {
public:
    // `onReplay` is the replay button's action.
    void Initialize(std::shared_ptr<StageMapDataPack> dataPack, engine::SceneObject* layerHeader,
                    std::function<void()> headerUpdateAction, std::function<void()> onReplay);
    // Plays "Default" where the template has it; then the header shows.
    engine::Task PlayInAnimation();
    // The header goes at once and the frame at once after its "Out" starts; the replay frame
    // stands in its place until its finish button, which brings the frame back and then runs
    // `onFinish`. False, with the frame left as it was, while a replay frame already stands or
    // without the replay frame's template; the first is reported.
    bool ChangeReplayMode(std::function<void()> onFinish);
    bool IsReplayMode() const;

    // Template.
    engine::Ref<Zavel::Common::Animation::AnimationPlayer> animationPlayer;
    engine::Ref<Zavel::Common::UIComponents::UIButton> backButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> menuButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> cardButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> infoButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> replayButton;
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
    engine::Ref<StageMapReplayFrame> replayFrame;
    // A second tap while the map's info is asked for sends nothing more.
    bool isInfoRequesting = false;
};

}  // namespace Zavel::Scenes::StageMap
