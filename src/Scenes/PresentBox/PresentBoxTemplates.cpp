/*
 * Builds the present box popup as a tree of objects in code and registers the builder under the
 * popup's asset path. The builders nest: buildPopup makes the frame, tabs and buttons and calls
 * buildListBase, which makes the list and calls buildCell for the one row the list works from.
 * Each builder stores the parts it makes in the public fields of the component it adds, so those
 * components reach their parts through fields. A part left unset here stays empty in the
 * component.
 */
#include "Scenes/PresentBox/PresentBoxTemplates.h"

#include "Common/UIComponents/UIScrollChecker/UIScrollChecker.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/PresentBox/PresentBoxListController.h"
#include "Scenes/PresentBox/PresentBoxListItem.h"
#include "Scenes/PresentBox/PresentBoxPopup.h"

namespace Zavel::Scenes::PresentBox {

namespace {

namespace Parts = Zavel::Scenes::Common::Dialog::TemplateParts;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;

// This project's placeholder look: a present row's plate, a received one's, the tab shown.
constexpr engine::Color kPresentRow{1.0f, 0.93f, 0.8f, 1};
constexpr engine::Color kHistoryRow{0.88f, 0.88f, 0.88f, 1};
constexpr engine::Color kTabShown{0.95f, 0.55f, 0.3f, 1};
constexpr engine::Color kGachaButton{0.85f, 0.35f, 0.6f, 1};
constexpr engine::Color kDeckEditButton{0.35f, 0.55f, 0.85f, 1};
// Shared by the row, its plate, its message area and the list, so that their heights stay equal
// when it changes.
constexpr float kCellHeight = 120;

// One cell serves header, present and history rows, so it carries both the plate with its texts
// and a message area of the same size.
void buildCell(engine::SceneObject& list) {
    auto* cellObject = Parts::Child(list, "PresentCell", {0, 0}, {600, kCellHeight});
    auto* cell = cellObject->AddComponent<PresentBoxListItem>();
    cell->cellWidth = 600;
    cell->cellHeight = kCellHeight;
    cell->spriteBtnPresentFoundation = Parts::PlainSprite(kPresentRow);
    cell->spriteBtnHistoryFoundation = Parts::PlainSprite(kHistoryRow);
    // White under the row's sprite, which alone gives the plate its colour.
    auto* button = Parts::Button(*cellObject, "ObjButton", {0, 0}, {600, kCellHeight},
                                 engine::Color::White(), "");
    // The icon holder and the four row texts hang under the button's object, so switching
    // objButton off hides them with it.
    auto& b = button->Owner();
    cell->objButton = &b;
    cell->objItemIconParent = Parts::Child(b, "ItemIconParent", {-240, 0}, {90, 90});
    cell->textTitle = Parts::Text(b, "TextTitle", {-20, 32}, {340, 36}, 24);
    cell->textQty = Parts::Text(b, "TextQty", {220, 32}, {120, 36}, 24);
    cell->textDetail = Parts::Text(b, "TextDetail", {30, -6}, {440, 30}, 16);
    cell->textPeriod = Parts::Text(b, "TextPeriod", {30, -40}, {440, 28}, 18);
    // A sibling of the button, not its child, so the message can show while the plate is hidden.
    cell->objMessage = Parts::Child(*cellObject, "ObjMessage", {0, 0}, {600, kCellHeight});
    cell->textAttention = Parts::Text(*cell->objMessage, "TextAttention", {0, 0}, {560, 80}, 20);
}

// The cell has to be built before RecycleList is called, because the result of Find("PresentCell")
// is dereferenced at once.
engine::SceneObject* buildListBase(engine::SceneObject& root) {
    auto* list = Parts::Child(root, "ObjListBase", {0, -30}, {600, 640});
    buildCell(*list);
    auto* controller = list->AddComponent<PresentBoxListController>();
    engine::SceneObject* scroll =
        Parts::RecycleList(*list, *list->Find("PresentCell"), kCellHeight, {0, 0}, {600, 640});
    controller->scrollChecker =
        scroll->AddComponent<Zavel::Common::UIComponents::UIScrollChecker>();
    controller->textAllAcceptanced =
        Parts::Text(*list, "TextAllAcceptanced", {0, 0}, {560, 60}, 24);
    return list;
}

// With positions taken as centres, the parts stack without overlap: tab buttons 313 to 377, tab
// marks 305 to 313, list -350 to 290, receive-all button -436 to -364.
engine::SceneObject* buildPopup(engine::SceneObject& parent) {
    auto& root =
        Parts::Panel(parent, "PresentBoxPopup", {0, -20}, {600, 920}, Parts::FrameColor)->Owner();
    auto* popup = root.AddComponent<PresentBoxPopup>();
    popup->textTitle = Parts::Text(root, "TextTitle", {0, 420}, {460, 48}, 32);
    popup->buttonClose =
        Parts::Button(root, "ButtonClose", {256, 420}, {64, 64}, Parts::CancelColor, "×");
    popup->buttonTabPresent = Parts::Button(root, "ButtonTabPresent", {-150, 345}, {280, 64},
                                            Parts::CancelColor, "プレゼント");
    popup->buttonTabHistory = Parts::Button(root, "ButtonTabHistory", {150, 345}, {280, 64},
                                            Parts::CancelColor, "受け取り履歴");
    // Beside the tab buttons, not in them: a button that cannot be pressed greys what it holds.
    popup->imageTabHidePresent =
        Parts::Panel(root, "ImageTabHidePresent", {-150, 309}, {280, 8}, kTabShown);
    popup->imageTabHideHistory =
        Parts::Panel(root, "ImageTabHideHistory", {150, 309}, {280, 8}, kTabShown);
    popup->objListBase = buildListBase(root);
    popup->buttonAllAcceptance = Parts::Button(root, "ButtonAllAcceptance", {0, -400}, {320, 72},
                                               Parts::OkColor, "一括受け取り");
    // These sprites are placed on no object here; the popup only holds them.
    popup->spriteBtnGacha = Parts::PlainSprite(kGachaButton);
    popup->spriteBtnDeckEdit = Parts::PlainSprite(kDeckEditButton);
    popup->spriteBtnCancel = Parts::PlainSprite(Parts::CancelColor);
    return &root;
}

}  // namespace

// Hands over the function itself, not a finished tree.
void RegisterPresentBoxTemplates(engine::TemplateRegistry& templates) {
    templates.Register(AssetPath(AssetBundleItem::Scenes__PresentBox__UITemplates__PresentBoxPopup),
                       buildPopup);
}

}  // namespace Zavel::Scenes::PresentBox
