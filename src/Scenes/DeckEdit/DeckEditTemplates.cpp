/*
 * Builds the object trees of the deck edit scene's views in code and registers the builders under
 * their asset paths. A builder makes a root under the given parent, adds the view's component to
 * it, creates the children and stores pointers to them in the component's fields; the player's
 * data is filled in elsewhere. Small helpers for labels, gauges, cards and prop slots are shared
 * between the views, so a change of size in one of them moves several layouts. Children are drawn
 * in the order they are created, later ones on top, and much of the order below depends on that.
 * Many marks that exclude one another are left active here, and the component that receives them
 * has to choose.
 */
#include "Scenes/DeckEdit/DeckEditTemplates.h"

#include <optional>
#include <string>
#include <utility>

#include "Common/Extensions/RectTransformExtensions.h"
#include "Common/Scene/ClipFile.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UICellRecycleScrollView/UICellRecycleScrollView.h"
#include "Common/UIComponents/UIPageScrollRect/UIPageScrollRect.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/Common/CharaCard/UICharaCardUsePoint.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Common/Icon/UIBeforeAfterText.h"
#include "Scenes/DeckEdit/CharaCard/CharaCardPanelController.h"
#include "Scenes/DeckEdit/CharaCard/CharaCardSettingViewController.h"
#include "Scenes/DeckEdit/CharaCard/UICharaCardBase.h"
#include "Scenes/DeckEdit/CharaCard/UICharaCardCell.h"
#include "Scenes/DeckEdit/CharaCard/UICharaCardInfoPanel.h"
#include "Scenes/DeckEdit/CharaCard/UICharaCardText.h"
#include "Scenes/DeckEdit/CharaCard/UICharaCardThumbnail.h"
#include "Scenes/DeckEdit/DeckEditBackgroundTemplate.h"
#include "Scenes/DeckEdit/DeckSettingView/DeckEditLook.h"
#include "Scenes/DeckEdit/DeckSettingView/DeckSettingViewController.h"
#include "Scenes/DeckEdit/DeckSettingView/UIDeckPanel.h"
#include "Scenes/DeckEdit/DeckSettingView/UIPager.h"
#include "Scenes/DeckEdit/Dialogs/CardGrowthItemSelectDialogTemplate.h"
#include "Scenes/DeckEdit/Dialogs/CharaCardRankUpBonusDialogTemplate.h"
#include "Scenes/DeckEdit/ExtraFooterButtonTemplate.h"
#include "Scenes/DeckEdit/Prop/PropListController.h"
#include "Scenes/DeckEdit/Prop/PropSettingViewController.h"
#include "Scenes/DeckEdit/Prop/UIPropDesignatedInfo.h"
#include "Scenes/DeckEdit/Prop/UIPropEnhanceModeView.h"
#include "Scenes/DeckEdit/Prop/UIPropInfo.h"
#include "Scenes/DeckEdit/Prop/UIPropInfoDetail.h"
#include "Scenes/DeckEdit/Prop/UIPropMenuBar.h"
#include "Scenes/DeckEdit/Prop/UIPropRecycleCell.h"
#include "Scenes/DeckEdit/Prop/UIPropSkillInfo.h"
#include "Scenes/DeckEdit/Prop/UIPropSlot.h"
#include "Scenes/DeckEdit/Prop/UIPropSlotForSetting.h"
#include "Scenes/DeckEdit/Prop/UIPropSlotPanel.h"
#include "Scenes/DeckEdit/Prop/UIPropSlotPanelForSetting.h"
#include "Scenes/DeckEdit/Prop/UISlideAnimationMenu.h"
#include "Scenes/DeckEdit/SceneCard/SceneCardSettingViewController.h"
#include "Scenes/DeckEdit/SceneCard/SceneCardSlotTemplates.h"
#include "Scenes/DeckEdit/SceneCard/UISceneCardCell.h"
#include "Scenes/DeckEdit/SceneCard/UISceneCardSlotPanel.h"
#include "Scenes/DeckEdit/SceneCard/UISceneCardSlotPanelForSetting.h"
#include "Scenes/DeckEdit/SceneCard/UISceneCardThumbnail.h"
#include "Scenes/DeckEdit/Sort/UIDeckEditSortPanel.h"
#include "Scenes/DeckEdit/UIExpGauge.h"
#include "engine/animation/clip_player.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::DeckEdit {

