/*
 * Builds the object trees of the settings pages in code and registers each builder under its asset
 * path. A builder makes a stretched root, puts the page's controller on it, adds the visible parts
 * and stores references to those the controller or its items use later. LoadPage looks for the
 * controller on the instance itself, so it has to sit on the root and not on a child. Positions
 * are offsets from the parent's centre, with y growing upwards.
 */
#include "Scenes/Setting/SettingPageTemplates.h"

#include "Common/Extensions/RectTransformExtensions.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UICellRecycleScrollView/UICellRecycleScrollView.h"
#include "Common/UIComponents/UIScrollChecker/UIScrollChecker.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/UIComponents/UIToggleButton/UIToggleButton.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Setting/Balance/BalanceController.h"
#include "Scenes/Setting/Contract/ContractController.h"
#include "Scenes/Setting/GachaHistory/GachaHistoryController.h"
#include "Scenes/Setting/GachaHistory/UIGachaHistoryListItem.h"
#include "Scenes/Setting/HelpMenu/HelpMenuController.h"
#include "Scenes/Setting/HelpMenu/UIHelpMenuListItem.h"
#include "Scenes/Setting/PushNotice/PushNoticeController.h"
#include "Scenes/Setting/PushNotice/UINotificationItem.h"
#include "Scenes/Setting/Rights/RightsController.h"
#include "Scenes/Setting/SettingTemplateLook.h"
#include "Scenes/Setting/Sound/SoundSettingController.h"
#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace Zavel::Scenes::Setting {

