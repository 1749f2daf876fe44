/*
 * Supplies the keys that join the actions built by SettingMenuViewController to the rows laid out
 * by UISettingMenuView.
 */
#pragma once

namespace Zavel::Scenes::Setting::Menu {

// The settings menu's actions.
enum class SettingButtonAction {
    VoiceDataDownload = 0,
    HelpMenu = 1,
    GachaHitory = 2,
    SoundSetting = 3,
    PushNotice = 4,
    Migration = 5,
    Inquiries = 6,
    Feedback = 7,
    DatalossInquiries = 8,
    Balance = 9,
    Contract = 10,
    Rights = 11,
};

}  // namespace Zavel::Scenes::Setting::Menu
