#include "Scenes/PuzzleSetup/UIComponents/PuzzleSetupDeckListTemplate.h"

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIPageScrollRect/UIPageScrollRect.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Common/PuzzleSetup/UICharaCard.h"
#include "Scenes/Common/PuzzleSetup/UIDeckFubo.h"
#include "Scenes/Common/PuzzleSetup/UIPropItem.h"
#include "Scenes/Common/PuzzleSetup/UISceneCard.h"
#include "Scenes/Common/PuzzleSetup/UISupportSettings.h"
#include "Scenes/PuzzleSetup/PuzzleSetupClips.h"
#include "Scenes/PuzzleSetup/UIComponents/UIPuzzleSetupDeck.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::PuzzleSetup::UIComponents {
namespace {

namespace Parts = Zavel::Scenes::Common::Dialog::TemplateParts;
namespace Slots = Zavel::Scenes::Common::PuzzleSetup;
using Zavel::Common::Animation::AnimationPlayer;
using Zavel::Common::UIComponents::UIButton;
using Zavel::Common::UIComponents::UIPageScrollRect;

constexpr engine::Vec2 kPageSize{520, 440};
constexpr engine::Color kClear{1, 1, 1, 0};
constexpr engine::Color kSlot{0.9f, 0.88f, 0.84f, 1};
constexpr engine::Color kLocked{0.45f, 0.45f, 0.48f, 1};
constexpr engine::Color kBlank{0.7f, 0.68f, 0.64f, 1};
constexpr engine::Color kBonus{0.98f, 0.8f, 0.2f, 1};
constexpr engine::Color kArrow{0.95f, 0.55f, 0.16f, 1};
constexpr engine::Color kRefused{0.82f, 0.2f, 0.22f, 1};

// A clear surface taking the slot's taps. It stays clear when the slot is locked, which would
// otherwise give it the disabled colour over the slot's look.
UIButton* hitButton(engine::SceneObject& parent, const char* name, engine::Vec2 size) {
    auto* area = Parts::Panel(parent, name, {0, 0}, size, kClear);
    auto* button = area->Owner().AddComponent<UIButton>();
    button->SetTargetGraphic(area);
    button->SetTransition(engine::Selectable::Transition::None);
    engine::ColorBlock colors = button->Colors();
    colors.disabled = kClear;
    button->SetColors(colors);
    return button;
}

engine::Image* picture(engine::SceneObject& parent, const char* name, engine::Vec2 position,
                       engine::Vec2 size, engine::Color color = engine::Color::White()) {
    auto* image = Parts::Panel(parent, name, position, size, color);
    image->SetRaycastTarget(false);
    return image;
}

Slots::UIDeckFubo* buildFubo(engine::SceneObject& card) {
    auto* root = Parts::Child(card, "DeckFubo", {0, -108}, {96, 96});
    auto* fubo = root->AddComponent<Slots::UIDeckFubo>();
    fubo->blockImage = picture(*root, "Block", {0, 0}, {88, 88});
    auto* animation = root->AddComponent<AnimationPlayer>();
    animation->SetAutoPlay(false);
    animation->AddClip(Slots::UIDeckFubo::EntryClip, PuzzleSetupClip("DeckFuboEntry"));
    animation->AddClip(Slots::UIDeckFubo::WaitClip, PuzzleSetupClip("DeckFuboWait"));
    fubo->animationPlayer = animation;
    return fubo;
}

Slots::UICharaCard* buildCharaCard(engine::SceneObject& page) {
    constexpr engine::Vec2 size{180, 250};
    auto* plate = Parts::Panel(page, "UICharaCard", {-150, 60}, size, kClear);
    auto& root = plate->Owner();
    auto* card = root.AddComponent<Slots::UICharaCard>();
    auto* button = root.AddComponent<UIButton>();
    button->SetTargetGraphic(plate);
    button->SetTransition(engine::Selectable::Transition::None);
    card->charaCardImage = picture(root, "CharaCardImage", {0, 0}, {164, 234}, kSlot);
    card->charaCardFrameImage = picture(root, "CharaCardFrameImage", {0, 0}, size, kClear);
    card->areaBonusImage = picture(root, "AreaBonusImage", {-66, 101}, {40, 40}, kBonus);
    card->fubo = buildFubo(root);
    return card;
}

Slots::UISceneCard* buildSceneCard(engine::SceneObject& page, const char* name,
                                   engine::Vec2 position) {
    constexpr engine::Vec2 size{110, 150};
    auto* root = Parts::Child(page, name, position, size);
    auto* card = root->AddComponent<Slots::UISceneCard>();
    card->cardSlotLockRoot = &picture(*root, "CardSlotLockRoot", {0, 0}, size, kLocked)->Owner();
    auto* open = Parts::Child(*root, "CardSlotOpenRoot", {0, 0}, size);
    card->cardSlotOpenRoot = open;
    card->cardBlankSprite = Parts::PlainSprite(kBlank);
    card->sceneCardFrameImage = picture(*open, "SceneCardFrameImage", {0, 0}, size);
    card->sceneCardImage = picture(*open, "SceneCardImage", {0, 0}, {98, 138}, kSlot);
    card->challengeBonusIconImage =
        picture(*open, "ChallengeBonusIcon", {40, 60}, {32, 32}, kBonus);
    card->transitionDeckSceneButton = hitButton(*root, "TransitionDeckSceneButton", size);
    return card;
}

Slots::UIPropItem* buildProp(engine::SceneObject& page, const char* name, engine::Vec2 position) {
    constexpr engine::Vec2 size{84, 84};
    auto* root = Parts::Child(page, name, position, size);
    auto* prop = root->AddComponent<Slots::UIPropItem>();
    auto* lock = picture(*root, "SlotLockRoot", {0, 0}, size, kLocked);
    prop->slotLockRoot = &lock->Owner();
    prop->lockIcon = picture(lock->Owner(), "LockIcon", {0, 0}, {36, 44}, engine::Color::White());
    auto* open = Parts::Child(*root, "SlotOpenRoot", {0, 0}, size);
    prop->slotOpenRoot = open;
    prop->blankFrameSprite = Parts::PlainSprite(kBlank);
    prop->frameImage = picture(*open, "FrameImage", {0, 0}, size);
    prop->propItemImage = picture(*open, "PropItemImage", {0, 0}, {68, 68}, kSlot);
    prop->transitionDeckSceneButton = hitButton(*root, "TransitionDeckSceneButton", size);
    return prop;
}

Slots::UISupportSettings* buildSupport(engine::SceneObject& page) {
    constexpr engine::Vec2 size{180, 110};
    auto* root = Parts::Child(page, "UISupportSettings", {-150, -160}, size);
    auto* support = root->AddComponent<Slots::UISupportSettings>();
    auto* selected = Parts::Child(*root, "ViewSupportSelectedRoot", {0, 0}, size);
    support->viewSupportSelectedRoot = selected;
    support->charaCardImage = picture(*selected, "CharaCardImage", {-40, 0}, {72, 100}, kSlot);
    support->charaCardFrameImage = picture(*selected, "CharaCardFrameImage", {-40, 0}, {80, 108});
    support->blockImage = picture(*selected, "BlockImage", {46, 0}, {64, 64});
    auto* empty = picture(*root, "ViewSupportNotSelectedRoot", {0, 0}, size, kBlank);
    support->viewSupportNotSelectedRoot = &empty->Owner();
    Parts::Text(empty->Owner(), "Label", {0, 0}, size, 40)->SetText("+");
    support->viewSupportDisabledRoot =
        &picture(*root, "ViewSupportDisabledRoot", {0, 0}, size, kLocked)->Owner();
    support->supportButton = hitButton(*root, "SupportButton", size);
    return support;
}

UIPuzzleSetupDeck* buildPage(engine::SceneObject& parent) {
    auto* background = Parts::Panel(parent, "UIPuzzleSetupDeck", {0, 0}, kPageSize, kSlot);
    background->SetRaycastTarget(false);
    auto& root = background->Owner();
    auto* page = root.AddComponent<UIPuzzleSetupDeck>();
    page->charaColorImageList.push_back(background);
    page->charaCard = buildCharaCard(root);
    page->sceneCard1 = buildSceneCard(root, "SceneCard1", {40, 110});
    page->sceneCard2 = buildSceneCard(root, "SceneCard2", {170, 110});
    page->propItem1 = buildProp(root, "PropItem1", {10, -50});
    page->propItem2 = buildProp(root, "PropItem2", {105, -50});
    page->propItem3 = buildProp(root, "PropItem3", {200, -50});
    auto* scorePlate = picture(root, "ScorePlate", {105, -160}, {270, 56});
    page->charaColorImageList.push_back(scorePlate);
    page->scoreText = Parts::Text(scorePlate->Owner(), "ScoreText", {0, 0}, {250, 48}, 30);
    page->supportSettings = buildSupport(root);
    // Over the chara card: this card cannot play the character stage.
    auto* refused =
        picture(page->charaCard->Owner(), "DisabledCharaCardIcon", {60, 95}, {56, 56}, kRefused);
    Parts::Text(refused->Owner(), "Mark", {0, 0}, {56, 56}, 36)->SetText("×");
    refused->Owner().SetActive(false);
    page->disabledCharaCardIcon = &refused->Owner();
    return page;
}

}  // namespace