namespace {

namespace Parts = Zavel::Scenes::Common::Dialog::TemplateParts;
using Zavel::Common::Extensions::CreateStretchedChild;
using Zavel::Common::UIComponents::UIText::UIText;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;

// Without a text the label is left as the part helper made it, for labels that are filled at run
// time.
UIText* label(engine::SceneObject& parent, const char* name, engine::Vec2 at, engine::Vec2 size,
              int fontSize, const char* text = nullptr) {
    auto* made = Parts::Text(parent, name, at, size, fontSize);
    if (text) {
        made->SetText(text);
    }
    return made;
}

// Builds one volume row. Across its 600 width, from -300 to 300, the minus button covers -272 to
// -208, the gauge -170 to 130, the number 140 to 200 and the plus button 208 to 272, so a wider
// part would run into its neighbour.
Sound::UIVolumeControl* volume(engine::SceneObject& page, const char* name, float y,
                               const char* title) {
    auto* row = Parts::Panel(page, name, {0, y}, {600, 110}, Look::Plate);
    auto* control = row->Owner().AddComponent<Sound::UIVolumeControl>();
    label(row->Owner(), "Title", {-200, 30}, {180, 40}, 24, title);
    control->minusButton =
        Parts::Button(row->Owner(), "MinusButton", {-240, -20}, {64, 56}, Parts::CancelColor, "-");
    Parts::Panel(row->Owner(), "GaugeBack", {-20, -20}, {300, 24}, Look::GaugeBack);
    // Has the same place and size as the back panel, so the back shows wherever the bar isn't
    // filled. The filled type lets the level be set as a fraction without resizing the bar.
    control->gaugeBar = Parts::Panel(row->Owner(), "GaugeBar", {-20, -20}, {300, 24}, Look::Gauge);
    control->gaugeBar->SetType(engine::Image::Type::Filled);
    control->gaugeBar->SetFillMethod(engine::Image::FillMethod::Horizontal);
    control->itemText = label(row->Owner(), "ItemText", {170, -20}, {60, 40}, 26);
    control->plusButton =
        Parts::Button(row->Owner(), "PlusButton", {240, -20}, {64, 56}, Parts::OkColor, "+");
    return control;
}

// The rows are 110 high and 130 apart, which leaves gaps of 20. The page reaches the three
// controls through the view on the same root.
engine::SceneObject* buildSound(engine::SceneObject& parent) {
    auto* root = CreateStretchedChild("SettingSound", parent);
    auto* page = root->AddComponent<Sound::SoundSettingController>();
    auto* view = root->AddComponent<Sound::UISoundSetting>();
    page->soundSettingView = view;
    view->bgm = volume(*root, "Bgm", 280, "BGM");
    view->se = volume(*root, "Se", 150, "SE");
    view->voice = volume(*root, "Voice", 20, "ボイス");
    return root;
}

engine::SceneObject* buildContract(engine::SceneObject& parent) {
    auto* root = CreateStretchedChild("Contract", parent);
    auto* page = root->AddComponent<Contract::ContractController>();
    Parts::Panel(*root, "Plate", {0, -20}, {600, 800}, Look::Plate);
    // Left without text here. It is 40 smaller than the plate both ways, which gives a margin of
    // 20 on every side.
    page->contractText = label(*root, "ContractText", {0, -20}, {560, 760}, 20);
    return root;
}

// The text is fixed here, so the controller needs no reference to it.
engine::SceneObject* buildRights(engine::SceneObject& parent) {
    auto* root = CreateStretchedChild("Rights", parent);
    root->AddComponent<Rights::RightsController>();
    Parts::Panel(*root, "Plate", {0, -20}, {600, 800}, Look::Plate);
    label(*root, "RightsText", {0, 100}, {560, 400}, 22,
          "Zavel\n\n© Zavel プロジェクト\n\nこのゲームの絵と音はこのプロジェクトが作ったものです");
    return root;
}

// Builds one currency's row: an empty holder for the icon, the name, and a label with its amount
// for the paid and for the free balance.
Balance::UIBalance* balanceRow(engine::SceneObject& page, const char* name, float y) {
    auto* row = Parts::Panel(page, name, {0, y}, {600, 180}, Look::Plate);
    auto* balance = row->Owner().AddComponent<Balance::UIBalance>();
    auto& r = row->Owner();
    balance->itemIconParentObject = Parts::Child(r, "ItemIconParent", {-240, 40}, {80, 80});
    balance->currencyNameText = label(r, "CurrencyNameText", {0, 50}, {360, 40}, 26);
    balance->paidLabelText = label(r, "PaidLabelText", {-150, -10}, {160, 40}, 22);
    balance->paidBalanceText = label(r, "PaidBalanceText", {120, -10}, {320, 40}, 24);
    balance->freeLabelText = label(r, "FreeLabelText", {-150, -60}, {160, 40}, 22);
    balance->freeBalanceText = label(r, "FreeBalanceText", {120, -60}, {320, 40}, 24);
    return balance;
}

// The rows are 180 high at 250 and 50, so the lower one ends at -40 and the attention label, from
// -80 to -120, stays clear of it.
engine::SceneObject* buildBalance(engine::SceneObject& parent) {
    auto* root = CreateStretchedChild("Balance", parent);
    auto* page = root->AddComponent<Balance::BalanceController>();
    page->fuboGem = balanceRow(*root, "FuboGem", 250);
    page->fuboCoin = balanceRow(*root, "FuboCoin", 50);
    page->attentionLabelText = label(*root, "AttentionLabelText", {0, -100}, {560, 40}, 24);
    page->attentionText = label(*root, "AttentionText", {0, -180}, {560, 100}, 20);
    return root;
}

engine::SceneObject* buildHelpMenu(engine::SceneObject& parent) {
    auto* root = CreateStretchedChild("HelpMenu", parent);
    // This one cell is the pattern for the recycled list. Its height of 60 appears in the object,
    // in cellHeight and in the list call, and the three must change together or the rows overlap
    // or drift apart.
    auto* cellObject = Parts::Child(*root, "HelpMenuCell", {0, 0}, {600, 60});
    auto* cell = cellObject->AddComponent<HelpMenu::UIHelpMenuListItem>();
    cell->cellWidth = 600;
    cell->cellHeight = 60;
    // The category bar and the title button both fill the whole cell. The cell keeps the object of
    // each, so that one can be shown without the other.
    auto* bar = Parts::Panel(*cellObject, "CategoryBar", {0, 0}, {600, 60}, Look::TitleBar);
    cell->objCategoryBar = &bar->Owner();
    cell->textCategory = label(bar->Owner(), "TextCategory", {0, 0}, {560, 50}, 24);
    cell->textCategory->SetColor(engine::Color::White());
    auto* title = Parts::Button(*cellObject, "HelpTitleButton", {0, 0}, {600, 60}, Look::Row, "");
    cell->objHelpTitleButton = &title->Owner();
    cell->textHelpTitle = label(title->Owner(), "TextHelpTitle", {0, 0}, {560, 50}, 22);
    Parts::RecycleList(*root, *cellObject, 60, {0, -20}, {600, 760});
    root->AddComponent<HelpMenu::HelpMenuController>();
    return root;
}

// The attention line reaches down to 312 and the list area, 700 high around -40, starts at 310, so
// raising the list by more than 2 would make them overlap.
engine::SceneObject* buildGachaHistory(engine::SceneObject& parent) {
    auto* root = CreateStretchedChild("GachaHistory", parent);
    auto* page = root->AddComponent<GachaHistory::GachaHistoryController>();
    page->attentionLabelText = label(*root, "AttentionLabelText", {-200, 330}, {160, 36}, 22);
    page->attentionText = label(*root, "AttentionText", {60, 330}, {400, 36}, 18);
    auto* list = Parts::Child(*root, "List", {0, -40}, {600, 700});
    auto* cellObject = Parts::Panel(*list, "GachaHistoryCell", {0, 0}, {600, 110}, Look::Plate);
    auto& c = cellObject->Owner();
    auto* cell = c.AddComponent<GachaHistory::UIGachaHistoryListItem>();
    // Must match the panel's size and the row height given to the list below.
    cell->cellWidth = 600;
    cell->cellHeight = 110;
    cell->itemIconParentObject = Parts::Child(c, "ItemIconParent", {-250, 0}, {80, 80});
    cell->descriptionText = label(c, "DescriptionText", {-40, 25}, {300, 40}, 24);
    cell->itemQtyText = label(c, "ItemQtyText", {160, 25}, {120, 40}, 24);
    cell->registTimeText = label(c, "RegistTimeText", {-40, -25}, {300, 36}, 18);
    // Grouped under one object so that the arrow and the source icon can be shown or hidden
    // together. In its 100 width the arrow takes -50 to -10 and the icon -8 to 48.
    cell->conversionSourceItem = Parts::Child(c, "ConversionSourceItem", {230, -20}, {100, 60});
    label(*cell->conversionSourceItem, "From", {-30, 0}, {40, 40}, 18, "←");
    // The alpha of 0 makes the icon's panel start out invisible.
    cell->conversionSourceItemIconImage = Parts::Panel(
        *cell->conversionSourceItem, "ConversionSourceIcon", {20, 0}, {56, 56}, {1, 1, 1, 0});
    engine::SceneObject* scroll = Parts::RecycleList(*list, c, 110, {0, 0}, {600, 700});
    auto* listController = list->AddComponent<GachaHistory::GachaHistoryListController>();
    // The checker goes on the scroll object that the list helper returns, not on the list's
    // parent, which holds the list controller.
    listController->scrollChecker =
        scroll->AddComponent<Zavel::Common::UIComponents::UIScrollChecker>();
    page->gachaHistoryList = listController;
    page->noHistoryObject = Parts::Child(*root, "NoHistory", {0, 100}, {560, 60});
    page->noHistoryText = label(*page->noHistoryObject, "NoHistoryText", {0, 0}, {560, 60}, 24);
    return root;
}

// Builds one notice row, used for the general switch and for the detail pattern. The title ends at
// -40, the on button covers 50 to 170 and the off button 180 to 300, flush with the row's right
// edge.
PushNotice::UINotificationItem* notificationItem(engine::SceneObject& parent, const char* name,
                                                 float y) {
    auto* row = Parts::Panel(parent, name, {0, y}, {600, 100}, Look::Plate);
    auto& r = row->Owner();
    auto* item = r.AddComponent<PushNotice::UINotificationItem>();
    item->titleLabelText = label(r, "TitleLabelText", {-160, 0}, {240, 48}, 24);
    auto toggle = [&r](const char* toggleName, float x, const char* text) {
        auto* button =
            Parts::Button(r, toggleName, {x, 0}, {120, 64}, engine::Color::White(), text);
        auto* made = button->Owner().AddComponent<Zavel::Common::UIComponents::UIToggleButton>();
        made->selectedSprite = Parts::PlainSprite(Look::Gauge);
        made->deselectedSprite = Parts::PlainSprite(Look::Done);
        made->button = button;
        // Relies on the button helper making a child named "Label" that holds a UIText; the result
        // of Find is used unchecked, so renaming that child breaks this line.
        made->label = button->Owner().Find("Label")->GetComponent<UIText>();
        return made;
    };
    item->onButton = toggle("OnButton", 110, "ON");
    item->offButton = toggle("OffButton", 240, "OFF");
    return item;
}

engine::SceneObject* buildPushNotification(engine::SceneObject& parent) {
    auto* root = CreateStretchedChild("PushNotification", parent);
    auto* page = root->AddComponent<PushNotice::PushNoticeController>();
    page->generalNotification = notificationItem(*root, "GeneralNotification", 280);
    page->detailNotificationArea =
        Parts::Child(*root, "DetailNotificationArea", {0, 40}, {600, 300});
    page->detailNotificationFrameImage =
        Parts::Panel(*page->detailNotificationArea, "Frame", {0, 0}, {600, 300}, Look::Plate);
    // Sits inside the detail area, so it moves, and is covered, with the area.
    page->detailNotificationItemTemplate =
        notificationItem(*page->detailNotificationArea, "DetailNotificationItem", 0);
    // Covers the whole 600 × 300 area and is made after the frame and the item. At 0.4 opacity it
    // darkens them without hiding them.
    page->detailNotificationMaskImage =
        Parts::Panel(*page->detailNotificationArea, "Mask", {0, 0}, {600, 300}, {0, 0, 0, 0.4f});
    // Shown only while the general switch is off.
    page->detailNotificationMaskImage->Owner().SetActive(false);
    return root;
}

}  // namespace

// Each path must come from the same item that the page's loading asks for: the rights page, for
// example, loads by the Rights item used here. A page without a matching entry can't be built from
// here.
void RegisterSettingPageTemplates(engine::TemplateRegistry& templates) {
    templates.Register(AssetPath(AssetBundleItem::Scenes__Setting__UITemplates__SettingSound),
                       buildSound);
    templates.Register(AssetPath(AssetBundleItem::Scenes__Setting__UITemplates__Contract),
                       buildContract);
    templates.Register(AssetPath(AssetBundleItem::Scenes__Setting__UITemplates__Rights),
                       buildRights);
    templates.Register(AssetPath(AssetBundleItem::Scenes__Setting__UITemplates__Balance),
                       buildBalance);
    templates.Register(AssetPath(AssetBundleItem::Scenes__Setting__UITemplates__HelpMenu),
                       buildHelpMenu);
    templates.Register(AssetPath(AssetBundleItem::Scenes__Setting__UITemplates__GachaHistory),
                       buildGachaHistory);
    templates.Register(AssetPath(AssetBundleItem::Scenes__Setting__UITemplates__PushNotification),
                       buildPushNotification);
}

}  // namespace Zavel::Scenes::Setting
