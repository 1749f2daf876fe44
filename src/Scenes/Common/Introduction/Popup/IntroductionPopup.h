#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Common/UIComponents/UITouchArea/UITouchArea.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/Popup/ContentsWrapPopup.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Common::Resource {
enum class ResourceItem : std::uint16_t;
}

namespace Zavel::Scenes::Common::Introduction::Popup {

// One cut of the first-run story: its parts animate in one after another, then a tap indicator
// shows, and a tap goes on. A tap before the end shows every part at its end at once.
class IntroductionPopup : public engine::Component {
public:
    enum class CutType {
        Introduction1 = 1,
        Introduction2BeforeGetCard = 2,
        Introduction3BeforePuzzle = 3,
        Introduction4AfterPuzzle = 4,
        AtAreamapAfterFirstBuildingOpen = 5,
        AtAreamapFinishIntroduction = 6,
    };

    // The in-build template of a cut; throws std::invalid_argument for a value outside the
    // enumeration.
    static Zavel::Common::Resource::ResourceItem TemplateItem(CutType type);
    // `onTapAreaTapped` runs at the tap after the cut has finished; the cut then closes.
    static IntroductionPopup* Create(CutType type, std::function<void()> onTapAreaTapped);

    bool IsAllAnimationFinished() const { return isAllAnimationFinished; }

    // Template settings.
    std::vector<engine::Ref<Zavel::Common::Animation::AnimationPlayer>> animationPlayers;
    float animationStartWaitTimeSec = 1.0f;
    float animationInterval = 0.5f;
    engine::Ref<engine::SceneObject> tapObject;
    engine::Ref<Zavel::Common::UIComponents::UITouchArea> tapArea;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void init(std::function<void()> onTapped);
    engine::Task ready();
    engine::Task playAnimations();
    void onTap();
    void finish();

    Zavel::Common::Utility::LoadChecker initChecker;
    engine::Ref<Common::Popup::ContentsWrapPopup> popupImpl;
    bool isAllAnimationFinished = false;
    std::function<void()> onTapAreaTapped;
};

}  // namespace Zavel::Scenes::Common::Introduction::Popup
