/*
 * Binds the menu's labels and rows to the actions supplied by its caller. Initialize sets the
 * voice data state and the section titles, then walks a table that ties each row member to its
 * message id and action key. Actions are looked up by key, so the order of the map does not affect
 * the rows. UpdateVoiceDataDownloadObject stands apart so that it can be repeated after a download
 * without setting up the rows again.
 */
#include "Scenes/Setting/Menu/UISettingMenuView.h"

#include "Common/AssetBundle/AssetBundleDownloader.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Setting/Menu/UISettingMenuItem.h"

namespace Zavel::Scenes::Setting::Menu {

void UISettingMenuView::Initialize(const Actions& buttonActions) {
    UpdateVoiceDataDownloadObject();
    settingTitleLabelText->SetTextFromMessageMasterId("G_setting_title_002");
    supportTitleLabelText->SetTextFromMessageMasterId("G_setting_title_008");
    otherTitleLabelText->SetTextFromMessageMasterId("G_setting_title_012");
    struct Row {
        // A pointer to member rather than a reference, so one constant table serves every instance
        // of the view.
        engine::Ref<UISettingMenuItem> UISettingMenuView::*item;
        const char* label;
        SettingButtonAction action;
    };
    // A new row needs an entry here, a Ref member with its Remap line in OnCloned, and an action
    // under its key in the controller's map.
    static constexpr Row rows[] = {
        {&UISettingMenuView::voiceDataDownloadItem, "G_setting_button_001",
         SettingButtonAction::VoiceDataDownload},
        {&UISettingMenuView::helpMenuItem, "G_setting_title_003", SettingButtonAction::HelpMenu},
        {&UISettingMenuView::gachaHistoryItem, "G_setting_button_002",
         SettingButtonAction::GachaHitory},
        {&UISettingMenuView::soundSettingItem, "G_setting_button_003",
         SettingButtonAction::SoundSetting},
        {&UISettingMenuView::pushNoticeItem, "G_setting_button_004",
         SettingButtonAction::PushNotice},
        {&UISettingMenuView::migrationItem, "G_setting_button_005", SettingButtonAction::Migration},
        {&UISettingMenuView::inquiriesItem, "G_setting_title_009", SettingButtonAction::Inquiries},
        {&UISettingMenuView::feedbackItem, "G_setting_title_010", SettingButtonAction::Feedback},
        {&UISettingMenuView::datalossInquiriesItem, "G_setting_title_011",
         SettingButtonAction::DatalossInquiries},
        {&UISettingMenuView::balanceItem, "G_setting_title_013", SettingButtonAction::Balance},
        {&UISettingMenuView::contractItem, "G_setting_title_014", SettingButtonAction::Contract},
        {&UISettingMenuView::rightsItem, "G_setting_title_015", SettingButtonAction::Rights},
    };
    for (const Row& row : rows) {
        const engine::Ref<UISettingMenuItem>& item = this->*row.item;
        // An unset row is skipped, and the remaining ones are still filled.
        if (!item) {
            continue;
        }
        const auto action = buttonActions.find(row.action);
        // An action key absent from the map still gets its label, with an empty function as its
        // action.
        item->Initialize(row.label,
                         action == buttonActions.end() ? std::function<void()>{} : action->second);
    }
}

void UISettingMenuView::UpdateVoiceDataDownloadObject() {
    // The count is read anew on each call. With 3 files left the button and badge are on and the
    // done object is off; with 0 it is the reverse.
    const int remaining =
        Zavel::Common::AssetBundle::AssetBundleDownloader::Instance().GetAddDownloadFileCount();
    voiceDataButtonObject->SetActive(remaining > 0);
    notificationBadgeImage->SetEnabled(remaining > 0);
    // For an int, < 1 is the exact opposite of > 0, so the button and done objects are never both
    // active or both inactive.
    voiceDataDownloadedObject->SetActive(remaining < 1);
}

// Each reference needs its own line: one left out would keep pointing at the template's object,
// and filling the clone would then change the template.
void UISettingMenuView::OnCloned(const engine::CloneMap& map) {
    voiceDataButtonObject = map.Remap(voiceDataButtonObject);
    voiceDataDownloadedObject = map.Remap(voiceDataDownloadedObject);
    notificationBadgeImage = map.Remap(notificationBadgeImage);
    settingTitleLabelText = map.Remap(settingTitleLabelText);
    supportTitleLabelText = map.Remap(supportTitleLabelText);
    otherTitleLabelText = map.Remap(otherTitleLabelText);
    voiceDataDownloadItem = map.Remap(voiceDataDownloadItem);
    helpMenuItem = map.Remap(helpMenuItem);
    gachaHistoryItem = map.Remap(gachaHistoryItem);
    soundSettingItem = map.Remap(soundSettingItem);
    pushNoticeItem = map.Remap(pushNoticeItem);
    migrationItem = map.Remap(migrationItem);
    inquiriesItem = map.Remap(inquiriesItem);
    feedbackItem = map.Remap(feedbackItem);
    datalossInquiriesItem = map.Remap(datalossInquiriesItem);
    balanceItem = map.Remap(balanceItem);
    contractItem = map.Remap(contractItem);
    rightsItem = map.Remap(rightsItem);
}

}  // namespace Zavel::Scenes::Setting::Menu
