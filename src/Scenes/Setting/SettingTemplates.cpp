/*
 * Builds the templates for the settings scene's main view and its two dialogs, and registers them
 * together with those of the pages. buildSetting makes the frame (background, title bar, content,
 * footer area) and has buildMenu fill the menu. The builders store the parts in the components'
 * fields, which the controllers and dialogs then work with.
 */
#include "Scenes/Setting/SettingTemplates.h"

#include "Common/Extensions/RectTransformExtensions.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Setting/Dialogs/InquiryDialog.h"
#include "Scenes/Setting/Dialogs/SettingDownloadDialog.h"
#include "Scenes/Setting/Menu/SettingMenuViewController.h"
#include "Scenes/Setting/Menu/UISettingMenuItem.h"
#include "Scenes/Setting/Menu/UISettingMenuView.h"
#include "Scenes/Setting/SettingPageTemplates.h"
#include "Scenes/Setting/SettingSceneController.h"
#include "Scenes/Setting/SettingTemplateLook.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Setting {

namespace {

namespace Parts = Zavel::Scenes::Common::Dialog::TemplateParts;
using Zavel::Common::UIComponents::UIText::UIText;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;

// The button is 6 lower than the row pitch, so 46 high at a pitch of 52, which leaves a gap of 6
// between neighbouring rows. The button's own text stays empty because the title is a separate,
// wider label.
Menu::UISettingMenuItem* item(engine::SceneObject& menu, const char* name, float y) {
    auto* row = Parts::Button(menu, name, {0, y}, {600, Look::RowHeight - 6}, Look::Row, "");
    auto* item = row->Owner().AddComponent<Menu::UISettingMenuItem>();
    item->actionButton = row;
    item->titleLabelText = Parts::Text(row->Owner(), "TitleLabelText", {-60, 0}, {460, 40}, 24);
    return item;
}

UIText* section(engine::SceneObject& menu, const char* name, float y) {
    auto* label = Parts::Text(menu, name, {-180, y}, {240, 40}, 22);
    label->SetColor(Look::Section);
    return label;
}

// Puts the view on the controller's own object and adds the rows from top to bottom. The order of
// the statements is the order on screen: a row put in between moves all the later ones down by one
// pitch.
void buildMenu(Menu::SettingMenuViewController& controller) {
    engine::SceneObject& menu = controller.Owner();
    auto* view = menu.AddComponent<Menu::UISettingMenuView>();
    controller.menuView = view;
    float y = Look::ContentTop;
    // Returns the current height and then steps down for the next caller: 354, 302, 250 and so on.
    // The fifteenth and last row, the rights item, lands at 354 - 14 × 52 = -374. Call it once per
    // row, or a gap appears.
    auto next = [&y] {
        const float at = y;
        y -= Look::RowHeight;
        return at;
    };
    view->settingTitleLabelText = section(menu, "SettingTitleLabel", next());
    view->voiceDataDownloadItem = item(menu, "VoiceDataDownloadItem", next());
    auto& voiceRow = view->voiceDataDownloadItem->Owner();
    // This button and the "downloaded" mark further down have the same place and size, 195 to 285
    // across the row, so they are meant to take turns. The row's title ends at 170 and stays clear
    // of both.
    view->voiceDataButtonObject =
        &Parts::Panel(voiceRow, "VoiceDataButton", {240, 0}, {90, 36}, Parts::OkColor)->Owner();
    Parts::Text(*view->voiceDataButtonObject, "Label", {0, 0}, {90, 36}, 20)->SetText("DL");
    // A child of the button, so it goes wherever the button goes. Its centre is almost on the
    // button's top right corner, which is at (45, 18).
    view->notificationBadgeImage =
        Parts::Panel(*view->voiceDataButtonObject, "Badge", {44, 16}, {18, 18}, Look::Badge);
    view->voiceDataDownloadedObject =
        &Parts::Panel(voiceRow, "VoiceDataDownloaded", {240, 0}, {90, 36}, Look::Done)->Owner();
    Parts::Text(*view->voiceDataDownloadedObject, "Label", {0, 0}, {90, 36}, 20)->SetText("済");
    view->soundSettingItem = item(menu, "SoundSettingItem", next());
    view->pushNoticeItem = item(menu, "PushNoticeItem", next());
    view->migrationItem = item(menu, "MigrationItem", next());
    view->supportTitleLabelText = section(menu, "SupportTitleLabel", next());
    view->helpMenuItem = item(menu, "HelpMenuItem", next());
    view->inquiriesItem = item(menu, "InquiriesItem", next());
    view->feedbackItem = item(menu, "FeedbackItem", next());
    view->datalossInquiriesItem = item(menu, "DatalossInquiriesItem", next());
    view->otherTitleLabelText = section(menu, "OtherTitleLabel", next());
    view->gachaHistoryItem = item(menu, "GachaHistoryItem", next());
    view->balanceItem = item(menu, "BalanceItem", next());
    view->contractItem = item(menu, "ContractItem", next());
    view->rightsItem = item(menu, "RightsItem", next());
}

// The scene controller goes on the root, and the menu sits inside the content area. The title bar
// spans 384 to 440, and the first menu label, 40 high around 354, ends at 374, just below it.
engine::SceneObject* buildSetting(engine::SceneObject& parent) {
    auto* root = Zavel::Common::Extensions::CreateStretchedChild("Setting", parent);
    auto* controller = root->AddComponent<SettingSceneController>();
    Parts::Panel(*root, "Background", {0, -30}, {640, 1000}, Look::Background);
    auto* bar = Parts::Panel(*root, "TitleBar", {0, Look::TitleBarY}, {640, 56}, Look::TitleBar);
    controller->titleText = Parts::Text(bar->Owner(), "TitleText", {0, 0}, {600, 56}, 28);
    controller->titleText->SetColor(engine::Color::White());
    auto* content = Zavel::Common::Extensions::CreateStretchedChild("Content", *root);
    auto* menu = Zavel::Common::Extensions::CreateStretchedChild("Menu", *content);
    controller->menuController = menu->AddComponent<Menu::SettingMenuViewController>();
    // Shares the menu's object, so it lives exactly as long as the menu does.
    controller->menuController->downloader =
        menu->AddComponent<Download::SettingAssetBundleDownloader>();
    buildMenu(*controller->menuController);
    // Stays empty here: the scene controller puts the footer under it once that has been created.
    controller->footerArea = Zavel::Common::Extensions::CreateStretchedChild("FooterArea", *root);
    return root;
}

// A panel of fixed size, not a stretched page. The customer ID ends at 110 and the copy button
// starts at 140, so they share a line; the two bottom buttons mirror each other around the centre
// with 40 between them.
engine::SceneObject* buildInquiry(engine::SceneObject& parent) {
    auto& root =
        Parts::Panel(parent, "InquiryDialog", {0, 0}, {580, 640}, Parts::FrameColor)->Owner();
    auto* dialog = root.AddComponent<Dialogs::InquiryDialog>();
    dialog->titleText = Parts::Text(root, "TitleText", {0, 270}, {520, 48}, 30);
    dialog->messageText = Parts::Text(root, "MessageText", {0, 180}, {520, 100}, 22);
    dialog->customerIdLabelText = Parts::Text(root, "CustomerIdLabelText", {0, 90}, {520, 40}, 22);
    dialog->customerIdStringText =
        Parts::Text(root, "CustomerIdStringText", {-70, 40}, {360, 48}, 26);
    dialog->copyButton =
        Parts::Button(root, "CopyButton", {200, 40}, {120, 56}, Parts::CancelColor, "コピー");
    dialog->notesText = Parts::Text(root, "NotesText", {0, -60}, {520, 100}, 18);
    dialog->inquiryButton =
        Parts::Button(root, "InquiryButton", {130, -230}, {220, 72}, Parts::OkColor, "問い合わせ");
    dialog->closeButton =
        Parts::Button(root, "CloseButton", {-130, -230}, {220, 72}, Parts::CancelColor, "閉じる");
    return &root;
}

// The gauge lies exactly over its back panel and is drawn by fill amount: at one half, 230 of its
// 460 width is covered and the back shows in the rest.
engine::SceneObject* buildDownloadGauge(engine::SceneObject& parent) {
    auto& root =
        Parts::Panel(parent, "DownloadGauge", {0, 0}, {560, 400}, Parts::FrameColor)->Owner();
    auto* dialog = root.AddComponent<Dialogs::SettingDownloadDialog>();
    dialog->bodyText = Parts::Text(root, "BodyText", {0, 130}, {500, 60}, 26);
    Parts::Panel(root, "GaugeBack", {0, 30}, {460, 30}, {0.3f, 0.3f, 0.3f, 1});
    dialog->gaugeImage = Parts::Panel(root, "GaugeImage", {0, 30}, {460, 30}, Look::Gauge);
    dialog->gaugeImage->SetType(engine::Image::Type::Filled);
    dialog->gaugeImage->SetFillMethod(engine::Image::FillMethod::Horizontal);
    dialog->progressPerText = Parts::Text(root, "ProgressPerText", {0, -30}, {200, 48}, 28);
    dialog->explanationText = Parts::Text(root, "ExplanationText", {0, -120}, {500, 80}, 20);
    return &root;
}

}  // namespace

// Registers the pages' templates too, so a single call covers the whole settings scene.
void RegisterSettingTemplates(engine::TemplateRegistry& templates) {
    RegisterSettingPageTemplates(templates);
    templates.Register(AssetPath(AssetBundleItem::Scenes__Setting__UITemplates__Setting),
                       buildSetting);
    templates.Register(
        AssetPath(AssetBundleItem::Scenes__Setting__Dialogs__Inquiry__UITemplates__InquiryDialog),
        buildInquiry);
    templates.Register(
        AssetPath(
            AssetBundleItem::Scenes__Setting__Dialogs__DownloadGauge__UITemplates__DownloadGauge),
        buildDownloadGauge);
}

}  // namespace Zavel::Scenes::Setting
