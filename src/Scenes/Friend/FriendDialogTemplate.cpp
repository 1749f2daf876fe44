/*
 * Builds the friend dialog's object tree in code and registers it together with the friend list's
 * builder. BuildFriendDialog creates the parts and stores each one in the matching FriendDialog
 * field, so that FriendDialog::setup can later fill in a player and pick one of the patterns
 * listed here. Texts that depend on the player or the mode are left for setup; the button labels
 * are fixed here.
 */
#include "Scenes/Friend/FriendTemplates.h"

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIFlowingObject/UIFlowingObject.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Friend/FriendDialog.h"
#include "Scenes/Friend/FriendListTemplate.h"
#include "Scenes/Friend/ProfileTitle.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Friend {
namespace {

namespace Parts = Zavel::Scenes::Common::Dialog::TemplateParts;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;

constexpr engine::Color kPlate{0.93f, 0.88f, 0.78f, 1};
// Shared by the modes that end or turn down something: remove, refuse and withdraw.
constexpr engine::Color kRemoveColor{0.82f, 0.3f, 0.3f, 1};
constexpr engine::Color kStaminaColor{0.95f, 0.55f, 0.65f, 1};

// The header, the question and the OK plate of each mode.
FriendDialog::Pattern Pattern(FriendDialogMode mode, const char* header, const char* main,
                              engine::Color ok) {
    return {mode, header, main, Parts::PlainSprite(ok)};
}

engine::SceneObject* BuildFriendDialog(engine::SceneObject& parent) {
    auto& root =
        Parts::Panel(parent, "FriendDialog", {0, 0}, {580, 640}, Parts::FrameColor)->Owner();
    auto* dialog = root.AddComponent<FriendDialog>();
    // setup searches this list by mode, so the order is free but for the last entry, whose sprite
    // the OK button starts with. A mode without an entry would open with a blank header and the
    // template's message.
    dialog->patternList = {
        Pattern(FriendDialogMode::SendStamina, "G_friendList_dialog_header_send_stamina",
                "G_friendList_dialog_main_send_stamina", kStaminaColor),
        Pattern(FriendDialogMode::RemoveFriend, "G_friendList_dialog_header_remove_friend",
                "G_friendList_dialog_main_remove_friend", kRemoveColor),
        Pattern(FriendDialogMode::Accept, "G_friendList_dialog_header_accept",
                "G_friendList_dialog_main_accept", Parts::OkColor),
        Pattern(FriendDialogMode::Refuse, "G_friendList_dialog_header_refuse",
                "G_friendList_dialog_main_refuse", kRemoveColor),
        Pattern(FriendDialogMode::CancelApply, "G_friendList_dialog_header_cancel_apply",
                "G_friendList_dialog_main_cancel_apply", kRemoveColor),
        Pattern(FriendDialogMode::Apply, "G_friendList_dialog_header_apply",
                "G_friendList_dialog_main_apply", Parts::OkColor),
    };
    dialog->headerText = Parts::Text(root, "HeaderText", {0, 270}, {520, 48}, 30);
    auto& plate = Parts::Panel(root, "PlayerPlate", {0, 100}, {520, 200}, kPlate)->Owner();
    dialog->profileIconImage =
        Parts::Panel(plate, "ProfileIconImage", {-190, 20}, {110, 110}, engine::Color::White());
    dialog->blockImage =
        Parts::Panel(plate, "BlockImage", {-190, -70}, {60, 60}, engine::Color::White());
    dialog->userNameText = Parts::Text(plate, "UserNameText", {60, 60}, {360, 40}, 26);
    // The nickname is shown literally: markup typed into it must not change how the text is drawn.
    dialog->userNameText->SetRichText(false);
    dialog->levelText = Parts::Text(plate, "LevelText", {60, 15}, {360, 34}, 22);
    auto* title = Parts::Child(plate, "ProfileTitle", {60, -30}, {360, 34});
    auto* titleText = Parts::Text(*title, "ProfileTitleText", {0, 0}, {360, 34}, 20);
    // The flowing object sits on the title's parent object and gets the text's rectangle as its
    // target, so the text can move while its 360 by 34 frame stays put. ProfileTitle is given
    // both.
    auto* flowing = title->AddComponent<Zavel::Common::UIComponents::UIFlowingObject>();
    flowing->target = &engine::RectTransform::Of(titleText->Owner());
    dialog->profileTitle = title->AddComponent<ProfileTitle>();
    dialog->profileTitle->profileTitleText = titleText;
    dialog->profileTitle->flowingObject = flowing;
    dialog->lastPlayTimeText = Parts::Text(plate, "LastPlayTimeText", {60, -72}, {360, 30}, 20);
    dialog->messageText = Parts::Text(root, "MessageText", {0, -90}, {520, 120}, 24);
    // The question contains the nickname through its {0}, so rich text is off here for the same
    // reason as in the name.
    dialog->messageText->SetRichText(false);
    // Both buttons are 220 wide and sit at -130 and 130, which leaves 260 - 220 = 40 units between
    // them.
    dialog->cancelButton = Parts::Button(root, "CancelButton", {-130, -250}, {220, 72},
                                         Parts::CancelColor, "キャンセル");
    dialog->okButton =
        Parts::Button(root, "OkButton", {130, -250}, {220, 72}, Parts::OkColor, "OK");
    // Each mode's OK plate is its sprite, untinted.
    auto* okImage = dialog->okButton->Owner().GetComponent<engine::Image>();
    // Parts::Button was given OkColor; left in place, it would tint the red and pink plates that
    // setup puts in.
    okImage->SetColor(engine::Color::White());
    okImage->SetSprite(dialog->patternList.back().okButtonSprite);
    return &root;
}

}  // namespace

// The dialog's path is the same one that Open in FriendDialog.cpp loads, so the two have to change
// together.
void RegisterFriendTemplates(engine::TemplateRegistry& templates) {
    templates.Register(AssetPath(AssetBundleItem::Scenes__Friend__UITemplates__FriendDialog),
                       BuildFriendDialog);
    templates.Register(AssetPath(AssetBundleItem::Scenes__Friend__UITemplates__FriendList),
                       BuildFriendList);
}

}  // namespace Zavel::Scenes::Friend
