/*
 * Builds in code the object trees of the scene-card thumbnail and of the slot rows that use it,
 * and hands their parts to the components that later redraw them. The thumbnail builder feeds the
 * slot builders, and those feed the panel builders. The deck page's row holds one hidden slot as a
 * template, which in turn holds a hidden thumbnail, and its components copy them when they are
 * initialised; the setting row holds a real first slot with its thumbnail in place. Parts made
 * later lie over earlier ones, so the order of the calls is part of the layout.
 */
#include "Scenes/DeckEdit/SceneCard/SceneCardSlotTemplates.h"

#include <string>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/DeckEdit/DeckSettingView/DeckEditLook.h"
#include "Scenes/DeckEdit/SceneCard/UISceneCardRank.h"
#include "Scenes/DeckEdit/SceneCard/UISceneCardSelectFrame.h"
#include "Scenes/DeckEdit/SceneCard/UISceneCardSlot.h"
#include "Scenes/DeckEdit/SceneCard/UISceneCardSlotForSetting.h"
#include "Scenes/DeckEdit/SceneCard/UISceneCardSlotPanel.h"
#include "Scenes/DeckEdit/SceneCard/UISceneCardSlotPanelForSetting.h"
#include "Scenes/DeckEdit/SceneCard/UISceneCardThumbnail.h"
#include "Scenes/DeckEdit/UIExpGauge.h"
#include "engine/core/scene_object.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::DeckEdit {

