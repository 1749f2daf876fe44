/*
 * Builds the ranking scene's popups as object trees and registers a builder for each asset path. A
 * builder makes a framed root under the given parent, adds the popup's component, stores the parts
 * it creates in that component's fields, and returns the root. Lists hold one template row inside
 * their scrolling content, and the code that fills them clones it. Texts created without wording
 * are left for the popup to set, while fixed labels are written here.
 */
#include "Scenes/Ranking/RankingPopupTemplates.h"

#include <array>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Ranking/Popup/BestScoreRewardPopup.h"
#include "Scenes/Ranking/Popup/CharaRankingRewardPopup.h"
#include "Scenes/Ranking/Popup/ExTargetCharaPopup.h"
#include "Scenes/Ranking/Popup/OptionMenuPopup.h"
#include "Scenes/Ranking/Popup/RankingNoticePopup.h"
#include "Scenes/Ranking/Popup/UIBestScoreRewardListItem.h"
#include "Scenes/Ranking/Popup/UICharaRankingRewardList.h"
#include "Scenes/Ranking/Popup/UICharaRankingRewardListItem.h"
#include "Scenes/Ranking/Popup/UINoticeList.h"
#include "Scenes/Ranking/Popup/UIRewardItem.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Ranking {
namespace {

namespace Parts = Zavel::Scenes::Common::Dialog::TemplateParts;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;

constexpr engine::Color kPopupRow{0.96f, 0.93f, 0.86f, 1};
constexpr engine::Color kAchieved{0.9f, 0.3f, 0.25f, 1};
constexpr engine::Color kTabChosen{0.95f, 0.6f, 0.2f, 1};
constexpr engine::Color kTabOther{0.6f, 0.6f, 0.65f, 1};
// The panels of the first three rank ranges, then of every range beyond.
constexpr std::array kRankPanels{
    engine::Color{0.95f, 0.82f, 0.35f, 1}, engine::Color{0.82f, 0.84f, 0.88f, 1},
    engine::Color{0.86f, 0.62f, 0.4f, 1}, engine::Color{0.9f, 0.92f, 0.96f, 1}};
// Lists and their rows share this width, so rows fill the column from edge to edge.
constexpr float kListWidth = 520;
constexpr engine::Color kMenuButton{0.35f, 0.45f, 0.75f, 1};
constexpr engine::Color kToggleOn{0.3f, 0.7f, 0.35f, 1};
constexpr engine::Color kToggleOff{0.55f, 0.55f, 0.58f, 1};
constexpr engine::Color kToggleTrack{0.85f, 0.85f, 0.88f, 1};

// Builds the score reward popup. The popup holds the list's content and template row itself, with
// no list component between.
engine::SceneObject* BuildScoreBonus(engine::SceneObject& parent) {
    auto& root =
        Parts::Panel(parent, "RankingScoreBonus", {0, 0}, {600, 840}, Parts::FrameColor)->Owner();
    auto* popup = root.AddComponent<Popup::BestScoreRewardPopup>();
    popup->textTitle = Parts::Text(root, "TextTitle", {0, 380}, {540, 48}, 32);
    popup->textInfo = Parts::Text(root, "TextInfo", {0, 320}, {540, 60}, 22);
    // The list spans y -290 to 270, between the info text, which ends at 290, and the OK button,
    // whose top is at -324.
    engine::SceneObject& content = Parts::ScrollColumn(root, {0, -10}, {kListWidth, 560}, 8);
    popup->listContent = &content;
    auto& row =
        Parts::Panel(content, "BestScoreRewardListItem", {0, 0}, {kListWidth, 100}, kPopupRow)
            ->Owner();
    // Pins the row to the top centre of the content, so its place is measured from the top edge
    // and does not shift when the content grows taller. The other template rows are anchored the
    // same way.
    engine::RectTransform::Of(row).SetAnchors({0.5f, 1}, {0.5f, 1});
    auto* item = row.AddComponent<Popup::UIBestScoreRewardListItem>();
    item->imageIcon = Parts::Panel(row, "ImageIcon", {-200, 0}, {80, 80}, engine::Color::White());
    item->textTargetScore = Parts::Text(row, "TextTargetScore", {20, 22}, {300, 34}, 22);
    item->textItemCount = Parts::Text(row, "TextItemCount", {20, -22}, {300, 34}, 22);
    // The mark begins at x 170, where the two texts end (20 + 150), so it does not cover them. It
    // is a whole object with its label inside, so one SetActive switches both.
    item->objAchieved = &Parts::Panel(row, "ObjAchieved", {210, 0}, {80, 60}, kAchieved)->Owner();
    Parts::Text(*item->objAchieved, "Label", {0, 0}, {80, 40}, 20)->SetText("達成");
    popup->objOriginalListItem = item;
    popup->buttonOk = Parts::Button(root, "ButtonOk", {0, -360}, {220, 72}, Parts::OkColor, "OK");
    return &root;
}

// Builds the template for a rank range, with a template reward cell nested in it. Returned as the
// component, so the caller can store it in the list directly.
Popup::UICharaRankingRewardListItem* RankRow(engine::SceneObject& content) {
    auto* panel = Parts::Panel(content, "CharaRankingRewardListItem", {0, 0}, {kListWidth, 110},
                               engine::Color::White());
    auto& row = panel->Owner();
    engine::RectTransform::Of(row).SetAnchors({0.5f, 1}, {0.5f, 1});
    auto* item = row.AddComponent<Popup::UICharaRankingRewardListItem>();
    // The row's own background is the image whose sprite Init swaps.
    item->imagePanel = panel;
    // The order counts, because rows index these sprites by position: rows 0 to 2 get their own
    // colour and row 3 onwards gets the fourth.
    for (const engine::Color color : kRankPanels) {
        item->spritePanels.push_back(Parts::PlainSprite(color));
    }
    item->textRank = Parts::Text(row, "TextRank", {-170, 0}, {160, 40}, 26);
    auto* items = Parts::Child(row, "ItemOffset", {70, 0}, {340, 100});
    // Lays the reward cells out from the left. Three cells need 3 * 96 + 2 * 8 = 304 of the 340
    // units; a fourth would bring it to 408.
    auto* line = items->AddComponent<engine::HorizontalLayoutGroup>();
    line->SetSpacing(8);
    line->SetChildAlignment(engine::Alignment::MiddleLeft);
    // With control and expansion off, the cells keep their own 96 by 100 size and stay packed
    // together instead of being stretched over the line.
    line->SetChildControlWidth(false);
    line->SetChildControlHeight(false);
    line->SetChildForceExpandWidth(false);
    line->SetChildForceExpandHeight(false);
    item->itemOffset = items;
    // The template cell sits in the same line as its copies, so it has to be hidden when the row
    // is filled, which the row's Init does.
    auto& reward = *Parts::Child(*items, "RewardItem", {0, 0}, {96, 100});
    auto* rewardItem = reward.AddComponent<Popup::UIRewardItem>();
    rewardItem->imageIcon =
        Parts::Panel(reward, "ImageIcon", {0, 12}, {72, 72}, engine::Color::White());
    rewardItem->textCount = Parts::Text(reward, "TextCount", {0, -38}, {96, 26}, 18);
    item->objItemBase = rewardItem;
    return item;
}

// Builds the rank reward popup: three class tabs above the place for the chosen class's list, and
// one template list.
engine::SceneObject* BuildCharaBonus(engine::SceneObject& parent) {
    auto& root =
        Parts::Panel(parent, "RankingCharaBonus", {0, 0}, {600, 900}, Parts::FrameColor)->Owner();
    auto* popup = root.AddComponent<Popup::CharaRankingRewardPopup>();
    popup->textTitle = Parts::Text(root, "TextTitle", {0, 410}, {540, 48}, 32);
    popup->textInfo = Parts::Text(root, "TextInfo", {0, 360}, {540, 40}, 22);
    popup->spriteTabBaseEnable = Parts::PlainSprite(kTabChosen);
    popup->spriteTabBaseDisable = Parts::PlainSprite(kTabOther);
    // The tabs are 160 wide with gaps of 20, so together they span x -260 to 260, the same 520 as
    // the list. Their lower edge at y 260 meets the list's top.
    popup->buttonClassTabS =
        Parts::Button(root, "ButtonClassTabS", {-180, 290}, {160, 60}, engine::Color::White(), "S");
    popup->buttonClassTabA =
        Parts::Button(root, "ButtonClassTabA", {0, 290}, {160, 60}, engine::Color::White(), "A");
    popup->buttonClassTabB =
        Parts::Button(root, "ButtonClassTabB", {180, 290}, {160, 60}, engine::Color::White(), "B");
    // The shown and the hidden root have the same size and height on screen, so a list moved
    // between them keeps its layout.
    popup->objListRoot = Parts::Child(root, "ObjListRoot", {0, -20}, {kListWidth, 560});
    // Off the popup's side, where the other classes' lists keep their places unseen.
    popup->objListRootHide = Parts::Child(root, "ObjListRootHide", {2000, -20}, {kListWidth, 560});
    // The template list is built under the hidden root, so it is out of sight from the start: its
    // left edge is at x 1740, while the popup ends at 300.
    engine::SceneObject& content =
        Parts::ScrollColumn(*popup->objListRootHide, {0, 0}, {kListWidth, 560}, 8);
    // The component goes on the content's parent, so the content and the template row both lie
    // below it. A clone of that object brings them along, and the list's OnCloned can remap its
    // references to them.
    auto* list = content.Parent()->AddComponent<Popup::UICharaRankingRewardList>();
    list->listContent = &content;
    list->objOriginalListItem = RankRow(content);
    popup->rewardListOriginal = list;
    popup->buttonOk = Parts::Button(root, "ButtonOk", {0, -390}, {220, 72}, Parts::OkColor, "OK");
    return &root;
}

// A menu button whose caption the popup sets.
Zavel::Common::UIComponents::UIButton* MenuButton(
    engine::SceneObject& root, const char* name, float y,
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText>& caption) {
    auto* button = Parts::Button(root, name, {0, y}, {420, 72}, kMenuButton, "");
    // `caption` is the popup's own field, filled here by reference. The result of Find is used at
    // once, so Parts::Button must make a child named "Label" even for an empty caption.
    caption =
        button->Owner().Find("Label")->GetComponent<Zavel::Common::UIComponents::UIText::UIText>();
    return button;
}

// Builds the option menu: three buttons whose captions the popup sets, the switch for taking part,
// and the help and close buttons with fixed captions.
engine::SceneObject* BuildOption(engine::SceneObject& parent) {
    auto& root =
        Parts::Panel(parent, "RankingOption", {0, 0}, {560, 760}, Parts::FrameColor)->Owner();
    auto* popup = root.AddComponent<Popup::OptionMenuPopup>();
    popup->textTitle = Parts::Text(root, "TextTitle", {0, 330}, {500, 48}, 32);
    // The three buttons are 90 apart and 72 high, which leaves gaps of 18.
    popup->buttonPickup = MenuButton(root, "ButtonPickup", 230, popup->textPickup);
    popup->buttonHistory = MenuButton(root, "ButtonHistory", 140, popup->textHistory);
    popup->buttonEventHistory = MenuButton(root, "ButtonEventHistory", 50, popup->textEventHistory);
    Parts::Text(root, "JoinCaption", {-100, -50}, {240, 40}, 24)->SetText("ランキングに参加");
    auto* track = Parts::Panel(root, "JoinToggleTrack", {140, -50}, {160, 60}, kToggleTrack);
    // The two offsets are empty objects of no size that mark where the knob rests. They are stored
    // by ToggleState, so the state's value serves as the index.
    popup->offsetTogglePos[static_cast<std::size_t>(Popup::OptionMenuPopup::ToggleState::Off)] =
        Parts::Child(track->Owner(), "OffsetOff", {-40, 0}, {0, 0});
    popup->offsetTogglePos[static_cast<std::size_t>(Popup::OptionMenuPopup::ToggleState::On)] =
        Parts::Child(track->Owner(), "OffsetOn", {40, 0}, {0, 0});
    // Filled in the order off, on, so index 1 is the On sprite.
    popup->spriteToggle = {Parts::PlainSprite(kToggleOff), Parts::PlainSprite(kToggleOn)};
    // The knob starts at On, where a player taking part sees it.
    popup->buttonRankingJoin = Parts::Button(track->Owner(), "ButtonRankingJoin", {40, 0}, {72, 52},
                                             engine::Color::White(), "");
    // The starting sprite has to match the knob's starting place. At x 40 and 72 wide, the knob
    // spans 4 to 76 inside a track that ends at 80.
    popup->buttonRankingJoin->Owner().GetComponent<engine::Image>()->SetSprite(
        popup->spriteToggle[1]);
    popup->buttonRankingHelp =
        Parts::Button(root, "ButtonRankingHelp", {0, -150}, {420, 72}, kMenuButton, "ヘルプ");
    popup->buttonClose =
        Parts::Button(root, "ButtonClose", {0, -300}, {220, 72}, Parts::CancelColor, "閉じる");
    return &root;
}

// The notice popups share one layout; the pick-up one adds the heading above its list.
engine::SceneObject* BuildNotice(engine::SceneObject& parent, const char* name, bool isPickup) {
    auto& root = Parts::Panel(parent, name, {0, 0}, {580, 820}, Parts::FrameColor)->Owner();
    auto* popup = root.AddComponent<Popup::RankingNoticePopup>();
    popup->textTitle = Parts::Text(root, "TextTitle", {0, 360}, {520, 48}, 32);
    popup->textInfo = Parts::Text(root, "TextInfo", {0, 300}, {520, 60}, 22);
    popup->textManual = Parts::Text(root, "TextManual", {0, -300}, {520, 40}, 20);
    // In the event notice objPickupHeader stays unset, so code shared by both notices has to test
    // it before use.
    if (isPickup) {
        // The heading ends at y 220, which is also the top of the list (-20 + 240), so it sits
        // right on it.
        popup->objPickupHeader =
            &Parts::Panel(root, "ObjPickupHeader", {0, 240}, {kListWidth, 40}, kTabChosen)->Owner();
        Parts::Text(*popup->objPickupHeader, "Label", {0, 0}, {kListWidth, 36}, 22)
            ->SetText("ピックアップ");
    }
    engine::SceneObject& content = Parts::ScrollColumn(root, {0, -20}, {kListWidth, 480}, 6);
    // As with the rank rewards, the component is placed above the content, so the content and the
    // template line belong to its object.
    auto* list = content.Parent()->AddComponent<Popup::UINoticeList>();
    list->listContent = &content;
    auto& line =
        Parts::Panel(content, "NoticeListItem", {0, 0}, {kListWidth, 90}, kPopupRow)->Owner();
    engine::RectTransform::Of(line).SetAnchors({0.5f, 1}, {0.5f, 1});
    auto* item = line.AddComponent<Popup::UINoticeListItem>();
    item->imageCharaIcon =
        Parts::Panel(line, "ImageCharaIcon", {-210, 0}, {76, 76}, engine::Color::White());
    item->textRankingName = Parts::Text(line, "TextRankingName", {40, 0}, {400, 40}, 24);
    // The template line is visible as built; UINoticeList::Init hides it before adding the real
    // ones.
    list->objOriginalListItem = item;
    popup->noticeList = list;
    popup->buttonOk = Parts::Button(root, "ButtonOk", {0, -360}, {220, 72}, Parts::OkColor, "OK");
    return &root;
}

// Builds the popup of target characters. It has no title or info text, so its list reaches up to y
// 360. Two headlines, a row and a separator are made inside the one content and stored separately
// for the popup.
engine::SceneObject* BuildTargetEx(engine::SceneObject& parent) {
    auto& root =
        Parts::Panel(parent, "RankingTargetEX", {0, 0}, {580, 820}, Parts::FrameColor)->Owner();
    auto* popup = root.AddComponent<Popup::ExTargetCharaPopup>();
    engine::SceneObject& content = Parts::ScrollColumn(root, {0, 40}, {kListWidth, 640}, 4);
    popup->listContent = &content;
    // Makes a headline with the same size and top anchor as its sibling. It refers to the local
    // `content`, so it must not outlive this function.
    const auto headline = [&content](const char* name) {
        auto* text = Parts::Text(content, name, {0, 0}, {kListWidth, 48}, 26);
        engine::RectTransform::Of(text->Owner()).SetAnchors({0.5f, 1}, {0.5f, 1});
        return text;
    };
    popup->headLinePickupBase = headline("HeadLinePickup");
    popup->headLineTargetBase = headline("HeadLineTarget");
    auto& line =
        Parts::Panel(content, "TargetCharaListItem", {0, 0}, {kListWidth, 90}, kPopupRow)->Owner();
    engine::RectTransform::Of(line).SetAnchors({0.5f, 1}, {0.5f, 1});
    auto* item = line.AddComponent<Popup::UITargetCharaListItem>();
    item->imageCard = Parts::Panel(line, "ImageCard", {-210, 0}, {76, 76}, engine::Color::White());
    item->imageBlock =
        Parts::Panel(line, "ImageBlock", {-130, 0}, {56, 56}, engine::Color::White());
    item->textCharaName = Parts::Text(line, "TextCharaName", {60, 0}, {320, 40}, 24);
    popup->itemBase = item;
    // Just 4 units high, it forms a thin line as wide as the rows.
    auto& separator =
        Parts::Panel(content, "Separator", {0, 0}, {kListWidth, 4}, kTabOther)->Owner();
    engine::RectTransform::Of(separator).SetAnchors({0.5f, 1}, {0.5f, 1});
    popup->objSeparator = &separator;
    popup->buttonOk = Parts::Button(root, "ButtonOk", {0, -360}, {220, 72}, Parts::OkColor, "OK");
    return &root;
}

}  // namespace

