/*
 * Builds the whole friend screen in code and wires the references its components need; it attaches
 * no click handlers and loads no data. BuildFriendList makes the root, the tabs and the badge,
 * then calls one builder per panel. Each builder takes the shared frame from Panel and the shared
 * row from Row, and adds only the controls of its own tab. The single row made in each panel is a
 * template: it becomes templateFriendItem, which FriendPanelBase clones once per player.
 */
#include "Scenes/Friend/FriendListTemplate.h"

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIFlowingObject/UIFlowingObject.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Friend/FriendActionItems.h"
#include "Scenes/Friend/FriendApplyPanel.h"
#include "Scenes/Friend/FriendController.h"
#include "Scenes/Friend/FriendListItem.h"
#include "Scenes/Friend/FriendListPanel.h"
#include "Scenes/Friend/FriendRequestPanel.h"
#include "Scenes/Friend/FriendSearchPanel.h"
#include "Scenes/Friend/ProfileTitle.h"
#include "Scenes/Friend/RequestNumBadge.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Friend {
namespace {

namespace Parts = Zavel::Scenes::Common::Dialog::TemplateParts;

constexpr engine::Color kBack{0.96f, 0.93f, 0.86f, 1};
constexpr engine::Color kTab{0.55f, 0.45f, 0.35f, 1};
constexpr engine::Color kRow{1, 1, 1, 1};
// The two edit colours are the reddish counterparts of kRow and kBack, used for the plates of the
// list panel's edit mode.
constexpr engine::Color kEditRow{1.0f, 0.86f, 0.86f, 1};
constexpr engine::Color kEditBack{0.96f, 0.84f, 0.84f, 1};
constexpr engine::Color kBadge{0.9f, 0.2f, 0.2f, 1};
constexpr engine::Color kSend{0.95f, 0.55f, 0.65f, 1};
constexpr engine::Color kSent{0.7f, 0.7f, 0.7f, 1};
constexpr engine::Color kRemove{0.82f, 0.3f, 0.3f, 1};
// The scroll column takes the same width, so a row fills it from side to side. A control's x plus
// half its width has to stay within 300: the send button at 235, 110 wide, ends at 290.
constexpr float kRowWidth = 600;
constexpr float kRowHeight = 130;

// The common part of a row: the player's face, name, level, title, score and last play.
template <class T>
T* Row(engine::SceneObject& content, const char* name) {
    auto& row = Parts::Panel(content, name, {0, 0}, {kRowWidth, kRowHeight}, kRow)->Owner();
    auto& rect = engine::RectTransform::Of(row);
    // Both anchors sit on the top centre of the content, so the row keeps its fixed size instead
    // of stretching with the parent.
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    auto* item = row.AddComponent<T>();
    item->profileIconImage =
        Parts::Panel(row, "ProfileIconImage", {-240, 10}, {96, 96}, engine::Color::White());
    // Until a picture is set this is a bare white square, so the image starts switched off and has
    // to be enabled by whoever fills it.
    item->profileIconImage->SetEnabled(false);
    // A transparent button without a label, with the same place and size as the icon, so that
    // pressing the face works as a button.
    item->profileButton =
        Parts::Button(row, "ProfileButton", {-240, 10}, {96, 96}, {0, 0, 0, 0}, "");
    item->blockImage =
        Parts::Panel(row, "BlockImage", {-200, -45}, {40, 40}, engine::Color::White());
    item->userNameText = Parts::Text(row, "UserNameText", {-60, 40}, {240, 34}, 24);
    // A player's name is shown literally: markup typed into it must not change the look of the
    // row.
    item->userNameText->SetRichText(false);
    item->levelText = Parts::Text(row, "LevelText", {-60, 6}, {240, 28}, 20);
    // The title is a box with a text of the same size inside. The flowing component sits on the
    // box but moves the text's rect, so the box itself stays where it is in the row.
    auto* title = Parts::Child(row, "ProfileTitle", {-60, -28}, {240, 28});
    auto* titleText = Parts::Text(*title, "ProfileTitleText", {0, 0}, {240, 28}, 18);
    auto* flowing = title->AddComponent<Zavel::Common::UIComponents::UIFlowingObject>();
    flowing->target = &engine::RectTransform::Of(titleText->Owner());
    item->profileTitle = title->AddComponent<ProfileTitle>();
    item->profileTitle->profileTitleText = titleText;
    item->profileTitle->flowingObject = flowing;
    item->highScoreHeaderText = Parts::Text(row, "HighScoreHeaderText", {110, 44}, {140, 24}, 16);
    item->highScoreText = Parts::Text(row, "HighScoreText", {110, 18}, {140, 26}, 20);
    item->lastPlayTimeHeaderText =
        Parts::Text(row, "LastPlayTimeHeaderText", {110, -16}, {140, 24}, 16);
    item->lastPlayTimeText = Parts::Text(row, "LastPlayTimeText", {110, -42}, {140, 26}, 18);
    return item;
}

// Makes the frame common to the four tabs. T has to derive from FriendPanelBase, whose template
// fields are filled here; templateFriendItem is left to the caller, because the row type differs
// per tab. Pass a pointer in back to receive the background image, or nullptr when the panel never
// changes it.
template <class T>
T* Panel(engine::SceneObject& root, const char* name, FuncType funcType, engine::Image** back) {
    auto* image = Parts::Panel(root, name, {0, -90}, {620, 760}, kBack);
    if (back != nullptr) {
        *back = image;
    }
    auto* panel = image->Owner().AddComponent<T>();
    panel->funcType = funcType;
    panel->commentText = Parts::Text(image->Owner(), "CommentText", {0, 340}, {600, 36}, 20);
    panel->noDataText = Parts::Text(image->Owner(), "NoDataText", {0, 0}, {600, 40}, 24);
    // Rows are parented to this object, both the template and its clones. The height of 560 has
    // room for four whole rows of 130, which take 520, before scrolling is needed.
    panel->contentTransform = &Parts::ScrollColumn(image->Owner(), {0, -90}, {kRowWidth, 560}, 6);
    return panel;
}

// The only panel with two looks, so it keeps the background image and a pair of sprites for both
// the background and the mode button. What is applied here is the list look, matching the panel's
// initial FriendListMode::List.
FriendListPanel* ListPanel(engine::SceneObject& root) {
    engine::Image* back = nullptr;
    auto* panel = Panel<FriendListPanel>(root, "FriendListPanel", FuncType::List, &back);
    panel->bgImage = back;
    panel->normalBGSprite = Parts::PlainSprite(kBack);
    panel->editBGSprite = Parts::PlainSprite(kEditBack);
    panel->friendNumText = Parts::Text(back->Owner(), "FriendNumText", {-150, 290}, {280, 36}, 22);
    panel->modeChangeButton =
        Parts::Button(back->Owner(), "ModeChangeButton", {200, 290}, {180, 56}, kTab, "編集");
    // Each button sprite is named after the mode a press leads to, so the list mode shows
    // toEditModeButtonSprite and the edit mode the other one.
    panel->toEditModeButtonSprite = Parts::PlainSprite(kTab);
    panel->toListModeButtonSprite = Parts::PlainSprite(kRemove);
    // The plates whose look changes by sprite take it untinted.
    back->SetColor(engine::Color::White());
    // The colour is now in the sprite. With the tint left at kBack the two would multiply and come
    // out darker.
    back->SetSprite(panel->normalBGSprite);
    auto* modeImage = panel->modeChangeButton->Owner().GetComponent<engine::Image>();
    modeImage->SetColor(engine::Color::White());
    modeImage->SetSprite(panel->toEditModeButtonSprite);
    auto* row = Row<FriendListItem>(*panel->contentTransform, "FriendListItem");
    // The plate covers the full row and is made after the common parts, so it would be drawn over
    // them; index 0 moves it behind. Raycasts are off because it is decoration and must not take
    // presses.
    row->bgImage =
        Parts::Panel(row->Owner(), "EditBgImage", {0, 0}, {kRowWidth, kRowHeight}, kEditRow);
    row->bgImage->SetRaycastTarget(false);
    row->bgImage->Owner().SetSiblingIndex(0);
    // The send button, the sent mark and the remove button share one spot and size, so a row
    // should show one of them at a time. The sent mark is a plain panel and has no press action.
    row->sendButton = Parts::Button(row->Owner(), "SendButton", {235, 0}, {110, 60}, kSend, "送る");
    row->sentButton = Parts::Panel(row->Owner(), "SentButton", {235, 0}, {110, 60}, kSent);
    row->removeButton =
        Parts::Button(row->Owner(), "RemoveButton", {235, 0}, {110, 60}, kRemove, "解除");
    panel->templateFriendItem = row;
    return panel;
}

// The badge sits on the tab button, outside this panel, and is passed in so that the panel can
// keep its number up to date.
FriendRequestPanel* RequestPanel(engine::SceneObject& root, RequestNumBadge* badge) {
    auto* panel = Panel<FriendRequestPanel>(root, "FriendRequestPanel", FuncType::Request, nullptr);
    engine::SceneObject& back = panel->Owner();
    panel->requestNumBadge = badge;
    panel->requestNumText = Parts::Text(back, "RequestNumText", {-200, 290}, {200, 36}, 22);
    panel->batchAcceptButton =
        Parts::Button(back, "BatchAcceptButton", {60, 290}, {160, 56}, Parts::OkColor, "一括承認");
    panel->batchRefuseButton =
        Parts::Button(back, "BatchRefuseButton", {230, 290}, {160, 56}, kRemove, "一括拒否");
    auto* row = Row<FriendRequestItem>(*panel->contentTransform, "FriendRequestItem");
    // The two buttons are stacked: 62 apart and 52 high, which leaves a gap of 10 between them.
    row->acceptButton =
        Parts::Button(row->Owner(), "AcceptButton", {235, 30}, {110, 52}, Parts::OkColor, "承認");
    row->refuseButton =
        Parts::Button(row->Owner(), "RefuseButton", {235, -32}, {110, 52}, kRemove, "拒否");
    panel->templateFriendItem = row;
    return panel;
}

// Follows the request panel's layout without the batch buttons; each row carries a single button
// for cancelling.
FriendApplyPanel* ApplyPanel(engine::SceneObject& root) {
    auto* panel = Panel<FriendApplyPanel>(root, "FriendApplyPanel", FuncType::Apply, nullptr);
    panel->requestNumText =
        Parts::Text(panel->Owner(), "RequestNumText", {-200, 290}, {200, 36}, 22);
    auto* row = Row<FriendApplyItem>(*panel->contentTransform, "FriendApplyItem");
    row->cancelButton =
        Parts::Button(row->Owner(), "CancelButton", {235, 0}, {110, 60}, kRemove, "取消");
    panel->templateFriendItem = row;
    return panel;
}

// Two search buttons take the place of the count text that the other panels have at this height.
FriendSearchPanel* SearchPanel(engine::SceneObject& root) {
    auto* panel = Panel<FriendSearchPanel>(root, "FriendSearchPanel", FuncType::Search, nullptr);
    panel->playerIdSearchButton = Parts::Button(panel->Owner(), "PlayerIdSearchButton", {-150, 290},
                                                {260, 56}, kTab, "IDで検索");
    panel->nameSearchButton = Parts::Button(panel->Owner(), "NameSearchButton", {150, 290},
                                            {260, 56}, kTab, "名前で検索");
    auto* row = Row<FriendSearchItem>(*panel->contentTransform, "FriendSearchItem");
    row->applyButton =
        Parts::Button(row->Owner(), "ApplyButton", {235, 0}, {110, 60}, Parts::OkColor, "申請");
    panel->templateFriendItem = row;
    return panel;
}

}  // namespace

