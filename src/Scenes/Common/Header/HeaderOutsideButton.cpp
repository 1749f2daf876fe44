/*
 * Runs three button groups, for information, presents and settings, with their badges and
 * positions. Initialize records where the groups stand, binds the buttons and then applies
 * visibility and badges; each change of visibility closes the gaps between the groups. Presses go
 * through one shared HeaderOutsideActions object that Set can replace, so the buttons do not open
 * screens themselves. The present popup reports its count back on closing, which refreshes the
 * badge.
 */
#include "Scenes/Common/Header/HeaderOutsideButton.h"

#include <array>
#include <utility>

#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/SettingInfoRequest.h"
#include "Common/Network/Http/Protocol/SettingInfoResponse.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Information/InformationListPopup.h"
#include "Scenes/PresentBox/PresentBoxPopup.h"
#include "Scenes/SceneManager.h"
#include "Scenes/Setting/SettingSceneDataPack.h"

namespace Zavel::Scenes::Common::Header {

namespace {

// Holds the one shared handler, created on first use. It is never null, since Set puts a default
// in place of null, and so Current can dereference it without a test.
std::shared_ptr<HeaderOutsideActions>& currentActions() {
    static std::shared_ptr<HeaderOutsideActions> actions = std::make_shared<HeaderOutsideActions>();
    return actions;
}

}  // namespace

// The reference is meant for immediate use: a later Set may destroy the object behind it.
HeaderOutsideActions& HeaderOutsideActions::Current() {
    return *currentActions();
}

// The scene changes only once the response has arrived, because the setting scene's data pack
// carries both that response and the way back.
void HeaderOutsideActions::OpenSetting(std::function<void()> returnToPreviousSceneAction) {
    using namespace Zavel::Common::Network::Http;
    HttpManager::SendRequest<Protocol::SettingInfoRequest, Protocol::SettingInfoResponse>(
        {}, [back = std::move(returnToPreviousSceneAction)](
                const Protocol::SettingInfoResponse& response) {
            SceneManager::Instance()->LoadScene(
                SceneBuildIndex::Setting,
                std::make_shared<Setting::SettingSceneDataPack>(back, response));
        });
}

void HeaderOutsideActions::OpenInformationList() {
    Information::InformationListPopup::Open();
}

void HeaderOutsideActions::OpenPresentBox(std::function<void()> returnToPreviousSceneAction,
                                          std::function<void(int presentCount)> onClose) {
    // Only the present count of the popup's result is passed on, and an empty onClose is allowed.
    PresentBox::PresentBoxPopup::Open(
        std::move(returnToPreviousSceneAction),
        [onClose = std::move(onClose)](const PresentBox::PresentBoxResultData& result) {
            if (onClose) {
                onClose(result.PresentCount);
            }
        });
}

// Null brings the default actions back.
void HeaderOutsideActions::Set(std::shared_ptr<HeaderOutsideActions> actions) {
    currentActions() = actions ? std::move(actions) : std::make_shared<HeaderOutsideActions>();
}

// The groups must stand at their template positions on entry, since these become the slots that
// layout hands out.
void HeaderOutsideButton::Initialize(bool isShowInfomationButton, bool isInfomationNewBadge,
                                     bool isShowPresentBoxButton, int presentCount,
                                     bool isShowSettingButton, bool isSettingNewBadge,
                                     std::function<void()> returnAction) {
    // Read before any of the enable setters below, because those call layout, which moves groups.
    infomationButtonLocalPosition = infomationGroup->GetTransform().LocalPosition();
    presentButtonLocalPosition = presentBoxGroup->GetTransform().LocalPosition();
    settingButtonLocalPosition = settingGroup->GetTransform().LocalPosition();

    // The callbacks hold a checked reference instead of a bare pointer, as a press or a closing
    // popup may come after this component is gone.
    engine::Ref<HeaderOutsideButton> self = this;
    infomationButton->SetOnClickAction(
        [] { HeaderOutsideActions::Current().OpenInformationList(); });
    presentButton->SetOnClickAction([self] {
        if (!self) {
            return;
        }
        // The return action is read at the press, so it may be assigned after the binding. It is
        // passed as a copy and stays available for the next press.
        HeaderOutsideActions::Current().OpenPresentBox(self->returnToPreviousSceneAction,
                                                       [self](int count) {
                                                           if (self) {
                                                               self->SetPresentCount(count);
                                                           }
                                                       });
    });
    settingButton->SetOnClickAction([self] {
        if (self) {
            HeaderOutsideActions::Current().OpenSetting(self->returnToPreviousSceneAction);
        }
    });

    // Each setter lays the groups out again from all three active flags, so the arrangement is
    // final only after the third.
    SetInfomationButtonEnable(isShowInfomationButton);
    SetPresentButtonEnable(isShowPresentBoxButton);
    SetSettingButtonEnable(isShowSettingButton);
    SetInfomationNewBadge(isInfomationNewBadge);
    SetPresentCount(presentCount);
    SetSettingNewBadge(isSettingNewBadge);
    returnToPreviousSceneAction = std::move(returnAction);
}

// The flag is set before layout, which reads it to decide who takes a slot.
void HeaderOutsideButton::SetInfomationButtonEnable(bool isEnable) {
    infomationGroup->SetActive(isEnable);
    layout();
}

void HeaderOutsideButton::SetPresentButtonEnable(bool isEnable) {
    presentBoxGroup->SetActive(isEnable);
    layout();
}

void HeaderOutsideButton::SetSettingButtonEnable(bool isEnable) {
    settingGroup->SetActive(isEnable);
    layout();
}

void HeaderOutsideButton::SetInfomationNewBadge(bool isNewBadge) {
    infomationNewIcon->SetActive(isNewBadge);
}

void HeaderOutsideButton::SetSettingNewBadge(bool isNewBadge) {
    settingNewIcon->SetActive(isNewBadge);
}

// A count of 0 hides the badge but still writes "0"; 99 is written as it is, and 100 or more
// becomes "99+".
void HeaderOutsideButton::SetPresentCount(int presentCount) {
    presentNewIcon->SetActive(presentCount > 0);
    if (presentCount < 100) {
        presentBoxCountText->SetTextFormat("{0}", presentCount);
    } else {
        presentBoxCountText->SetText("99+");
    }
}

// Moves the visible groups up into the first free slots, in the order information, present,
// setting. Hidden groups keep their last position and are placed again when shown.
void HeaderOutsideButton::layout() {
    const std::array<engine::Vec3, 3> slots{infomationButtonLocalPosition,
                                            presentButtonLocalPosition, settingButtonLocalPosition};
    // The information group is never moved, because it can only stand in slot 0. With it hidden,
    // present takes slot 0 and setting slot 1; with all three visible they take 1 and 2, so the
    // index stays within the array.
    std::size_t next = infomationGroup->ActiveSelf() ? 1 : 0;
    if (presentBoxGroup->ActiveSelf()) {
        presentBoxGroup->GetTransform().SetLocalPosition(slots[next]);
        ++next;
    }
    if (settingGroup->ActiveSelf()) {
        settingGroup->GetTransform().SetLocalPosition(slots[next]);
    }
}

// Covers the template references only; the recorded positions and the return action are set by
// Initialize.
void HeaderOutsideButton::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    infomationGroup = map.Remap(infomationGroup);
    presentBoxGroup = map.Remap(presentBoxGroup);
    settingGroup = map.Remap(settingGroup);
    infomationNewIcon = map.Remap(infomationNewIcon);
    presentNewIcon = map.Remap(presentNewIcon);
    settingNewIcon = map.Remap(settingNewIcon);
    presentBoxCountText = map.Remap(presentBoxCountText);
    infomationButton = map.Remap(infomationButton);
    settingButton = map.Remap(settingButton);
    presentButton = map.Remap(presentButton);
}

}  // namespace Zavel::Scenes::Common::Header