namespace {

namespace SlotParts = Zavel::Scenes::Common::Dialog::TemplateParts;

constexpr engine::Vec2 kThumbnailSize{100, 100};
// Ten more than the thumbnail each way, so a rim of 5 of the slot's button shows round it.
constexpr engine::Vec2 kSlotSize{110, 110};
// Sets both the panel's width and its layout group's spacing, which have to agree.
constexpr float kSlotSpacing = 10;
constexpr engine::Color kPicture{0.8f, 0.88f, 0.98f, 1};
constexpr engine::Color kBonus{0.85f, 0.2f, 0.3f, 1};
constexpr engine::Color kUsePoint{0.2f, 0.2f, 0.25f, 0.8f};
constexpr engine::Color kEmptySlot{0.85f, 0.82f, 0.78f, 1};
constexpr engine::Color kLockMark{0.3f, 0.3f, 0.35f, 1};
constexpr engine::Vec2 kSettingSlotSize{280, 150};
constexpr engine::Color kGaugeBack{0.6f, 0.6f, 0.6f, 1};
constexpr engine::Color kRankFill{0.95f, 0.6f, 0.2f, 1};
constexpr engine::Color kGaugeMax{0.95f, 0.8f, 0.2f, 1};
// The channels are bytes over 255: 0x46 is 70, so red is about 0.27.
constexpr engine::Color kRemove{0x46 / 255.f, 0x82 / 255.f, 0xc8 / 255.f, 1};

// Pictures on a slot never take its taps.
engine::Image* picture(engine::SceneObject& parent, const char* name, engine::Vec2 at,
                       engine::Vec2 size, engine::Color color) {
    auto* image = SlotParts::Panel(parent, name, at, size, color);
    image->SetRaycastTarget(false);
    return image;
}

// White, for text on a plate, a badge or the locked mark; the texts of a setting slot take
// SlotParts::TextColor instead.
Zavel::Common::UIComponents::UIText::UIText* caption(engine::SceneObject& parent, const char* name,
                                                     engine::Vec2 at, engine::Vec2 size, int font) {
    auto* text = SlotParts::Text(parent, name, at, size, font);
    text->SetColor(engine::Color::White());
    return text;
}

// The empty mark, and over it the locked mark with the lock and what opens the slot.
void addEmptyAndLockedMarks(UISceneCardSlotBase& slot, engine::Vec2 emptySize,
                            engine::Vec2 lockedSize, int font) {
    // Both marks hang from the slot's own object and not from its thumbnail area, so hiding the
    // area for an empty slot leaves them showing.
    engine::SceneObject& root = slot.Owner();
    auto& empty = picture(root, "EmptyObject", {0, 0}, emptySize, kEmptySlot)->Owner();
    SlotParts::Text(empty, "Text", {0, 0}, emptySize, 40)->SetText("+");
    slot.emptyObject = &empty;
    // Made after the empty mark, so it lies on top when a slot shows both.
    auto& locked = picture(root, "LockedObject", {0, 0}, lockedSize, DeckEditLook::Locked)->Owner();
    picture(locked, "LockMark", {0, 30}, {28, 24}, kLockMark);
    // The box spans y -46 to 14, just under the lock mark at 18 to 42, and stays 5 clear of each
    // side: a locked width of 280 gives a box 270 wide.
    slot.unlockConditionText =
        caption(locked, "UnlockConditionText", {0, -16}, {lockedSize.x - 10, 60}, font);
    slot.lockedObject = &locked;
}

// The frame of the card's rarity behind its picture, each shown once it has come, the rank badge
// over the top-left corner, the stage-map bonus along the top and the use points along the bottom.
engine::SceneObject* buildThumbnail(engine::SceneObject& parent) {
    auto* root = SlotParts::Child(parent, "UISceneCardThumbnail", {0, 0}, kThumbnailSize);
    auto* view = root->AddComponent<UISceneCardThumbnail>();
    // The plate and the picture are 88 square, which leaves 6 of the frame showing on every side:
    // (100 - 88) / 2.
    view->frameImage = picture(*root, "FrameImage", {0, 0}, kThumbnailSize, engine::Color::White());
    // The plate shows while the picture loads.
    picture(*root, "SceneCardBase", {0, 0}, {88, 88}, kPicture);
    view->sceneCardImage =
        picture(*root, "SceneCardImage", {0, 0}, {88, 88}, engine::Color::White());
    // Flush with the corner: x from -50 to -14, y from 26 to 50. The image's colour stays white
    // because the rarity is told by the sprite, which UISceneCardRank swaps.
    auto* badge = picture(*root, "CardRank", {-32, 38}, {36, 24}, engine::Color::White());
    // Stands only until the first UISceneCardRank::Redraw picks a sprite by rarity.
    badge->SetSprite(SlotParts::PlainSprite(SceneCardRankLow));
    auto* rank = badge->Owner().AddComponent<UISceneCardRank>();
    rank->baseImage = badge;
    rank->baseLow = SlotParts::PlainSprite(SceneCardRankLow);
    rank->baseMiddle = SlotParts::PlainSprite(SceneCardRankMiddle);
    rank->baseHigh = SlotParts::PlainSprite(SceneCardRankHigh);
    rank->valueText = caption(badge->Owner(), "ValueText", {0, 0}, {36, 24}, 16);
    view->cardRank = rank;
    // Spans x -4 to 48, which leaves 10 between it and the rank badge.
    auto& bonus = picture(*root, "ChallengeBonusArea", {22, 38}, {52, 22}, kBonus)->Owner();
    view->challengeBonusPercentText = caption(bonus, "PercentText", {-6, 0}, {36, 22}, 14);
    // The sign is a fixed caption beside the number; only the number's text is handed to the view.
    caption(bonus, "PercentSign", {18, 0}, {14, 22}, 14)->SetText("%");
    view->challengeBonusArea = &bonus;
    // The current points take x -49 to -3 and the limit 3 to 49, with the slash between them. The
    // view gets the plate as well, so that all three can be switched as one.
    auto& points = picture(*root, "UsePointArea", {0, -38}, {100, 24}, kUsePoint)->Owner();
    view->usePointTextCurrent = caption(points, "UsePointTextCurrent", {-26, 0}, {46, 24}, 14);
    caption(points, "Slash", {0, 0}, {10, 24}, 14)->SetText("/");
    view->usePointTextLimit = caption(points, "UsePointTextLimit", {26, 0}, {46, 24}, 14);
    view->usePointArea = &points;
    return root;
}

// A slot's button with the thumbnail's place, the empty mark, and the locked mark over both.
UISceneCardSlot* buildSlot(engine::SceneObject& parent) {
    auto* button =
        SlotParts::Button(parent, "UISceneCardSlot", {0, 0}, kSlotSize, DeckEditLook::Cell, "");
    auto& root = button->Owner();
    auto* slot = root.AddComponent<UISceneCardSlot>();
    slot->sceneCardButton = button;
    // Left empty here: UISceneCardSlot::InitWith puts its copy of the thumbnail in it. It is made
    // before the marks so that the copy lies under them too.
    slot->thumbnailArea = SlotParts::Child(root, "ThumbnailArea", {0, 0}, kThumbnailSize);
    addEmptyAndLockedMarks(*slot, kThumbnailSize, kThumbnailSize, 14);
    // The template hangs from the slot itself, so each copied slot carries its own, and it is
    // hidden so that only the copy in the area shows. The slot's sceneCard stays unset until
    // InitWith.
    auto* hidden = buildThumbnail(root);
    hidden->SetActive(false);
    slot->thumbnailTemplate = hidden->GetComponent<UISceneCardThumbnail>();
    return slot;
}

// The rank's number, a bar filled from the left and the max mark at its end.
UIExpGauge* rankGauge(engine::SceneObject& parent, engine::Vec2 at) {
    auto* root = SlotParts::Child(parent, "SkillExpGauge", at, {160, 24});
    auto* gauge = root->AddComponent<UIExpGauge>();
    gauge->levelText = SlotParts::Text(*root, "LevelText", {-66, 0}, {28, 24}, 16);
    gauge->levelText->SetColor(SlotParts::TextColor);
    // The bar runs from x -48 to 80, the root's right edge, and the number stands before it from
    // -80 to -52.
    picture(*root, "GaugeBack", {16, 0}, {128, 12}, kGaugeBack);
    // Lies exactly on the back, so the grey shows wherever the bar is not filled.
    auto* fill = picture(*root, "Gauge", {16, 0}, {128, 12}, kRankFill);
    fill->SetSprite(SlotParts::PlainSprite(engine::Color::White()));
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    gauge->gauge = fill;
    // Covers the last 20 of the bar, x 60 to 80. The gauge gets the object and not the image, to
    // show or hide it.
    gauge->maxIcon = &picture(*root, "MaxIcon", {70, 0}, {20, 20}, kGaugeMax)->Owner();
    return gauge;
}

// A setting slot: the selection marks round it; over a card, its thumbnail with the name, the
// skill, the rank gauge, the remove and raise buttons; else the empty mark; the locked mark
// over all.
UISceneCardSlotForSetting* buildSettingSlot(engine::SceneObject& parent, engine::Vec2 at) {
    auto* button = SlotParts::Button(parent, "UISceneCardSlotForSetting", at, kSettingSlotSize,
                                     DeckEditLook::Cell, "");
    auto& root = button->Owner();
    auto* slot = root.AddComponent<UISceneCardSlotForSetting>();
    slot->sceneCardButton = button;
    // Made before the content so that the marks lie behind it. Both are as large as the slot, and
    // UISceneCardSelectFrame shows at most one of them.
    auto& marks = *SlotParts::Child(root, "SelectedFrame", {0, 0}, kSettingSlotSize);
    auto* frame = marks.AddComponent<UISceneCardSelectFrame>();
    frame->forCard =
        &picture(marks, "ForCard", {0, 0}, kSettingSlotSize, DeckEditLook::CellChosen)->Owner();
    frame->forEmpty =
        &picture(marks, "ForEmpty", {0, 0}, kSettingSlotSize, DeckEditLook::PagerOn)->Owner();
    slot->selectedFrame = frame;
    // Whatever belongs to a card hangs from this object, the two buttons included, so hiding it
    // for an empty slot hides them all.
    auto& content = *SlotParts::Child(root, "ThumbnailArea", {0, 0}, kSettingSlotSize);
    slot->thumbnailArea = &content;
    // Built in place and shown directly, where a deck page's slot copies a template.
    slot->sceneCardInstance = buildThumbnail(content)->GetComponent<UISceneCardThumbnail>();
    // Moved left to cover x -125 to -25; the texts, 160 wide about x 55, begin at -25, right
    // beside it.
    engine::RectTransform::Of(slot->sceneCardInstance->Owner()).SetAnchoredPosition({-75, 10});
    const auto text = [&content](const char* name, engine::Vec2 position, int font) {
        auto* made = SlotParts::Text(content, name, position, {160, 26}, font);
        made->SetColor(SlotParts::TextColor);
        return made;
    };
    slot->cardNameText = text("CardNameText", {55, 52}, 18);
    slot->skillDescText = text("SkillDescText", {55, 24}, 14);
    slot->skillParamText = text("SkillParamText", {55, 0}, 14);
    slot->skillExpGauge = rankGauge(content, {55, -26});
    // The raise button spans x -70 to 20 and this one 30 to 130, a gap of 10. Both end at y -73, 2
    // above the slot's lower edge.
    slot->removeButton =
        SlotParts::Button(content, "RemoveButton", {80, -55}, {100, 36}, kRemove, "はずす");
    slot->raiseButton =
        SlotParts::Button(content, "RaiseButton", {-25, -55}, {90, 36}, SlotParts::OkColor, "強化");
    // The locked mark covers the whole slot, the empty mark only 120 square in its middle.
    addEmptyAndLockedMarks(*slot, {120, 120}, kSettingSlotSize, 18);
    return slot;
}

}  // namespace