// The order matters in two places: the request tab must exist before the badge, which is its
// child, and the badge before RequestPanel, which stores it. The returned root is already attached
// to parent.
engine::SceneObject* BuildFriendList(engine::SceneObject& parent) {
    auto& root = *Parts::Child(parent, "FriendList", {0, 0}, {640, 1136});
    auto* controller = root.AddComponent<FriendController>();
    controller->titleText = Parts::Text(root, "TitleText", {0, 400}, {600, 48}, 32);
    // The tabs are 148 wide and 154 apart, at -231, -77, 77 and 231, which leaves a gap of 6
    // between neighbours.
    controller->friendButton =
        Parts::Button(root, "FriendButton", {-231, 340}, {148, 60}, kTab, "フレンド");
    controller->requestButton =
        Parts::Button(root, "RequestButton", {-77, 340}, {148, 60}, kTab, "申請受信");
    controller->applyButton =
        Parts::Button(root, "ApplyButton", {77, 340}, {148, 60}, kTab, "申請中");
    controller->searchButton =
        Parts::Button(root, "SearchButton", {231, 340}, {148, 60}, kTab, "検索");
    // As a child of the tab button the badge moves and hides with it. The offset of 62 and 24 puts
    // it near the button's upper right corner, which is at 74 and 30.
    auto& badgeObject = Parts::Panel(controller->requestButton->Owner(), "RequestNumBadge",
                                     {62, 24}, {40, 40}, kBadge)
                            ->Owner();
    auto* badge = badgeObject.AddComponent<RequestNumBadge>();
    badge->numText = Parts::Text(badgeObject, "NumText", {0, 0}, {40, 40}, 22);
    badge->numText->SetColor(engine::Color::White());
    controller->requestNumBadge = badge;
    // The panels stand in the same order as the tabs above. A braced list is evaluated from left
    // to right, so they are also created in that order.
    controller->panelList = {ListPanel(root), RequestPanel(root, badge), ApplyPanel(root),
                             SearchPanel(root)};
    return &root;
}

}  // namespace Zavel::Scenes::Friend