engine::SceneObject* PuzzleSetupDeckListRoot(engine::SceneObject& parent, engine::Vec2 position) {
    return Parts::Child(parent, "PuzzleSetupDeckList", position, {640, 540});
}

void BuildPuzzleSetupDeckListParts(UIPuzzleSetupDeckList& deckList) {
    engine::SceneObject* root = &deckList.Owner();
    UIPuzzleSetupDeckList* list = &deckList;
    list->deckNameText = Parts::Text(*root, "DeckNameText", {0, 245}, {440, 44}, 28);
    // A deck's name is the player's own text.
    list->deckNameText->SetRichText(false);

    auto* view = Parts::Panel(*root, "DeckScroll", {0, -20}, kPageSize, kClear);
    view->Owner().AddComponent<engine::RectMask>();
    auto* content = Parts::Child(view->Owner(), "Content", {0, 0}, kPageSize);
    auto* pager = view->Owner().AddComponent<UIPageScrollRect>();
    pager->SetContent(&engine::RectTransform::Of(*content));
    pager->SetVertical(false);
    pager->SetInertia(false);
    pager->SetMovementType(engine::ScrollRect::Movement::Unrestricted);
    list->deckScroll = pager;
    list->scrollItem = buildPage(*content);

    list->prevDeckButton =
        Parts::Button(*root, "PrevDeckButton", {-290, -20}, {52, 120}, kArrow, "<");
    list->nextDeckButton =
        Parts::Button(*root, "NextDeckButton", {290, -20}, {52, 120}, kArrow, ">");
    auto* freeSupport = Parts::Child(*root, "FreeSupportRoot", {-150, -250}, {220, 36});
    list->freeSupportRoot = freeSupport;
    list->freeSupportCountText =
        Parts::Text(*freeSupport, "FreeSupportCountText", {0, 0}, {220, 36}, 20);
}

UIPuzzleSetupDeckList* BuildPuzzleSetupDeckList(engine::SceneObject& parent,
                                                engine::Vec2 position) {
    auto* list = PuzzleSetupDeckListRoot(parent, position)->AddComponent<UIPuzzleSetupDeckList>();
    BuildPuzzleSetupDeckListParts(*list);
    return list;
}

}  // namespace Zavel::Scenes::PuzzleSetup::UIComponents