namespace {

namespace Parts = Zavel::Scenes::Common::Dialog::TemplateParts;
using Zavel::Common::Extensions::CreateStretchedChild;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;

constexpr engine::Vec2 kPageSize{560, 640};
// Alpha 0 draws nothing, but the panel still exists for touches: its two users, the deck scroll
// and the touch stopper, leave the raycast target alone, unlike the pictures made by still().
constexpr engine::Color kClear{1, 1, 1, 0};
constexpr engine::Color kArrow{0.85f, 0.5f, 0.3f, 1};
constexpr engine::Color kSlot{0.85f, 0.82f, 0.78f, 1};
constexpr engine::Color kEquipped{0.3f, 0.6f, 0.35f, 1};
constexpr engine::Color kNew{0.9f, 0.25f, 0.25f, 1};
constexpr engine::Color kDimmed{0.1f, 0.1f, 0.1f, 0.5f};
constexpr engine::Color kSceneCard{0.8f, 0.88f, 0.98f, 1};
constexpr engine::Color kGaugeBack{0.6f, 0.6f, 0.6f, 1};
constexpr engine::Color kLevelFill{0.3f, 0.7f, 0.95f, 1};
constexpr engine::Color kRankFill{0.95f, 0.6f, 0.2f, 1};
constexpr engine::Color kGaugeLock{0.45f, 0.45f, 0.5f, 1};
constexpr engine::Color kGaugeMax{0.95f, 0.8f, 0.2f, 1};
constexpr engine::Color kLevelUpMark{0.9f, 0.25f, 0.25f, 1};
constexpr engine::Color kUsePointReward{0.95f, 0.45f, 0.6f, 1};
// Shared by a slot, its marks, the row that holds three of them and the blank plates of an empty
// deck, so that these stay aligned when it changes.
constexpr engine::Vec2 kPropSlotSize{90, 110};
constexpr engine::Color kPropSlotMark{0.3f, 0.28f, 0.32f, 1};
// The prop view's slot row, clear of the header above it.
constexpr float kPropSlotRowY = 340;
// The slot mask above is 170 high around 340 and so ends at 255; a 60 high row centred here
// reaches up to 250, which leaves 5 between them. Moving one row means checking the other.
constexpr float kPropMenuRowY = 220;

Zavel::Common::UIComponents::UIText::UIText* label(engine::SceneObject& parent, const char* name,
                                                   engine::Vec2 at, engine::Vec2 size, int font) {
    // For text on the light plates. Text on a coloured mark calls Parts::Text directly and keeps
    // the colour that gives it.
    auto* text = Parts::Text(parent, name, at, size, font);
    text->SetColor(Parts::TextColor);
    return text;
}

// A picture that never takes a tap: the gauges sit on the card's button.
engine::Image* still(engine::SceneObject& parent, const char* name, engine::Vec2 at,
                     engine::Vec2 size, engine::Color color) {
    auto* image = Parts::Panel(parent, name, at, size, color);
    image->SetRaycastTarget(false);
    return image;
}

// A bar filled from the left over its ground.
engine::Image* filledBar(engine::SceneObject& parent, const char* name, engine::Vec2 at,
                         engine::Vec2 size, engine::Color fillColor) {
    // The ground has to be created before the fill, as the later sibling is drawn on top.
    still(parent, "GaugeBack", at, size, kGaugeBack);
    auto* fill = still(parent, name, at, size, fillColor);
    fill->SetSprite(Parts::PlainSprite(engine::Color::White()));
    // The type makes the fill method count. No fill amount is set here, so the component that gets
    // the returned image has to set the share that shows.
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    return fill;
}

// A caption, the level number, a bar filled from the left, the lock and max marks at its end,
// and the level-up mark over the number, which its clip shows on a rise. The caption's text is
// the panel's to set.
UIExpGauge* expGauge(engine::SceneObject& parent, const char* name, engine::Vec2 at,
                     engine::Color fillColor,
                     engine::Ref<Zavel::Common::UIComponents::UIText::UIText>& caption) {
    // Loaded at the first gauge built and kept for the later ones, as each card panel has two
    // gauges.
    static const Zavel::Common::Scene::ClipFile clips("animation/exp_gauge.anim");
    auto* root = Parts::Child(parent, name, at, {300, 40});
    auto* gauge = root->AddComponent<UIExpGauge>();
    // The caption goes out through the parameter because it belongs to the info panel, not to the
    // gauge. The parts run from left to right without overlap: caption -150 to -94, number -94 to
    // -54, bar -50 to 130, with the marks centred at 140.
    caption = label(*root, "CaptionText", {-122, 0}, {56, 36}, 18);
    gauge->levelText = label(*root, "LevelText", {-74, 0}, {40, 36}, 22);
    gauge->gauge = filledBar(*root, "Gauge", {40, 0}, {180, 16}, fillColor);
    // The lock and max marks have the same place and size, and both start active. If both were
    // left on, the max mark, created later, would hide the lock.
    gauge->lockIcon = &still(*root, "LockIcon", {140, 0}, {28, 24}, kGaugeLock)->Owner();
    gauge->maxIcon = &still(*root, "MaxIcon", {140, 0}, {28, 24}, kGaugeMax)->Owner();
    auto& mark = still(*root, "GaugeTypeIcon", {-74, 24}, {44, 18}, kLevelUpMark)->Owner();
    mark.SetActive(false);
    // Without the clip the gauge gets no player, gaugeTypeIconAnimation stays unset and the mark
    // stays hidden, so users of that field have to allow for its absence. With it, the player
    // neither starts by itself nor is enabled, so building a gauge never plays the level-up.
    if (engine::ClipPtr clip = clips.Get("ExpGaugeLevelUp")) {
        auto* player = root->AddComponent<engine::ClipPlayer>();
        player->SetAutoPlay(false);
        player->AddClip(std::string(engine::ClipPlayer::kDefaultClipName), std::move(clip));
        player->SetEnabled(false);
        gauge->gaugeTypeIconAnimation = player;
    }
    return gauge;
}

// The card's picture in its frame, the mascot block at its lower right; a plate shows where a
// picture has not come.
UICharaCardBase* charaCardPicture(engine::SceneObject& parent, engine::Vec2 at) {
    auto* root = Parts::Child(parent, "UICharaCard", at, {110, 150});
    auto* view = root->AddComponent<UICharaCardBase>();
    // The order makes the layers: plate, picture, frame, then the mascot block over the frame's
    // corner. White leaves the pictures' own colours untinted.
    still(*root, "Plate", {0, 0}, {110, 150}, kSlot);
    view->contentImage = still(*root, "ContentImage", {0, 6}, {100, 130}, engine::Color::White());
    view->frameImage = still(*root, "FrameImage", {0, 0}, {110, 150}, engine::Color::White());
    view->fubuImage = still(*root, "FubuImage", {36, -56}, {36, 36}, engine::Color::White());
    return view;
}

// The card's name and gauges on `plate`, which takes the panel (to the right of a card picture at
// the plate's left when `besideCard`, the panel's own when `withPicture`); its growth and reward
// buttons to the plate's right, on the plate's parent, so that no button sits on another. The
// score with its caption sits in the plate beside the intimacy, or, where the page shows the
// score's caption itself, at `scoreBelow` from the plate's centre on the parent. The skill's
// text only where the layout has room for it.
CharaCardPanelController* buildCharaCardPanel(engine::SceneObject& plate,
                                              std::optional<engine::Vec2> scoreBelow,
                                              bool besideCard, bool withPicture, bool withSkill) {
    // The plate must already have a parent and its final position, since the buttons go on that
    // parent and are placed from the plate's position. With the plate at {0, 90} on a deck page,
    // the offset {220, -50} puts the reward button at {220, 40}.
    engine::SceneObject& side = *plate.Parent();
    const engine::Vec2 at = engine::RectTransform::Of(plate).AnchoredPosition();
    auto* controller = plate.AddComponent<CharaCardPanelController>();
    auto* info = plate.AddComponent<UICharaCardInfoPanel>();
    controller->uiCharaCardInfoPanel = info;
    // Without a picture uiCharaCard stays unset; the deck page takes that way and keeps the space
    // for its own CharaCardArea.
    if (withPicture) {
        controller->uiCharaCard = charaCardPicture(plate, {-104, -5});
    }
    // Beside a card the column is 210 wide around 55 and so runs from -50 to 160, the right edge
    // of a 320 wide plate, while the picture at -104 ends at -49. Both callers here pass
    // besideCard as true. From the top down the rows are the marks at 112, score and intimacy at
    // 76, name at 36, the gauges at -25 and -75, and the skill at -112.
    const float x = besideCard ? 55.0f : 0.0f;
    const float width = besideCard ? 210.0f : 300.0f;
    const float half = width / 2;
    info->charaCardNameText = label(plate, "CharaCardNameText", {x, 36}, {width, 40}, 24);
    info->scoreLevelGauge =
        expGauge(plate, "ScoreLevelGauge", {x, -25}, kLevelFill, info->levelLabelText);
    info->skillLevelGauge =
        expGauge(plate, "SkillLevelGauge", {x, -75}, kRankFill, info->rankLabelText);
    // First under the gauge, so that its caption draws over it.
    auto* rankPanel = still(info->skillLevelGauge->Owner(), "RankPanel", {-122, 0}, {60, 34},
                            engine::Color::White());
    rankPanel->Owner().SetAsFirstSibling();
    // The panel starts on the low sprite. All three are handed over ready made, so that changing
    // the rank's look is only a change of sprite; the white tint leaves their colours as they are.
    rankPanel->SetSprite(Parts::PlainSprite(DeckEditLook::RankLow));
    info->rankPanel = rankPanel;
    info->rankPanelSpriteLow = Parts::PlainSprite(DeckEditLook::RankLow);
    info->rankPanelSpriteMiddle = Parts::PlainSprite(DeckEditLook::RankMiddle);
    info->rankPanelSpriteHigh = Parts::PlainSprite(DeckEditLook::RankHigh);
    // expGauge lays its parts out for a width of 300. Scaling the whole gauge by 210 / 300 = 0.7
    // fits it to the narrow column and keeps its parts in proportion, captions included. The scale
    // is uniform, so its height of 40 shows as 28.
    if (besideCard) {
        for (UIExpGauge* gauge : {info->scoreLevelGauge.Get(), info->skillLevelGauge.Get()}) {
            gauge->Owner().GetTransform().SetLocalScale({width / 300, width / 300, 1});
        }
    }
    // The row fits between the lower gauge, whose scaled box ends at -89, and the plate's bottom
    // at -140: 36 high around -112, it takes -130 to -94. Without it both skill texts stay unset,
    // and whoever fills the info panel has to check for that.
    if (withSkill) {
        info->skillDescLabelText =
            label(plate, "SkillDescLabelText", {x - half + 24, -112}, {48, 30}, 16);
        info->skillDescriptionText =
            label(plate, "SkillDescriptionText", {x + 24, -112}, {width - 52, 36}, 16);
    }
    // The buttons form a column with centres at 90, 20 and -50. At 56 high they leave 14 between
    // them, and at 220 their left edge is at 170, 10 past the edge of a 320 wide plate.
    info->usePointRewardButton =
        Parts::Button(side, "UsePointRewardButton", at + engine::Vec2{220, -50}, {100, 56},
                      kUsePointReward, "親密度");
    info->scoreExpRaiseButton = Parts::Button(side, "LevelUpButton", at + engine::Vec2{220, 90},
                                              {100, 56}, Parts::OkColor, "強化");
    // At the very place of the level-up button, and created after it, so it would cover that one
    // if both were shown. The two are alternatives: one has to be off.
    info->scoreLevelUnlockButton = Parts::Button(
        side, "LevelUnlockButton", at + engine::Vec2{220, 90}, {100, 56}, kArrow, "解放");
    info->skillExpRaiseButton = Parts::Button(side, "RankUpButton", at + engine::Vec2{220, 20},
                                              {100, 56}, Parts::OkColor, "ランク");
    // The row under the plate's top: the score on its left half, the intimacy with its caption
    // and heart meter on its right.
    constexpr float kRow = 76;
    // The deck page passes {80, -175}; from its plate at {0, 90} that gives {80, -85}, level with
    // the page's own score caption at {-80, -85}. In this case scoreLabelText stays unset, as the
    // caption is the page's.
    if (scoreBelow) {
        info->scoreText = label(side, "ScoreText", at + *scoreBelow, {180, 40}, 28);
    } else {
        // Half the column is 105 wide. The caption takes the first 48 of it and the number the
        // remaining 57, so the two meet without overlapping.
        auto* score = Parts::Child(plate, "Score", {x - half / 2, kRow}, {half, 28});
        info->scoreLabelText = label(*score, "ScoreLabelText", {-half / 2 + 24, 0}, {48, 28}, 16);
        info->scoreText = label(*score, "ScoreText", {24, 0}, {half - 48, 28}, 20);
    }
    // The right half of the same row, next to the score: centred at 107.5 when beside a card, it
    // runs from 55 to 160. Its caption is fixed and set here, while the number and the meter are
    // left to UICharaCardUsePoint.
    auto* points = Parts::Child(plate, "UsePoint", {x + half / 2, kRow}, {half, 28});
    auto* usePoint = points->AddComponent<Scenes::Common::CharaCard::UICharaCardUsePoint>();
    label(*points, "CaptionText", {-half / 2 + 24, 2}, {48, 24}, 16)->SetText("親密度");
    usePoint->pointText = label(*points, "PointText", {22, 2}, {half - 56, 24}, 18);
    usePoint->heartMeter =
        filledBar(*points, "HeartMeter", {0, -12}, {half - 8, 5}, kUsePointReward);
    info->usePoint = usePoint;
    // Along the plate's top: the stage-map bonus, the own-music mark.
    auto* bonus =
        Parts::Panel(plate, "AreaBonusObject", {x - half / 2, 112}, {half - 6, 28}, kArrow);
    info->areaBonusObject = &bonus->Owner();
    info->areaBonusPercentText =
        label(bonus->Owner(), "AreaBonusPercentText", {0, 0}, {half - 6, 28}, 18);
    auto* bgm = Parts::Panel(plate, "BgmIcon", {x + half - 22, 112}, {40, 28}, kUsePointReward);
    Parts::Text(bgm->Owner(), "Text", {0, 0}, {40, 28}, 14)->SetText("BGM");
    info->bgmIcon = &bgm->Owner();
    // Created last so that it dims whatever the plate holds, at the plate's own size. It takes no
    // touches, so the card's button under it still works, and the growth buttons are not dimmed
    // because they sit on the parent.
    auto* dimmed = Parts::Panel(plate, "DisableCharaStageImage", {0, 0},
                                engine::RectTransform::Of(plate).SizeDelta(), kDimmed);
    dimmed->SetRaycastTarget(false);
    info->disableCharaStageImage = &dimmed->Owner();
    return controller;
}

// The prop's picture in its frame, the rank on its plate at the frame's foot.
template <class Info>
Info* propInfo(engine::SceneObject& parent, engine::Vec2 at) {
    // Info may be any component with these four fields; the slots use UIPropInfo and the list's
    // cells UIPropInfoDetail. The rank text is a child of its plate, so hiding the plate hides the
    // number too.
    auto* root = Parts::Child(parent, "UIPropInfo", at, {84, 84});
    auto* info = root->AddComponent<Info>();
    info->itemImage = still(*root, "ItemImage", {0, 4}, {72, 72}, engine::Color::White());
    info->frameImage = still(*root, "FrameImage", {0, 0}, {84, 84}, engine::Color::White());
    info->rankBaseImage = still(*root, "RankBase", {-24, -30}, {34, 22}, engine::Color::White());
    info->propLevelText =
        label(info->rankBaseImage->Owner(), "PropLevelText", {0, 0}, {34, 22}, 16);
    return info;
}

// A deck page's prop slot: the held prop in its frame with its rank, the empty mark, the locked
// mark, and a dimmed cover while props cannot be equipped yet.
Prop::UIPropSlot* buildPropSlot(engine::SceneObject& parent) {
    // The button's own object is the slot's root, and its position is zero because the row's
    // layout group places it.
    auto* button = Parts::Button(parent, "UIPropSlot", {0, 0}, kPropSlotSize, kSlot, "");
    auto& root = button->Owner();
    auto* slot = root.AddComponent<Prop::UIPropSlot>();
    slot->slotButton = button;
    // The held prop gets a parent of its own, so that one object switches the picture, frame and
    // rank together.
    auto* held = Parts::Child(root, "PropObject", {0, 0}, kPropSlotSize);
    slot->propInfo = propInfo<Prop::UIPropInfo>(*held, {0, 0});
    slot->propObject = held;
    // The empty, locked and dimmed covers have the slot's full size and all start active, so the
    // slot has to turn off those that do not apply. The dimmed one comes last and so lies over
    // each of the other states. Being still(), these covers leave the tap to the slot's button.
    auto& empty = still(root, "EmptyObject", {0, 0}, kPropSlotSize, kSlot)->Owner();
    label(empty, "Text", {0, 0}, kPropSlotSize, 40)->SetText("+");
    slot->emptyObject = &empty;
    auto& locked = still(root, "LockObject", {0, 0}, kPropSlotSize, DeckEditLook::Locked)->Owner();
    still(locked, "LockMark", {0, 0}, {28, 24}, kGaugeLock);
    slot->lockObject = &locked;
    slot->disableObject = &still(root, "DisableObject", {0, 0}, kPropSlotSize, kDimmed)->Owner();
    return slot;
}

// A row of three slots: 3 * 90 + 2 * 10 = 290 wide and 110 high. Only the area and one template
// slot are built here; filling the row is left to the panel.
Prop::UIPropSlotPanel* buildPropSlotPanel(engine::SceneObject& parent, engine::Vec2 at) {
    constexpr float kSpacing = 10;
    const engine::Vec2 size{3 * kPropSlotSize.x + 2 * kSpacing, kPropSlotSize.y};
    auto* root = Parts::Child(parent, "PropSlotPanel", at, size);
    auto* panel = root->AddComponent<Prop::UIPropSlotPanel>();
    auto* area = Parts::Child(*root, "SlotArea", {0, 0}, size);
    area->AddComponent<engine::HorizontalLayoutGroup>()->SetSpacing(kSpacing);
    panel->slotArea = area;
    Prop::UIPropSlot* slot = buildPropSlot(*root);
    // The template is off and is a sibling of SlotArea rather than a child, so the layout group
    // gives it no place in the row.
    slot->Owner().SetActive(false);
    panel->slotTemplate = slot;
    return panel;
}

// A deck without a card: a "+" and a hint on the card's plate, which a tap opens the card choice
// from, and the prop slots' blank plates, which wait for a card.
void buildEmptyDeck(UIDeckPanel& panel) {
    // Needs charaCardButton and propPanel to be set already, which is why buildPanel calls this
    // last. Neither of the two objects made here is switched off, so the deck panel has to show
    // them or the real contents.
    auto& card = panel.charaCardButton->Owner();
    auto* empty = Parts::Child(card, "EmptyCardObject", {0, 0}, {320, 280});
    auto& sign = still(*empty, "AddMark", {0, 30}, {110, 110}, kArrow)->Owner();
    Parts::Text(sign, "Text", {0, 4}, {110, 110}, 80)->SetText("+");
    label(*empty, "HintText", {0, -70}, {300, 40}, 22)->SetText("キャラカードを選択");
    panel.emptyCardObject = empty;
    // The blanks copy the slot row's position, size and spacing of 10 on the same parent, so each
    // plate lies exactly where a slot would. A change of spacing or slot count in
    // buildPropSlotPanel has to be repeated here.
    auto& props = panel.propPanel->Owner();
    auto* blanks = Parts::Child(*props.Parent(), "EmptyPropSlotsObject",
                                engine::RectTransform::Of(props).AnchoredPosition(),
                                engine::RectTransform::Of(props).SizeDelta());
    blanks->AddComponent<engine::HorizontalLayoutGroup>()->SetSpacing(10);
    for (int i = 0; i < 3; ++i) {
        still(*blanks, "BlankSlot", {0, 0}, kPropSlotSize, kSlot);
    }
    panel.emptyPropSlotsObject = blanks;
}

UIDeckPanel* buildPanel(engine::SceneObject& parent) {
    auto* plate = Parts::Panel(parent, "UIDeckPanel", {0, 0}, kPageSize, Parts::FrameColor);
    // Only the page's background gives up touches; the buttons created on it keep theirs.
    plate->SetRaycastTarget(false);
    auto& root = plate->Owner();
    auto* panel = root.AddComponent<UIDeckPanel>();
    panel->deckNameText = label(root, "DeckNameText", {-40, 280}, {380, 50}, 30);
    panel->nameEditButton =
        Parts::Button(root, "NameEditButton", {210, 280}, {110, 56}, Parts::CancelColor, "変更");
    panel->charaCardButton =
        Parts::Button(root, "CharaCardButton", {0, 90}, {320, 280}, DeckEditLook::Cell, "");
    panel->charaCardPlate = panel->charaCardButton->Owner().GetComponent<engine::Image>();
    auto& card = panel->charaCardButton->Owner();
    // Neither a picture nor the skill's text is asked for: the plate's left is kept for
    // CharaCardArea, which is filled later. The score goes on the page beside the score caption
    // built below.
    panel->charaCardPanelController =
        buildCharaCardPanel(card, engine::Vec2{80, -175}, true, false, false);
    // The large card scaled once more to fit the plate's left, its mascot below it.
    auto* cardArea = Parts::Child(card, "CharaCardArea", {-108, 10}, {110, 154});
    cardArea->GetTransform().SetLocalScale({0.41f, 0.41f, 1});
    panel->charaCardArea = cardArea;
    auto* fuboArea = Parts::Child(card, "FuboArea", {-105, -108}, {60, 60});
    fuboArea->GetTransform().SetLocalScale({0.6f, 0.6f, 1});
    panel->fuboArea = fuboArea;
    panel->fuboScoreLabelText = label(root, "ScoreLabelText", {-80, -85}, {140, 40}, 24);
    panel->sceneCardLabelText = label(root, "SceneCardLabelText", {-155, -145}, {220, 36}, 20);
    panel->propLabelText = label(root, "PropLabelText", {135, -145}, {260, 36}, 20);
    panel->sceneCardSlotPanel = BuildSceneCardSlotPanel(root, {-155, -225});
    // The row is 290 wide, so centred at 135 it runs from -10 to 280, exactly the right edge of
    // the 560 wide page. A wider slot would be cut off by the scroll's mask.
    panel->propPanel = buildPropSlotPanel(root, {135, -225});
    buildEmptyDeck(*panel);
    return panel;
}

// Builds one deck page inside a masked scroll and hands it over as the template for the decks. The
// arrows, dots and touch stopper sit outside the scroll and so stay in place while pages move.
engine::SceneObject* buildDeckSettingView(engine::SceneObject& parent) {
    auto* root = CreateStretchedChild("DeckSettingView", parent);
    auto* view = root->AddComponent<DeckSettingViewController>();
    // On the view's root, so the group acts on the page, the arrows and the dots together.
    view->deckContent = root->AddComponent<engine::CanvasGroup>();

    auto* scroll = Parts::Panel(*root, "DeckScroll", {0, 20}, kPageSize, kClear);
    scroll->Owner().AddComponent<engine::RectMask>();
    auto* content = Parts::Child(scroll->Owner(), "Content", {0, 0}, kPageSize);
    auto* pager = scroll->Owner().AddComponent<Zavel::Common::UIComponents::UIPageScrollRect>();
    pager->SetContent(&engine::RectTransform::Of(*content));
    // Decks move sideways only and do not coast after a release. Unrestricted movement keeps the
    // scroll from clamping to the content, which is just one page wide when built; stopping on a
    // page is left to the paging component.
    pager->SetVertical(false);
    pager->SetInertia(false);
    pager->SetMovementType(engine::ScrollRect::Movement::Unrestricted);
    view->deckPageScrollRect = pager;
    view->deckPanelTemplate = buildPanel(*content);

    // Each arrow reaches from 278 to 318 on its side, at the page's outer edge. As children of the
    // root they are not cut off by the mask.
    view->leftDeckButton =
        Parts::Button(*root, "LeftDeckButton", {-298, 20}, {40, 140}, kArrow, "<");
    view->rightDeckButton =
        Parts::Button(*root, "RightDeckButton", {298, 20}, {40, 140}, kArrow, ">");
    auto* dots = Parts::Child(*root, "UIPager", {0, -330}, {200, 30});
    auto* pagerDots = dots->AddComponent<UIPager>();
    view->pager = pagerDots;
    // The dots are 40 apart starting at -80, so the row is centred only for five of them, the last
    // at 80. Another maxDeckCount needs another start.
    for (int i = 0; i < DeckSettingViewController::maxDeckCount; ++i) {
        pagerDots->pageImages.emplace_back(Parts::Panel(*dots, "PageImage",
                                                        {-80.0f + 40.0f * static_cast<float>(i), 0},
                                                        {22, 22}, DeckEditLook::PagerOff));
    }
    // Swallows taps on the hidden view while another view is open.
    auto* stopper = Parts::Panel(*root, "TouchStopper", {0, 0}, {640, 1136}, kClear);
    // Off at the start, or it would block the deck view itself. It is the last child, so once
    // active it lies over the page, arrows and dots.
    stopper->Owner().SetActive(false);
    view->touchStopper = &stopper->Owner();
    return root;
}

// A list view's two buttons in the footer's row.
template <class View>
void addDecideAndBack(engine::SceneObject& root, View& view) {
    // Works for any view with these two fields; the character card, scene card and prop views use
    // it. The buttons take -480 to -400 in height, and the prop view's sale and enhance bars are
    // sized to cover exactly this row.
    view.decideButton =
        Parts::Button(root, "DecideButton", {150, -440}, {240, 80}, Parts::OkColor, "決定");
    view.backButton =
        Parts::Button(root, "BackButton", {-150, -440}, {240, 80}, Parts::CancelColor, "戻る");
}

UICharaCardCell* buildCell(engine::SceneObject& parent) {
    auto* frame =
        Parts::Panel(parent, "UICharaCardCell", {-200, 300}, {190, 150}, DeckEditLook::Cell);
    auto& root = frame->Owner();
    auto* cell = root.AddComponent<UICharaCardCell>();
    // These must agree with the frame's size above and with the cell size given to the grid in
    // buildCharaCardSettingView. A change in only one of the three puts the rows out of step with
    // the cells.
    cell->cellWidth = 190;
    cell->cellHeight = 150;
    cell->chosenFrame = frame;
    // The button is 16 smaller than the frame both ways, which leaves a border of 8 all round
    // where the frame's colour can mark the chosen card.
    cell->button = Parts::Button(root, "CardButton", {0, 0}, {174, 134}, DeckEditLook::Cell, "");
    // The thumbnail comes in here once its template has loaded, scaled to the cell's height.
    cell->cardArea = Parts::Child(cell->button->Owner(), "CardArea", {0, 0}, {170, 230});
    // Scaled by 0.62, the 170 by 230 thumbnail shows at about 105 by 143, inside the cell's height
    // of 150.
    cell->cardArea->GetTransform().SetLocalScale({0.62f, 0.62f, 1});
    // The equipped mark ends at -10 and the new mark starts at 30, so a card can show both. They
    // are children of the frame and come after the button, which keeps them above the thumbnail
    // that arrives later.
    auto* equipped = Parts::Panel(root, "EquippedMark", {-50, 60}, {80, 26}, kEquipped);
    Parts::Text(equipped->Owner(), "Text", {0, 0}, {80, 26}, 14)->SetText("装備中");
    cell->equippedMark = &equipped->Owner();
    auto* fresh = Parts::Panel(root, "NewMark", {60, 60}, {60, 26}, kNew);
    Parts::Text(fresh->Owner(), "Text", {0, 0}, {60, 26}, 14)->SetText("NEW");
    cell->newMark = &fresh->Owner();
    // Over the whole card, letting its taps through.
    auto* dimmed = Parts::Panel(root, "DisableCharaStageImage", {0, 0}, {190, 150}, kDimmed);
    dimmed->SetRaycastTarget(false);
    cell->disableCharaStageImage = &dimmed->Owner();
    // A second cover for a dimmed card that is equipped. The cover lies over the green mark and
    // darkens it, so it brings its own mark at the same place in the locked colour.
    auto* dimmedEquipped =
        Parts::Panel(root, "DisableCharaStageImageEquipped", {0, 0}, {190, 150}, kDimmed);
    dimmedEquipped->SetRaycastTarget(false);
    auto* mark = Parts::Panel(dimmedEquipped->Owner(), "EquippedMark", {-50, 60}, {80, 26},
                              DeckEditLook::Locked);
    mark->SetRaycastTarget(false);
    Parts::Text(mark->Owner(), "Text", {0, 0}, {80, 26}, 14)->SetText("装備中");
    cell->disableCharaStageImageEquipped = &dimmedEquipped->Owner();
    return cell;
}

// Below the grid, beside the footer's buttons.
UIDeckEditSortPanel* buildSortPanel(engine::SceneObject& parent) {
    // Takes -390 to -330 in height, 10 above the footer's buttons. The lists above end at -320 or
    // -330, so moving this bar means resizing their grids.
    auto* bar = Parts::Child(parent, "SortPanel", {0, -360}, {600, 60});
    auto* panel = bar->AddComponent<UIDeckEditSortPanel>();
    panel->sortButton =
        Parts::Button(*bar, "SortButton", {-100, 0}, {280, 56}, Parts::CancelColor, "");
    // The button is made with an empty caption and gets a text of its own, so that the panel holds
    // a pointer to it and can change it with the sort key. The order button beside it works the
    // same way.
    panel->sortButtonText = Parts::Text(panel->sortButton->Owner(), "Text", {0, 0}, {270, 50}, 22);
    panel->orderSwitchButton =
        Parts::Button(*bar, "OrderSwitchButton", {160, 0}, {160, 56}, kArrow, "");
    panel->orderSwitchText =
        Parts::Text(panel->orderSwitchButton->Owner(), "Text", {0, 0}, {150, 50}, 22);
    return panel;
}

engine::SceneObject* buildCharaCardSettingView(engine::SceneObject& parent) {
    auto* root = CreateStretchedChild("CharaCardSettingView", parent);
    auto* view = root->AddComponent<CharaCardSettingViewController>();
    // The chosen card's panel above the grid.
    view->equippedCardButton =
        Parts::Button(*root, "EquippedCardButton", {-60, 300}, {320, 280}, DeckEditLook::Cell, "");
    // No place is given for the score, so it stays in the plate with its caption, and both the
    // picture and the skill's text are built. The plate stands left of centre at -60 to leave room
    // for the buttons on its right, which reach to 210.
    view->charaDetailPanelController =
        buildCharaCardPanel(view->equippedCardButton->Owner(), std::nullopt, true, true, true);
    // Three columns between the panel and the sort bar, a little under three rows in view.
    auto* grid = Parts::Child(*root, "Grid", {0, -100}, {620, 440});
    // The cell built here serves as the grid's model. It is made before the grid, because
    // RecycleGrid takes its object.
    UICharaCardCell* cell = buildCell(*grid);
    // The cell size repeats buildCell's 190 by 150. The grid runs from 120 down to -320, between
    // the card's plate, which ends at 160, and the sort bar, which starts at -330.
    view->gridViewController = Parts::RecycleGrid(
        *grid, cell->Owner(), {3, {190, 150}, 10, {10, 0, 10, 10}}, {0, 0}, {620, 440});
    addDecideAndBack(*root, *view);
    view->sortPanel = buildSortPanel(*root);
    return root;
}

UISceneCardCell* buildSceneCardCell(engine::SceneObject& parent) {
    auto* frame =
        Parts::Panel(parent, "UISceneCardCell", {-200, 70}, {190, 120}, DeckEditLook::Cell);
    auto& root = frame->Owner();
    auto* cell = root.AddComponent<UISceneCardCell>();
    cell->chosenFrame = frame;
    cell->button = Parts::Button(root, "CardButton", {0, 0}, {174, 104}, kSceneCard, "");
    // The thumbnail comes centred from its shared builder and is then moved 35 to the left, which
    // frees the button's right side for the name and rank. The cell keeps the component, not the
    // object.
    auto* thumbnail = BuildSceneCardThumbnail(cell->button->Owner());
    engine::RectTransform::Of(*thumbnail).SetAnchoredPosition({-35, 0});
    cell->thumbnail = thumbnail->GetComponent<UISceneCardThumbnail>();
    cell->nameText = label(cell->button->Owner(), "NameText", {52, 12}, {66, 76}, 16);
    cell->rankText = label(cell->button->Owner(), "RankText", {52, -38}, {66, 24}, 13);
    // Beside the thumbnail, clear of its badge.
    auto* equipped = Parts::Panel(root, "EquippedMark", {50, 42}, {72, 24}, kEquipped);
    Parts::Text(equipped->Owner(), "Text", {0, 0}, {72, 24}, 14)->SetText("セット中");
    cell->equippedMark = &equipped->Owner();
    // Over the thumbnail's lower corners, clear of the texts beside it.
    auto* fresh = Parts::Panel(root, "NewMark", {-64, -40}, {44, 22}, kNew);
    fresh->SetRaycastTarget(false);
    Parts::Text(fresh->Owner(), "Text", {0, 0}, {44, 22}, 12)->SetText("NEW");
    cell->newMark = &fresh->Owner();
    // A child of the frame, lying over the card's button, so a tap on the star does not also
    // choose the card. It takes -26 to 10, between the new mark, which ends at -42, and the texts,
    // which start at 19.
    cell->favoriteButton = Parts::Button(root, "FavoriteButton", {-8, -36}, {36, 32},
                                         UISceneCardCell::FavoriteOff, "★");
    return cell;
}

engine::SceneObject* buildSceneCardSettingView(engine::SceneObject& parent) {
    auto* root = CreateStretchedChild("SceneCardSettingView", parent);
    auto* view = root->AddComponent<SceneCardSettingViewController>();
    // First among the view's children: drawn beneath the rest.
    view->sortPanel = buildSortPanel(*root);
    view->slotPanel = BuildSceneCardSlotPanelForSetting(*root, {0, 360});
    // The view's array sets the number of buttons. Index 0 gives \"RarityButton1\" with the text
    // ★1 at -240, and each next one stands 120 further right, so five of them would end at 240.
    for (std::size_t i = 0; i < view->rarityButtons.size(); ++i) {
        const std::string name = "RarityButton" + std::to_string(i + 1);
        const std::string text = "★" + std::to_string(i + 1);
        view->rarityButtons[i] =
            Parts::Button(*root, name.c_str(), {-240.0f + 120.0f * static_cast<float>(i), 235},
                          {100, 56}, DeckEditLook::PagerOn, text.c_str());
    }
    auto* grid = Parts::Child(*root, "Grid", {0, 0}, {640, 900});
    // Unlike the other two lists, no recycling grid is made here: the view receives the bare cell
    // as its template and the grid's layout is its own matter.
    view->cellTemplate = buildSceneCardCell(*grid);
    auto* empty = label(*root, "EmptyText", {0, 0}, {560, 60}, 24);
    // The text is fixed and set once here. The view gets only its object, to show or hide it.
    empty->SetTextFromMessageMasterId("G_deckEdit_fixed_text_empty_list");
    view->emptyObject = &empty->Owner();
    addDecideAndBack(*root, *view);
    return root;
}

// The prop's picture at the cell's left; the designated character's mark at its right, under
// the name.
Prop::UIPropInfoDetail* propInfoDetail(engine::SceneObject& parent) {
    // The designated mark is created on the cell beside the picture, not inside it, and reached
    // through the info's pointer. Hiding the picture's object therefore does not hide the mark.
    auto* info = propInfo<Prop::UIPropInfoDetail>(parent, {-48, 0});
    auto* designated = Parts::Child(parent, "UIPropDesignatedInfo", {45, -12}, {96, 24});
    info->designatedInfo = designated->AddComponent<Prop::UIPropDesignatedInfo>();
    info->designatedInfo->designatedCharaImage =
        still(*designated, "DesignatedCharaImage", {-36, 0}, {22, 22}, engine::Color::White());
    info->designatedInfo->designatedCharaText =
        label(*designated, "DesignatedCharaText", {12, 0}, {72, 24}, 13);
    return info;
}

// A place for the coin's small icon (made 100 wide) beside a price, `shown` wide.
engine::SceneObject* coinIconArea(engine::SceneObject& parent, engine::Vec2 at, float shown = 30) {
    // Only the empty place is made here; the icon is put in later. The area keeps the icon's own
    // size of 100 and is scaled instead: the default of 30 gives 0.3, and the 24 of a list cell
    // gives 0.24.
    auto* area = Parts::Child(parent, "CoinIconArea", at, {100, 100});
    area->GetTransform().SetLocalScale({shown / 100, shown / 100, 1});
    return area;
}

Prop::UIPropRecycleCell* buildPropCell(engine::SceneObject& parent) {
    auto* frame = Parts::Panel(parent, "UIPropRecycleCell", {0, 0}, {190, 110}, DeckEditLook::Cell);
    auto& root = frame->Owner();
    auto* cell = root.AddComponent<Prop::UIPropRecycleCell>();
    // Must agree with the frame above and with the cell size buildPropSettingView gives its grid.
    cell->cellWidth = 190;
    cell->cellHeight = 110;
    cell->chosenFrame = frame;
    cell->button = Parts::Button(root, "PropButton", {0, 0}, {174, 94}, kSlot, "");
    cell->propInfo = propInfoDetail(cell->button->Owner());
    cell->nameText = label(cell->button->Owner(), "NameText", {45, 14}, {96, 28}, 16);
    // The sale price under the designated mark, after the coin's icon.
    cell->coinIconArea = coinIconArea(cell->button->Owner(), {10, -36}, 24);
    cell->sellPriceText = label(cell->button->Owner(), "SellPriceText", {60, -36}, {66, 22}, 14);
    auto* equipped = Parts::Panel(root, "EquippedMark", {45, 40}, {80, 24}, kEquipped);
    Parts::Text(equipped->Owner(), "Text", {0, 0}, {80, 24}, 14)->SetText("装備中");
    cell->equippedMark = &equipped->Owner();
    // Covers the whole cell but takes no touches, so a masked prop's button still receives its
    // tap. The favourite button is created after it and so stays bright and usable on a masked
    // cell.
    auto* mask = Parts::Panel(root, "DisableMask", {0, 0}, {190, 110}, {0.2f, 0.2f, 0.2f, 0.55f});
    mask->SetRaycastTarget(false);
    cell->disableMask = &mask->Owner();
    cell->favoriteButton = Parts::Button(root, "FavoriteButton", {-78, 36}, {32, 32},
                                         Prop::UIPropRecycleCell::FavoriteOff, "★");
    return cell;
}

Scenes::Common::Icon::UIBeforeAfterText* beforeAfterRow(engine::SceneObject& parent,
                                                        const char* name, engine::Vec2 at) {
    // The row's 220 is split in the middle: the old value takes the left 110 and the new one the
    // right 110. As separate texts they can be shown and coloured apart.
    auto* row = Parts::Child(parent, name, at, {220, 30});
    auto* texts = row->AddComponent<Scenes::Common::Icon::UIBeforeAfterText>();
    texts->beforeText = Parts::Text(*row, "BeforeText", {-55, 0}, {110, 30}, 18);
    texts->afterText = Parts::Text(*row, "AfterText", {55, 0}, {110, 30}, 18);
    return texts;
}

// A setting slot's skills under its prop's name: each skill's name over its value.
Prop::UIPropSkillInfo* slotSkillInfo(engine::SceneObject& slot) {
    // Four lines of 14 fill the height of 56 exactly, from 21 down to -21. Only the plain value
    // fields are set; the before and after fields that the enhance view fills stay unset here.
    auto* root = Parts::Child(slot, "UIPropSkillInfo", {45, -2}, {96, 56});
    auto* info = root->AddComponent<Prop::UIPropSkillInfo>();
    info->mainSkillNameText = label(*root, "MainSkillNameText", {0, 21}, {96, 14}, 9);
    info->mainSkillParamText = label(*root, "MainSkillParamText", {0, 7}, {96, 14}, 9);
    info->subSkillNameText = label(*root, "SubSkillNameText", {0, -7}, {96, 14}, 9);
    info->subSkillParamText = label(*root, "SubSkillParamText", {0, -21}, {96, 14}, 9);
    return info;
}

// A player of `object`'s "Show" and "Hide", from the prop view's clips of those names.
Zavel::Common::Animation::AnimationPlayer* modePlayer(engine::SceneObject& object, const char* show,
                                                      const char* hide) {
    // One clip file serves the info panel, both mode bars and the slot mask; it is loaded at the
    // first call.
    static const Zavel::Common::Scene::ClipFile clips("animation/deck_edit_prop.anim");
    auto* player = object.AddComponent<Zavel::Common::Animation::AnimationPlayer>();
    player->SetAutoPlay(false);
    // The clips are stored under the menu's two common names, so a caller plays Show or Hide
    // without knowing which object it moves: for the info panel, Show stands for
    // \"enhance_info_show\". A clip the file lacks is skipped, and the player is returned without
    // that name.
    for (const auto& [name, clip] : {std::pair{Prop::UISlideAnimationMenu::ShowClip, show},
                                     std::pair{Prop::UISlideAnimationMenu::HideClip, hide}}) {
        if (engine::ClipPtr data = clips.Get(clip)) {
            player->AddClip(name, data);
        }
    }
    return player;
}

// Over the slots: the prop, its rank and gauge, and its skills; in place of the footer: the
// price with back and Enhance. Each slides in with the mode.
void buildPropEnhanceModeView(engine::SceneObject& root, Prop::PropSettingViewController& view) {
    auto* holder = Parts::Child(root, "PropEnhanceModeView", {0, 0}, {640, 1136});
    // The panel and the bar are built at the places they have while the mode is open. Nothing is
    // switched off here, so hiding them until the mode starts is left to the components.
    auto* enhance = holder->AddComponent<Prop::UIPropEnhanceModeView>();
    auto& info =
        Parts::Panel(*holder, "InfoPanel", {0, kPropSlotRowY}, {640, 170}, Parts::FrameColor)
            ->Owner();
    enhance->infoPanel = &info;
    enhance->titleText = label(info, "TitleText", {-170, 62}, {280, 34}, 22);
    enhance->propNameText = label(info, "PropNameText", {-170, 26}, {280, 34}, 22);
    enhance->rankLabelText = label(info, "RankLabelText", {-260, -12}, {90, 30}, 18);
    enhance->rankBeforeAfterText = beforeAfterRow(info, "RankBeforeAfterText", {-120, -12});
    // The bar is 260 wide and ends at 130; the max mark, 56 wide around 160, starts at 132, just
    // past it. The mark is a child of the bar's ground and follows it.
    auto* base = Parts::Panel(info, "Gauge", {-170, -52}, {260, 20}, {0.2f, 0.2f, 0.25f, 1});
    auto* fill = Parts::Panel(base->Owner(), "Fill", {0, 0}, {260, 20}, kEquipped);
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    enhance->gauge = fill;
    auto* max = Parts::Panel(base->Owner(), "RankMaxIcon", {160, 0}, {56, 24}, kArrow);
    Parts::Text(max->Owner(), "Text", {0, 0}, {56, 24}, 14)->SetText("MAX");
    enhance->rankMaxIcon = &max->Owner();
    enhance->mainSkillLabelText = label(info, "MainSkillLabelText", {60, 62}, {140, 30}, 16);
    enhance->subSkillLabelText = label(info, "SubSkillLabelText", {60, -12}, {140, 30}, 16);
    // Over the whole panel, so that its rows sit beside their labels.
    auto* skills = Parts::Child(info, "UIPropSkillInfo", {0, 0}, {640, 170});
    auto* skillInfo = skills->AddComponent<Prop::UIPropSkillInfo>();
    skillInfo->mainSkillNameText = label(*skills, "MainSkillNameText", {220, 62}, {180, 30}, 16);
    skillInfo->mainSkillParamBeforeAfterText =
        beforeAfterRow(*skills, "MainSkillParamBeforeAfterText", {170, 28});
    // The plain value uses the row's left text, so code that sets just one value works on this
    // view as well. The right text's object is kept separately so that it can be hidden when there
    // is no new value to show. The sub skill below follows the same pattern.
    skillInfo->mainSkillParamText = skillInfo->mainSkillParamBeforeAfterText->beforeText;
    skillInfo->mainSkillParamAfterText =
        &skillInfo->mainSkillParamBeforeAfterText->afterText->Owner();
    skillInfo->subSkillNameText = label(*skills, "SubSkillNameText", {220, -12}, {180, 30}, 16);
    skillInfo->subSkillParamBeforeAfterText =
        beforeAfterRow(*skills, "SubSkillParamBeforeAfterText", {170, -46});
    skillInfo->subSkillParamText = skillInfo->subSkillParamBeforeAfterText->beforeText;
    skillInfo->subSkillParamAfterText =
        &skillInfo->subSkillParamBeforeAfterText->afterText->Owner();
    enhance->propSkillInfo = skillInfo;
    auto& bar =
        Parts::Panel(*holder, "ButtonBar", {0, -440}, {640, 100}, Parts::FrameColor)->Owner();
    enhance->buttonBar = &bar;
    enhance->coinLabelText = label(bar, "CoinLabelText", {0, 22}, {200, 30}, 18);
    enhance->coinQtyText = label(bar, "CoinQtyText", {0, -18}, {200, 40}, 26);
    // Index 1 is the enhance bar's coin place; index 0 is the sale bar's, set in
    // buildPropSettingView.
    view.coinIconAreas[1] = coinIconArea(bar, {-60, -18});
    enhance->backButton =
        Parts::Button(bar, "BackButton", {-200, 0}, {180, 80}, Parts::CancelColor, "戻る");
    enhance->enhanceButton =
        Parts::Button(bar, "EnhanceButton", {200, 0}, {180, 80}, Parts::OkColor, "強化");
    // The info panel at the top and the bar at the bottom have clips of their own, but one menu
    // holds both players so that they can be run as a pair.
    auto* slide = holder->AddComponent<Prop::UISlideAnimationMenu>();
    slide->mainAnim = modePlayer(info, "enhance_info_show", "enhance_info_hide");
    slide->footerAnim = modePlayer(bar, "mode_bar_show", "mode_bar_hide");
    enhance->slideAnimationMenu = slide;
    view.enhanceModeView = enhance;
}

// Over the whole view: the possession row under the slots, the sort bar over the footer.
Prop::UIPropMenuBar* buildPropMenuBar(engine::SceneObject& root) {
    auto* holder = CreateStretchedChild("UIPropMenuBar", root);
    auto* bar = holder->AddComponent<Prop::UIPropMenuBar>();
    auto* possess = Parts::Child(*holder, "PossessArea", {-150, kPropMenuRowY}, {340, 60});
    bar->possessArea = possess;
    bar->possessLabelText = label(*possess, "PossessLabelText", {-120, 0}, {100, 50}, 18);
    bar->qtyText = label(*possess, "QtyText", {-45, 0}, {60, 50}, 22);
    label(*possess, "Slash", {-10, 0}, {20, 50}, 22)->SetText("/");
    bar->qtyLimitText = label(*possess, "QtyLimitText", {30, 0}, {70, 50}, 22);
    bar->qtyLimitExtendButton =
        Parts::Button(*possess, "QtyLimitExtendButton", {110, 0}, {70, 56}, Parts::OkColor, "＋");
    // Shares the row with the possession area and overlaps it: this text runs from -310 to 110,
    // the area from -320 to 20. One of them has to be hidden while the other shows. The sell
    // button starts at 150 and is clear of both.
    bar->sellGuiteText = label(*holder, "SellGuiteText", {-100, kPropMenuRowY}, {420, 50}, 20);
    bar->sellGuiteText->SetTextFromMessageMasterId("G_prop_sell_no_item_msg");
    bar->sellModeButton =
        Parts::Button(*holder, "SellModeButton", {220, kPropMenuRowY}, {140, 56}, kArrow, "売却");
    // A child of the bar's own holder, so that it is shown and hidden along with the bar.
    bar->sortPanel = buildSortPanel(*holder);
    return bar;
}

// A padlock: the shackle's two legs and its top over the body with its keyhole.
void lockMark(engine::SceneObject& parent, engine::Vec2 at) {
    // Drawn from plain rectangles. The legs' outer edges, at 15 on each side, meet the ends of the
    // 30 wide top, and their feet at -2 go into the body, whose top is at 6. The keyhole has the
    // colour of a locked plate and so looks like a hole.
    auto& mark = *Parts::Child(parent, "LockMark", at, {40, 48});
    still(mark, "ShackleLeft", {-12, 10}, {6, 24}, kPropSlotMark);
    still(mark, "ShackleRight", {12, 10}, {6, 24}, kPropSlotMark);
    still(mark, "ShackleTop", {0, 21}, {30, 6}, kPropSlotMark);
    auto& body = still(mark, "Body", {0, -9}, {40, 30}, kPropSlotMark)->Owner();
    still(body, "Keyhole", {0, 0}, {6, 12}, DeckEditLook::Locked);
}

// The mark of an open empty slot: a "+" in the middle of the plate.
engine::SceneObject* emptySlotMark(engine::SceneObject& parent) {
    // Both bars hang on one object, so the slot shows or hides the sign with a single switch. It
    // sits 8 above the plate's middle.
    auto* mark = Parts::Child(parent, "EmptyObject", {0, 8}, {56, 56});
    still(*mark, "Across", {0, 0}, {56, 12}, kPropSlotMark);
    still(*mark, "Down", {0, 0}, {12, 56}, kPropSlotMark);
    return mark;
}

// The slot row of the prop setting view: the first slot placed, the panel copies the others
// beside it under the cover. The plate keeps the open slot's colour; a closed slot is covered
// by its own.
Prop::UIPropSlotPanelForSetting* buildPropSettingSlotPanel(engine::SceneObject& root) {
    auto* holder = CreateStretchedChild("UIPropSlotPanelForSetting", root);
    auto* panel = holder->AddComponent<Prop::UIPropSlotPanelForSetting>();
    // Stretched like its holder, so the slots inside use the view's own coordinates and share
    // kPropSlotRowY with the mask and the enhance panel.
    auto* area = CreateStretchedChild("Slots", *holder);
    panel->slotArea = area;
    auto* button = Parts::Button(*area, "PropSlot1", {-200.0f, kPropSlotRowY}, {190, 150},
                                 DeckEditLook::Cell, "");
    engine::SceneObject& owner = button->Owner();
    auto* slot = owner.AddComponent<Prop::UIPropSlotForSetting>();
    slot->slotButton = button;
    // The locked and chosen covers fill the slot and are created first, so the name, prop, skills
    // and buttons are drawn over them instead of being hidden.
    slot->lockObject =
        &still(owner, "LockObject", {0, 0}, {190, 150}, DeckEditLook::Locked)->Owner();
    slot->selectedObject =
        &still(owner, "SelectedObject", {0, 0}, {190, 150}, DeckEditLook::CellChosen)->Owner();
    slot->nameText = label(owner, "NameText", {45, 48}, {96, 44}, 18);
    slot->emptyObject = emptySlotMark(owner);
    // The padlock and the unlock condition are grouped apart from the cover behind them, so a
    // closed slot needs both lockObject and lockInfo shown.
    auto* lock = Parts::Child(owner, "LockInfo", {0, 0}, {190, 150});
    lockMark(*lock, {0, 22});
    slot->unlockConditionText = label(*lock, "UnlockConditionText", {0, -36}, {180, 36}, 18);
    slot->lockInfo = lock;
    slot->propInfo = propInfo<Prop::UIPropInfo>(owner, {-48, 22});
    // Switches only the picture with its frame and rank. The name, the skills and the two buttons
    // are separate children, so emptying a slot means hiding those as well.
    slot->propObject = &slot->propInfo->Owner();
    slot->propSkillInfo = slotSkillInfo(owner);
    // The two buttons are 90 wide and meet at the slot's middle. They lie over the slot's own
    // button, so a tap on one of them does not count as a tap on the slot.
    slot->removeButton =
        Parts::Button(owner, "RemoveButton", {45, -54}, {90, 32}, Parts::CancelColor, "はずす");
    slot->enhanceButton =
        Parts::Button(owner, "EnhanceButton", {-45, -54}, {90, 32}, Parts::OkColor, "強化");
    panel->originalSlot = slot;
    // Over the slots in Sell and Enhance; see-through so the slots stay readable behind it.
    auto* mask = Parts::Panel(*holder, "SlotMask", {0, kPropSlotRowY}, {640, 170}, {0, 0, 0, 0});
    // Created after the Slots area, so it lies over the copied slots too. At 170 high it reaches
    // 10 past the 150 high slots above and below.
    panel->settingMaskImage = mask;
    panel->settingAreaMaskAnim = modePlayer(mask->Owner(), "slot_mask_show", "slot_mask_hide");
    return panel;
}

engine::SceneObject* buildPropSettingView(engine::SceneObject& parent) {
    auto* root = CreateStretchedChild("PropSettingView", parent);
    auto* view = root->AddComponent<Prop::PropSettingViewController>();
    // The order of creation sets the layers: slots, menu bar, list, footer, sale bar, and the
    // enhance parts on top of them.
    view->slotPanel = buildPropSettingSlotPanel(*root);
    view->menuBar = buildPropMenuBar(*root);
    // Three columns between the possession row and the sort bar, four rows and more in view.
    auto* grid = Parts::Child(*root, "Grid", {0, -80}, {620, 500});
    auto* list = grid->AddComponent<Prop::PropListController>();
    Prop::UIPropRecycleCell* cell = buildPropCell(*grid);
    // Set on the model before RecycleGrid receives it. The list controller is the one that answers
    // for the cells.
    cell->propRecycleCellDelegate = list;
    // The cell size repeats buildPropCell's 190 by 110. The grid takes 170 down to -330, starting
    // 20 below the possession row and ending where the sort bar begins.
    list->propListView = Parts::RecycleGrid(
        *grid, cell->Owner(), {3, {190, 110}, 10, {10, 0, 10, 10}}, {0, 0}, {620, 500});
    // On the view's root and not in the grid, so it does not scroll with the cells. The controller
    // keeps the text as well as its object, so it can change the wording and the visibility.
    list->emptyText = label(*root, "EmptyText", {0, 0}, {560, 60}, 24);
    list->emptyObject = &list->emptyText->Owner();
    view->propListController = list;
    addDecideAndBack(*root, *view);
    // The sale bar covers the footer's buttons while it is shown.
    auto* sell = Parts::Panel(*root, "SellModeView", {0, -440}, {640, 100}, Parts::FrameColor);
    // The bar takes -490 to -390 and so hides the 80 high footer buttons completely, while just
    // touching the sort bar's lower edge. It has only a footer player: mainAnim stays unset, as
    // selling slides in nothing at the top.
    view->sellView = sell->Owner().AddComponent<Prop::UISlideAnimationMenu>();
    view->sellView->footerAnim = modePlayer(sell->Owner(), "mode_bar_show", "mode_bar_hide");
    view->sellTotalText = label(sell->Owner(), "TotalAmountText", {0, 0}, {200, 50}, 26);
    view->coinIconAreas[0] = coinIconArea(sell->Owner(), {-60, 0});
    view->sellBackButton = Parts::Button(sell->Owner(), "BackButton", {-200, 0}, {180, 80},
                                         Parts::CancelColor, "戻る");
    view->sellButton =
        Parts::Button(sell->Owner(), "SellButton", {200, 0}, {180, 80}, Parts::OkColor, "売却");
    // Called last so that its panel lies over the slots and its bar over both the footer and the
    // sale bar.
    buildPropEnhanceModeView(*root, *view);
    return root;
}

// The thumbnail: the picture in its frame, the mascot block below it, the level, score and
// rank in their frame parts, and the marks over them.
engine::SceneObject* buildThumbnail(engine::SceneObject& parent) {
    auto* root = Parts::Child(parent, "UICharaCardPortraitMedium", {0, 0}, {170, 230});
    auto* view = root->AddComponent<UICharaCardThumbnail>();
    // Does the same as still(): the thumbnail is shown inside a card's button, and its pictures
    // must not take that button's taps.
    const auto picture = [](engine::SceneObject& at, const char* name, engine::Vec2 position,
                            engine::Vec2 size, engine::Color color) {
        auto* image = Parts::Panel(at, name, position, size, color);
        image->SetRaycastTarget(false);
        return image;
    };
    // Each picture shows in its own colours once it has come, over the plate until then.
    const engine::Color kShown = engine::Color::White();
    view->contentImage = picture(*root, "ContentImage", {0, 10}, {160, 200}, kShown);
    view->frameImage = picture(*root, "FrameImage", {0, 0}, {170, 230}, kShown);
    view->cardFrameRankBaseImage = picture(*root, "RankBase", {-55, 95}, {50, 30}, kShown);
    view->cardFrameTextBaseImage = picture(*root, "TextBase", {0, -95}, {170, 40}, kShown);
    view->cardFrameBlockBaseImage = picture(*root, "BlockBase", {55, -60}, {50, 50}, kShown);
    auto* texts = Parts::Child(*root, "Texts", {0, 0}, {170, 230});
    auto* text = texts->AddComponent<UICharaCardText>();
    text->skillLevelText = label(*texts, "SkillLevelText", {-55, 95}, {50, 30}, 20);
    // The score, card name and intimacy areas have the same place and size over the text base at
    // the card's foot, so only one of them is readable at a time. Each is an object of its own for
    // the view to switch. The level and score texts hang on the score area, though UICharaCardText
    // holds the pointers, so they disappear with it.
    auto* score = Parts::Child(*root, "ScoreArea", {0, -95}, {170, 40});
    text->scoreLevelText = label(*score, "ScoreLevelText", {-50, 0}, {60, 36}, 20);
    text->scoreText = label(*score, "ScoreText", {30, 0}, {100, 36}, 20);
    view->texts = text;
    view->scoreArea = score;
    auto* name = Parts::Child(*root, "CardNameArea", {0, -95}, {170, 40});
    view->cardNameText = label(*name, "CardNameText", {0, 0}, {160, 36}, 18);
    view->cardNameArea = name;
    auto* points = Parts::Child(*root, "UsePointArea", {0, -95}, {170, 40});
    view->usePoint = label(*points, "UsePoint", {0, 0}, {160, 36}, 20);
    view->usePointArea = points;
    view->levelLockIconObject =
        &picture(*root, "LevelLockIcon", {55, 12}, {40, 40}, kShown)->Owner();
    auto* bonus = Parts::Child(*root, "AreaBonus", {0, 60}, {120, 36});
    view->areaBonusPercentText = label(*bonus, "AreaBonusPercentText", {0, 0}, {120, 36}, 18);
    view->areaBonusObject = bonus;
    // Created last, so the mascot block is drawn over the block base and over the foot's text
    // areas, which it partly overlaps.
    auto* fubo = Parts::Child(*root, "FuboArea", {55, -72.5f}, {50, 50});
    view->fubuImage = picture(*fubo, "FubuImage", {0, 0}, {50, 50}, kShown);
    view->fuboArea = fubo;
    return root;
}

}  // namespace

