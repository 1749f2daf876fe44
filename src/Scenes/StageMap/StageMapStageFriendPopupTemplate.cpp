/*
 * Builds the friend popup's object tree in code and registers the function that builds it under
 * the popup's asset path. The root carries the popup component, and each part goes into that
 * component's fields as it is made. One entry is built inside the scrolling column and handed to
 * the popup as the model for its friend entries.
 */
#include "Scenes/StageMap/StageMapStageFriendPopupTemplate.h"

#include "Common/Extensions/RectTransformExtensions.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/StageMap/StageMapStageFriendPopup.h"
#include "Scenes/StageMap/StageMapStageFriendPopupUser.h"

namespace Zavel::Scenes::StageMap {
namespace {

namespace FriendParts = Common::Dialog::TemplateParts;

constexpr engine::Color kFriendShade{0, 0, 0, 0.5f};
constexpr engine::Color kFriendEntry{0.93f, 0.9f, 0.84f, 1};
constexpr engine::Color kFriendUsedMark{0.95f, 0.4f, 0.1f, 1};
constexpr engine::Color kFriendNotUsedMark{0.7f, 0.7f, 0.72f, 1};

void BuildFriendEntry(engine::SceneObject& column, StageMapStageFriendPopup& popup) {
    auto* plate = FriendParts::Panel(column, "UserCloneBase", {0, 0}, {500, 110}, kFriendEntry);
    // The plate, the icon and both marks are display only, so they are taken out of touch
    // handling.
    plate->SetRaycastTarget(false);
    auto& row = plate->Owner();
    auto* user = row.AddComponent<StageMapStageFriendPopupUser>();
    user->profileIconImage =
        FriendParts::Panel(row, "ProfileIconImage", {-190, 0}, {90, 90}, engine::Color::White());
    user->profileIconImage->SetRaycastTarget(false);
    user->levelText = FriendParts::Text(row, "LevelText", {-60, 30}, {150, 36}, 22);
    user->profileTitleText = FriendParts::Text(row, "ProfileTitleText", {80, 30}, {240, 36}, 20);
    user->userNameText = FriendParts::Text(row, "UserNameText", {20, -22}, {300, 40}, 26);
    user->userNameText->SetRichText(false);
    // Both marks stand on the same spot; the entry shows one of them and hides the other when it
    // is filled.
    auto* used = FriendParts::Panel(row, "UsedMark", {210, 0}, {44, 44}, kFriendUsedMark);
    used->SetRaycastTarget(false);
    user->usedObject = &used->Owner();
    auto* notUsed = FriendParts::Panel(row, "NotUsedMark", {210, 0}, {44, 44}, kFriendNotUsedMark);
    notUsed->SetRaycastTarget(false);
    user->notUsedObject = &notUsed->Owner();
    popup.userCloneBase = user;
}

engine::SceneObject* BuildStageFriendPopup(engine::SceneObject& parent) {
    auto* root = Zavel::Common::Extensions::CreateStretchedChild("StageFriendPopup", parent);
    // The component comes before the parts, which are stored in it one by one below.
    auto* popup = root->AddComponent<StageMapStageFriendPopup>();
    // The shade keeps the map's touches away while the list is open.
    FriendParts::Panel(*root, "Shade", {0, 0}, {640, 1136}, kFriendShade);
    auto& window =
        FriendParts::Panel(*root, "Window", {0, 0}, {560, 720}, FriendParts::FrameColor)->Owner();
    // With offsets taken from the window's centre, the title spans 286 to 334, the column -240 to
    // 260 and the button -336 to -264. All fit the window's half height of 360, so a change to one
    // height has to respect its neighbours.
    popup->titleText = FriendParts::Text(window, "TitleText", {0, 310}, {520, 48}, 28);
    auto& column = FriendParts::ScrollColumn(window, {0, 10}, {520, 500}, 10);
    popup->contentArea = &column;
    BuildFriendEntry(column, *popup);
    popup->closeButton = FriendParts::Button(window, "CloseButton", {0, -300}, {220, 72},
                                             FriendParts::CancelColor, "とじる");
    return root;
}

}  // namespace

void RegisterStageMapStageFriendPopupTemplate(engine::TemplateRegistry& templates) {
    templates.Register(Common::Dialog::AssetPath(
                           Common::Dialog::AssetBundleItem::
                               Scenes__StageMap__StageFriendPopup__UITemplates__StageFriendPopup),
                       BuildStageFriendPopup);
}

}  // namespace Zavel::Scenes::StageMap
