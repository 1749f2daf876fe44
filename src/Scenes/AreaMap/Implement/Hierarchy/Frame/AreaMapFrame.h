#pragma once

#include <functional>
#include <memory>

#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::Animation {
class AnimationPlayer;
}

namespace Zavel::Scenes::AreaMap {

class ToAreaSceneDataPack;

// The home screen's fixed overlay around the map: the menu with its badge, the area list, the
// current card's way to deck editing and the newest-map button, shown once the arrival has
// played.
class AreaMapFrame : public engine::Component {
public:
    // `headerUpdateAction` refreshes the header's present count after the menu changed badges.
    void Initialize(std::shared_ptr<ToAreaSceneDataPack> dataPack,
                    std::function<void()> headerUpdateAction);
    void SetOnCurStageButton(std::function<void()> action);
    // "In" slides the frame into view, "Out" out of it; ends when the clip has played.
    engine::Task PlayFrame(bool isShowAnimation);
    void ShowPlayed();

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIButton> menuButton;
    engine::Ref<engine::SceneObject> menuBadgeIcon;
    engine::Ref<Zavel::Common::UIComponents::UIButton> listButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> cardButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> curStageButton;
    engine::Ref<Zavel::Common::Animation::AnimationPlayer> animationPlayer;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void openMenu();
    void showBadge();
    static void loadDeckEdit();

    std::shared_ptr<ToAreaSceneDataPack> dataPack;
    std::function<void()> headerUpdateAction;
};

}  // namespace Zavel::Scenes::AreaMap