// Hands over the builders without running them. A path must match the one the template is asked
// for by, and a builder must take the parent and return the new root. The thumbnail's root is 170
// by 230, the size buildCell reserves for it. The dialog, scene card thumbnail, footer button and
// background templates are added by their own functions.
void RegisterDeckEditTemplates(engine::TemplateRegistry& templates) {
    templates.Register(AssetPath(AssetBundleItem::Scenes__DeckEdit__UITemplates__DeckSettingView),
                       buildDeckSettingView);
    templates.Register(
        AssetPath(AssetBundleItem::Scenes__DeckEdit__UITemplates__CharaCardSettingView),
        buildCharaCardSettingView);
    templates.Register(
        AssetPath(AssetBundleItem::Scenes__DeckEdit__UITemplates__SceneCardSettingView),
        buildSceneCardSettingView);
    templates.Register(
        AssetPath(AssetBundleItem::Scenes__DeckEdit__UITemplates__Prop__PropSettingView),
        buildPropSettingView);
    RegisterCardGrowthItemSelectDialogTemplate(templates);
    RegisterCharaCardRankUpBonusDialogTemplate(templates);
    templates.Register(
        AssetPath(AssetBundleItem::Scenes__DeckEdit__UITemplates__UICharaCardPortraitMedium),
        buildThumbnail);
    RegisterSceneCardThumbnailTemplate(templates);
    RegisterExtraFooterButtonTemplate(templates);
    RegisterDeckEditBackgroundTemplate(templates);
}

}  // namespace Zavel::Scenes::DeckEdit