// Gives callers elsewhere the very tree that the slots here are built with.
engine::SceneObject* BuildSceneCardThumbnail(engine::SceneObject& parent) {
    return buildThumbnail(parent);
}

void RegisterSceneCardThumbnailTemplate(engine::TemplateRegistry& templates) {
    using Zavel::Scenes::Common::Dialog::AssetBundleItem;
    // The builder itself is registered, so a thumbnail made by this path has the same parts as one
    // in a slot.
    templates.Register(Zavel::Scenes::Common::Dialog::AssetPath(
                           AssetBundleItem::Scenes__DeckEdit__UITemplates__UISceneCardThumbnail),
                       buildThumbnail);
}

UISceneCardSlotPanel* BuildSceneCardSlotPanel(engine::SceneObject& parent, engine::Vec2 at) {
    // Room for two slots and the gap between them: 2 * 110 + 10 = 230 wide, 110 high.
    const engine::Vec2 size{2 * kSlotSize.x + kSlotSpacing, kSlotSize.y};
    auto* root = SlotParts::Child(parent, "SceneCardSlotPanel", at, size);
    auto* panel = root->AddComponent<UISceneCardSlotPanel>();
    auto* area = SlotParts::Child(*root, "SlotArea", {0, 0}, size);
    // Places the copies put under the area, so the panel sets no positions itself.
    area->AddComponent<engine::HorizontalLayoutGroup>()->SetSpacing(kSlotSpacing);
    panel->slotArea = area;
    // Hangs beside the area, not in it, so the layout group leaves no place for it. It stays
    // hidden; the panel's InitWith activates each copy.
    auto* slot = buildSlot(*root);
    slot->Owner().SetActive(false);
    panel->slotTemplate = slot;
    return panel;
}

UISceneCardSlotPanelForSetting* BuildSceneCardSlotPanelForSetting(engine::SceneObject& parent,
                                                                  engine::Vec2 at) {
    auto* root = SlotParts::Child(parent, "SceneCardSlotPanelForSetting", at, {600, 150});
    auto* panel = root->AddComponent<UISceneCardSlotPanelForSetting>();
    // With a step of 300, the second slot lands at x 150, so the pair is centred on the panel, and
    // slots 280 wide leave 20 between them. The vertical distance keeps its default of 0, which
    // makes a level row.
    panel->firstSlot = buildSettingSlot(*root, {-150, 0});
    panel->slotDistanceHorizontal = 300;
    return panel;
}

}  // namespace Zavel::Scenes::DeckEdit
