#pragma once

#include <functional>
#include <memory>

#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Common::Header {

// What the row beside the header opens: the notice list, the present box, and the settings
// after the server's "setting/info" answer. Tests record the calls.
class HeaderOutsideActions {
public:
    virtual ~HeaderOutsideActions() = default;
    virtual void OpenInformationList();
    // `onClose` takes the present count the box reports when it closes.
    virtual void OpenPresentBox(std::function<void()> returnToPreviousSceneAction,
                                std::function<void(int presentCount)> onClose);
    virtual void OpenSetting(std::function<void()> returnToPreviousSceneAction);

    static HeaderOutsideActions& Current();
    static void Set(std::shared_ptr<HeaderOutsideActions> actions);
};

// The information, present box and settings buttons beside the header. Shown groups close up
// into the first slots in that order; hidden ones keep their place.
class HeaderOutsideButton : public engine::Component {
public:
    void Initialize(bool isShowInfomationButton, bool isInfomationNewBadge,
                    bool isShowPresentBoxButton, int presentCount, bool isShowSettingButton,
                    bool isSettingNewBadge, std::function<void()> returnToPreviousSceneAction);
    void SetInfomationButtonEnable(bool isEnable);
    void SetPresentButtonEnable(bool isEnable);
    void SetSettingButtonEnable(bool isEnable);
    void SetInfomationNewBadge(bool isNewBadge);
    void SetSettingNewBadge(bool isNewBadge);
    // The mark shows above 0; the count reads "99+" from 100 up.
    void SetPresentCount(int presentCount);

    // Template.
    engine::Ref<engine::SceneObject> infomationGroup;
    engine::Ref<engine::SceneObject> presentBoxGroup;
    engine::Ref<engine::SceneObject> settingGroup;
    engine::Ref<engine::SceneObject> infomationNewIcon;
    engine::Ref<engine::SceneObject> presentNewIcon;
    engine::Ref<engine::SceneObject> settingNewIcon;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> presentBoxCountText;
    engine::Ref<Zavel::Common::UIComponents::UIButton> infomationButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> settingButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> presentButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void layout();

    engine::Vec3 infomationButtonLocalPosition;
    engine::Vec3 presentButtonLocalPosition;
    engine::Vec3 settingButtonLocalPosition;
    std::function<void()> returnToPreviousSceneAction;
};

}  // namespace Zavel::Scenes::Common::Header
