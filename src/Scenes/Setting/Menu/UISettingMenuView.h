#pragma once

#include <functional>
#include <map>

#include "Scenes/Setting/Menu/SettingButtonAction.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Setting::Menu {

class UISettingMenuItem;

// The settings menu's rows in their three sections, and the voice-data row's two states.
class UISettingMenuView : public engine::Component {
public:
    using Actions = std::map<SettingButtonAction, std::function<void()>>;

    void Initialize(const Actions& buttonActions);
    // The download button and its badge while optional files remain; the done state otherwise.
    void UpdateVoiceDataDownloadObject();

    // Template.
    engine::Ref<engine::SceneObject> voiceDataButtonObject;
    engine::Ref<engine::SceneObject> voiceDataDownloadedObject;
    engine::Ref<engine::Image> notificationBadgeImage;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> settingTitleLabelText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> supportTitleLabelText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> otherTitleLabelText;
    engine::Ref<UISettingMenuItem> voiceDataDownloadItem;
    engine::Ref<UISettingMenuItem> helpMenuItem;
    engine::Ref<UISettingMenuItem> gachaHistoryItem;
    engine::Ref<UISettingMenuItem> soundSettingItem;
    engine::Ref<UISettingMenuItem> pushNoticeItem;
    engine::Ref<UISettingMenuItem> migrationItem;
    engine::Ref<UISettingMenuItem> inquiriesItem;
    engine::Ref<UISettingMenuItem> feedbackItem;
    engine::Ref<UISettingMenuItem> datalossInquiriesItem;
    engine::Ref<UISettingMenuItem> balanceItem;
    engine::Ref<UISettingMenuItem> contractItem;
    // This project's menu also offers the rights page.
    engine::Ref<UISettingMenuItem> rightsItem;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Setting::Menu