// The enum entry and the builder must be paired correctly here: the popup's component is added by
// the builder, so a wrong pairing would yield an object without the component its opener expects.
void RegisterRankingPopupTemplates(engine::TemplateRegistry& templates) {
    templates.Register(AssetPath(AssetBundleItem::Scenes__Ranking__UITemplates__RankingScoreBonus),
                       BuildScoreBonus);
    templates.Register(AssetPath(AssetBundleItem::Scenes__Ranking__UITemplates__RankingCharaBonus),
                       BuildCharaBonus);
    templates.Register(AssetPath(AssetBundleItem::Scenes__Ranking__UITemplates__RankingTargetEX),
                       BuildTargetEx);
    templates.Register(AssetPath(AssetBundleItem::Scenes__Ranking__UITemplates__RankingOption),
                       BuildOption);
    // A registered builder takes just the parent, while BuildNotice also needs a name and a kind.
    // The lambda fixes those two, so one function serves both notices.
    templates.Register(AssetPath(AssetBundleItem::Scenes__Ranking__UITemplates__RankingNoticeEvent),
                       [](engine::SceneObject& parent) {
                           return BuildNotice(parent, "RankingNoticeEvent", false);
                       });
    templates.Register(
        AssetPath(AssetBundleItem::Scenes__Ranking__UITemplates__RankingNoticePickup),
        [](engine::SceneObject& parent) {
            // True adds the heading, the one difference in layout between the two notices.
            return BuildNotice(parent, "RankingNoticePickup", true);
        });
}

}  // namespace Zavel::Scenes::Ranking
