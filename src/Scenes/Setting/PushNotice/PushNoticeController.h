/*
 * Declares a settings page that keeps an on/off state per notice type and the switch items that
 * show them. The template fields are references wired up when the page is built, while the status
 * map and the back action belong to one opening of the page. Create takes the load and its
 * callbacks, and Initialize receives the back action for the page made.
 */
#pragma once

#include <functional>
#include <map>
#include <string>

#include "Common/Utility/LoadChecker.h"
#include "Scenes/Setting/PushNotice/PushNotificationType.h"
#include "Scenes/Setting/PushNotice/UINotificationItem.h"
#include "Scenes/Setting/SettingViewControllerBase.h"
#include "engine/core/clone_map.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Setting::PushNotice {

// The push-notice page: one general switch. It starts on at every opening; nothing of it is
// stored or sent.
class PushNoticeController : public SettingViewControllerBase {
public:
    static void Create(Zavel::Common::Utility::LoadChecker* checker, engine::SceneObject* parent,
                       OnViewCreated onCreate, std::function<void()> onBack);

    void Initialize(std::function<void()> onBack);

    std::string GetTitleTextMsgId() const override { return "G_setting_title_006"; }
    SettingViewType GetViewType() const override { return SettingViewType::PushNotice; }
    void OnBackToPrevious() override;

    // Uses at(), so asking for a type that has no entry throws std::out_of_range instead of
    // reading as off.
    bool Status(PushNotificationType type) const { return pushStatus.at(type); }

    // Template.
    engine::Ref<UINotificationItem> generalNotification;
    engine::Ref<UINotificationItem> detailNotificationItemTemplate;
    engine::Ref<engine::SceneObject> detailNotificationArea;
    engine::Ref<engine::Image> detailNotificationFrameImage;
    engine::Ref<engine::Image> detailNotificationMaskImage;

protected:
    // The template references must be moved to the copy's own children here.
    void OnCloned(const engine::CloneMap& map) override;

private:
    void onSwitch(PushNotificationType type, bool isOn);

    std::map<PushNotificationType, bool> pushStatus;
    std::map<PushNotificationType, engine::Ref<UINotificationItem>> detailNotificationItems;
    std::function<void()> onBackAction;
};

}  // namespace Zavel::Scenes::Setting::PushNotice
