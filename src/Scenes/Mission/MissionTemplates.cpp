/*
 * Builds the mission popup's object tree in code and registers the builder under the popup's asset
 * path. buildPopup makes the frame, has buildTabBar and buildListBase make the larger parts, and
 * stores what they return in the public fields of MissionPopup. Positions are offsets from the
 * parent's middle, so negative x lies to the left. The order in which tabs are added matters,
 * because MissionTabController finds a tab by its index.
 */
#include "Scenes/Mission/MissionTemplates.h"

#include <array>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Mission/MissionListController.h"
#include "Scenes/Mission/MissionListItem.h"
#include "Scenes/Mission/MissionPopup.h"
#include "Scenes/Mission/MissionTabController.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Mission {

namespace {

namespace Parts = Zavel::Scenes::Common::Dialog::TemplateParts;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;

// This project's placeholder look: a row's plate, the gauge, the shown tab's bar, the badge.
constexpr engine::Color kRow{1.0f, 0.95f, 0.85f, 1};
constexpr engine::Color kGaugeBack{0.45f, 0.45f, 0.45f, 1};
constexpr engine::Color kGauge{0.95f, 0.75f, 0.2f, 1};
constexpr engine::Color kTabShown{0.95f, 0.55f, 0.3f, 1};
constexpr engine::Color kBadge{0.9f, 0.15f, 0.2f, 1};
// The cell, its plate and the recycling list all take this value, as they have to agree on the
// height of a row.
constexpr float kCellHeight = 130;
// Shared out evenly among the tabs: 145 each for four, 116 each for five.
constexpr float kBarWidth = 580;

// The order has to follow the category values, as index i is both label and tab. A bar of four
// leaves off the last label. buildTabBar indexes this array unchecked, so it must not be asked for
// more than five tabs.
constexpr std::array<const char*, 5> kTabLabels = {"毎日", "毎週", "通常", "キャラ", "イベント"};

// Makes the one row that the list repeats. Its name matters: buildListBase looks it up as
// "MissionCell".
void buildCell(engine::SceneObject& list) {
    auto* cellObject = Parts::Child(list, "MissionCell", {0, 0}, {600, kCellHeight});
    Parts::Panel(*cellObject, "Plate", {0, 0}, {600, kCellHeight}, kRow);
    auto* cell = cellObject->AddComponent<MissionListItem>();
    cell->cellWidth = 600;
    cell->cellHeight = kCellHeight;
    cell->imageItem = Parts::Panel(*cellObject, "ImageItem", {-240, 10}, {90, 90}, kRow);
    cell->textItemCount = Parts::Text(*cellObject, "TextItemCount", {-240, -48}, {110, 28}, 20);
    cell->textDetail = Parts::Text(*cellObject, "TextDetail", {20, 30}, {440, 50}, 22);
    auto* gauge = Parts::Child(*cellObject, "Gauge", {0, -30}, {300, 24});
    Parts::Panel(*gauge, "GaugeBack", {0, 0}, {300, 24}, kGaugeBack);
    cell->imageGauge = Parts::Panel(*gauge, "ImageGauge", {0, 0}, {300, 24}, kGauge);
    // Filled horizontally, the image shows progress by how much of it is drawn, so its size stays
    // equal to that of GaugeBack and the undrawn part lets the back show.
    cell->imageGauge->SetType(engine::Image::Type::Filled);
    cell->imageGauge->SetFillMethod(engine::Image::FillMethod::Horizontal);
    cell->textProgress = Parts::Text(*gauge, "TextProgress", {220, 0}, {130, 28}, 20);
    cell->buttonGet =
        Parts::Button(*cellObject, "ButtonGet", {180, -30}, {180, 56}, Parts::OkColor, "受け取る");
}

engine::SceneObject* buildListBase(engine::SceneObject& root) {
    auto* list = Parts::Child(root, "ObjListBase", {0, -40}, {600, 620});
    list->AddComponent<engine::CanvasGroup>();
    // The cell has to be in place before RecycleList is called, since the result of Find is
    // dereferenced without a check.
    buildCell(*list);
    list->AddComponent<MissionListController>();
    Parts::RecycleList(*list, *list->Find("MissionCell"), kCellHeight, {0, 0}, {600, 620});
    return list;
}

MissionTabController* buildTabBar(engine::SceneObject& root, const char* name, int tabs) {
    auto* bar = Parts::Child(root, name, {0, 350}, {kBarWidth, 80});
    auto* controller = bar->AddComponent<MissionTabController>();
    const float width = kBarWidth / static_cast<float>(tabs);
    for (int i = 0; i < tabs; ++i) {
        // The middle of tab i. With four tabs of 145 the centres are -217.5, -72.5, 72.5 and
        // 217.5, which fills the bar from -290 to 290.
        const float x = -kBarWidth / 2 + width * (static_cast<float>(i) + 0.5f);
        MissionTabController::CategoryTab tab;
        // Taking 8 off the width leaves a gap of 8 between neighbouring buttons.
        tab.buttonTab = Parts::Button(*bar, "ButtonTab", {x, 0}, {width - 8, 60},
                                      Parts::CancelColor, kTabLabels[static_cast<size_t>(i)]);
        // Beside the tab's button, not in it: a tab shown cannot be pressed, which greys what
        // its button holds.
        tab.imagePanel = Parts::Panel(*bar, "ImagePanel", {x, -36}, {width - 8, 8}, kTabShown);
        // The centre is 20 in from the tab's right edge, so the badge, 40 wide, ends exactly on
        // that edge. The owning object is kept, not the image, because SetMissionCount switches
        // the badge off together with the text inside it.
        tab.objBadge =
            &Parts::Panel(*bar, "ObjBadge", {x + width / 2 - 20, 28}, {40, 32}, kBadge)->Owner();
        tab.textBadge = Parts::Text(*tab.objBadge, "TextBadge", {0, 0}, {40, 32}, 18);
        // The place in this vector decides which category the tab stands for.
        controller->categoryTab.push_back(tab);
    }
    return controller;
}

engine::SceneObject* buildPopup(engine::SceneObject& parent) {
    auto& root =
        Parts::Panel(parent, "MissionPopup", {0, -20}, {600, 920}, Parts::FrameColor)->Owner();
    auto* popup = root.AddComponent<MissionPopup>();
    popup->buttonClose =
        Parts::Button(root, "ButtonClose", {256, 420}, {64, 64}, Parts::CancelColor, "×");
    // Both bars get the same position and size, and nothing here hides either one; choosing
    // between them is left to the popup.
    popup->tabControllerWithoutEvent = buildTabBar(root, "TabControllerWithoutEvent", 4);
    popup->tabControllerWithEvent = buildTabBar(root, "TabControllerWithEvent", 5);
    popup->buttonFilter =
        Parts::Button(root, "ButtonFilter", {210, 290}, {160, 48}, Parts::CancelColor, "絞り込み");
    popup->objTimeLimit = Parts::Child(root, "ObjTimeLimit", {-180, 290}, {220, 40});
    popup->objListBase = buildListBase(root);
    // Centred on the same point as the list, so the message stands where the rows would be.
    popup->textMissionEmpty = Parts::Text(root, "TextMissionEmpty", {0, -40}, {560, 60}, 24);
    popup->buttonAllAcceptance = Parts::Button(root, "ButtonAllAcceptance", {0, -400}, {320, 72},
                                               Parts::OkColor, "一括受け取り");
    return &root;
}

}  // namespace

void RegisterMissionTemplates(engine::TemplateRegistry& templates) {
    // Hands over the function itself; no object is created at registration.
    templates.Register(AssetPath(AssetBundleItem::Scenes__Mission__UITemplates__MissionPopup),
                       buildPopup);
}

}  // namespace Zavel::Scenes::Mission
