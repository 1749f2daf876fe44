#pragma once

namespace Zavel::Scenes::Setting {

// The views the settings scene shows in its content area, one at a time.
enum class SettingViewType {
    Menu = 0,
    Sound = 1,
    HelpMenu = 2,
    HelpContents = 3,
    GachaHistory = 4,
    PushNotice = 5,
    Balance = 6,
    Contract = 7,
    Rights = 8,
};

}  // namespace Zavel::Scenes::Setting
