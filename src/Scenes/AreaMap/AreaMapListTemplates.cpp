/*
 * Builds the area list popup as one tree: a shade over the map, a window with two tabs, a scroll
 * column of stage map rows, a titled column of play rows, and a close button. The popup component
 * is added to the root first, because the row builders and the layout code store the parts they
 * make directly in its fields. Each column receives one row, which is also recorded in the popup
 * as the base for its kind. The finished builder is registered under the popup's asset path.
 */
#include "Scenes/AreaMap/AreaMapListTemplates.h"

#include "Common/Extensions/RectTransformExtensions.h"
#include "Scenes/AreaMap/Implement/AreaList/AreaMapListPopup.h"
#include "Scenes/AreaMap/Implement/AreaList/AreaMapListPopupPlayIcon.h"
#include "Scenes/AreaMap/Implement/AreaList/AreaMapListPopupStageMapIcon.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"

namespace Zavel::Scenes::AreaMap {
namespace {

namespace ListParts = Common::Dialog::TemplateParts;

// Partly transparent, so the map stays visible but dimmed behind the window.
constexpr engine::Color kListShade{0, 0, 0, 0.6f};
constexpr engine::Color kListWindow{0.95f, 0.92f, 0.84f, 1};
constexpr engine::Color kListTab{0.45f, 0.6f, 0.35f, 1};
// Dark enough for the server's name colours, which are mostly light.
constexpr engine::Color kStageMapRow{0.3f, 0.45f, 0.42f, 1};
constexpr engine::Color kHardBlock{0.55f, 0.25f, 0.3f, 1};
constexpr engine::Color kPlayRow{0.75f, 0.85f, 0.95f, 1};
// White, so that a row picture shows in its own colours.
constexpr engine::Color kListIcon{1, 1, 1, 1};
constexpr engine::Color kNewMark{0.9f, 0.15f, 0.15f, 1};
// Both row kinds are 580 wide, the same as the scroll columns that hold them; change the widths
// together.
constexpr engine::Vec2 kStageMapRowSize{580, 130};
constexpr engine::Vec2 kPlayRowSize{580, 100};

// Returns the object and not the image, so that switching it on or off takes the label along. The
// mark takes no presses, which leaves them to the row beneath.
engine::SceneObject* newMark(engine::SceneObject& row, engine::Vec2 position) {
    auto* mark = ListParts::Panel(row, "NewIcon", position, {56, 28}, kNewMark);
    mark->SetRaycastTarget(false);
    auto* text = ListParts::Text(mark->Owner(), "Label", {0, 0}, {56, 28}, 18);
    text->SetColor(engine::Color::White());
    text->SetText("NEW");
    return &mark->Owner();
}

// The row's plate is its button; its parts let the press through to it.
engine::Image* rowIcon(engine::SceneObject& row, engine::Vec2 position, engine::Vec2 size) {
    auto* icon = ListParts::Panel(row, "IconImage", position, size, kListIcon);
    icon->SetRaycastTarget(false);
    return icon;
}

// Builds the row in the column, fills the row component's references and then hands the component
// to the popup. The popup must therefore exist before this is called.
void buildStageMapRow(engine::SceneObject& column, AreaMapListPopup& popup) {
    auto* plate = ListParts::Panel(column, "StageMapIcon", {0, 0}, kStageMapRowSize, kStageMapRow);
    auto& row = plate->Owner();
    auto* icon = row.AddComponent<AreaMapListPopupStageMapIcon>();
    icon->button = row.AddComponent<Zavel::Common::UIComponents::UIButton>();
    // The plate is both the button's graphic and the surface that takes presses, as its raycast
    // target is not switched off.
    icon->button->SetTargetGraphic(plate);
    icon->iconImage = rowIcon(row, {-225, 0}, {110, 110});
    icon->stageNameText = ListParts::Text(row, "StageNameText", {-20, 38}, {280, 36}, 26);
    icon->stageBuildingNameText =
        ListParts::Text(row, "StageBuildingNameText", {-20, 2}, {280, 30}, 20);
    icon->normalStageClearCountText =
        ListParts::Text(row, "NormalStageClearCountText", {-90, -38}, {130, 30}, 20);
    icon->normalStageStarGetCountText =
        ListParts::Text(row, "NormalStageStarGetCountText", {50, -38}, {130, 30}, 20);
    // The two hard counts are children of this block, so deactivating hardObject hides them with
    // it. The normal counts sit on the row itself and are not affected.
    auto* hard = ListParts::Panel(row, "HardObject", {205, 0}, {150, 110}, kHardBlock);
    hard->SetRaycastTarget(false);
    icon->hardObject = &hard->Owner();
    icon->hardStageClearCountText =
        ListParts::Text(hard->Owner(), "HardStageClearCountText", {0, 22}, {140, 30}, 20);
    icon->hardStageStarGetCountText =
        ListParts::Text(hard->Owner(), "HardStageStarGetCountText", {0, -22}, {140, 30}, 20);
    // The loop goes over the addresses of the component's fields and dereferences each one, so all
    // six texts must have been assigned before this point. The fields also need one common type
    // for the list to compile.
    for (const auto* text : {&icon->stageNameText, &icon->stageBuildingNameText,
                             &icon->normalStageClearCountText, &icon->normalStageStarGetCountText,
                             &icon->hardStageClearCountText, &icon->hardStageStarGetCountText}) {
        (*text)->SetColor(engine::Color::White());
    }
    // Made after the picture, whose upper left corner it overlaps.
    icon->newIconObject = newMark(row, {-255, 45});
    popup.stageMapIconBase = icon;
}

// Follows the same pattern as the stage map row, but with a single name and no counts. The text
// colour is left as the text helper sets it, since this plate is light.
void buildPlayRow(engine::SceneObject& column, AreaMapListPopup& popup) {
    auto* plate = ListParts::Panel(column, "PlayIcon", {0, 0}, kPlayRowSize, kPlayRow);
    auto& row = plate->Owner();
    auto* icon = row.AddComponent<AreaMapListPopupPlayIcon>();
    icon->button = row.AddComponent<Zavel::Common::UIComponents::UIButton>();
    icon->button->SetTargetGraphic(plate);
    icon->iconImage = rowIcon(row, {-225, 0}, {84, 84});
    icon->nameText = ListParts::Text(row, "NameText", {20, 0}, {380, 40}, 26);
    icon->newIconObject = newMark(row, {-255, 32});
    popup.playIconBase = icon;
}

// Rows and buttons are wired while they are built, so when the root is returned the popup already
// holds its references.
engine::SceneObject* buildAreaList(engine::SceneObject& parent) {
    auto* root = Zavel::Common::Extensions::CreateStretchedChild("AreaListMenu", parent);
    auto* popup = root->AddComponent<AreaMapListPopup>();
    // The shade keeps the map's touches away while the list is open.
    ListParts::Panel(*root, "Shade", {0, 0}, {640, 1136}, kListShade);
    auto& window = ListParts::Panel(*root, "Window", {0, -50}, {600, 960}, kListWindow)->Owner();
    // The tabs are 260 wide at -150 and 150, so they cover -280 to -20 and 20 to 280, with a gap
    // of 40 between them.
    popup->stageMapIconScrollButton = ListParts::Button(window, "StageMapIconScrollButton",
                                                        {-150, 440}, {260, 56}, kListTab, "マップ");
    popup->playIconScrollButton = ListParts::Button(window, "PlayIconScrollButton", {150, 440},
                                                    {260, 56}, kListTab, "あそび");
    // The heights are tightly packed: this column covers 410 down to -70, the play title -80 to
    // -120, the play column -130 to -370, and the close button starts at -395. Making one part
    // taller means moving those below it.
    auto& stageMaps = ListParts::ScrollColumn(window, {0, 170}, {580, 480}, 10);
    popup->stageMapIconScrollListObject = &stageMaps;
    buildStageMapRow(stageMaps, *popup);
    auto* title = ListParts::Text(window, "PlayIconTitle", {0, -100}, {400, 40}, 26);
    title->SetText("あそび");
    // Keeps the title's object and not its text component, so the heading can be switched as a
    // whole.
    popup->playIconTitle = &title->Owner();
    auto& plays = ListParts::ScrollColumn(window, {0, -250}, {580, 240}, 10);
    popup->playIconScrollListObject = &plays;
    buildPlayRow(plays, *popup);
    popup->closeButton = ListParts::Button(window, "CloseButton", {0, -430}, {200, 70},
                                           ListParts::CancelColor, "とじる");
    // A child of the root and not of the window, so it spans the whole popup area. It is created
    // empty.
    popup->header = Zavel::Common::Extensions::CreateStretchedChild("Header", *root);
    return root;
}

}  // namespace

// The key is derived from the asset bundle item and not written out, so it follows whatever path
// AssetPath gives that item.
void RegisterAreaMapListTemplates(engine::TemplateRegistry& templates) {
    templates.Register(
        Common::Dialog::AssetPath(
            Common::Dialog::AssetBundleItem::Scenes__AreaMap__AreaList__UITemplates__AreaListMenu),
        buildAreaList);
}

}  // namespace Zavel::Scenes::AreaMap
