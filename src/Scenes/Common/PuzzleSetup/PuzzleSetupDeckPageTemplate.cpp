/*
 * Builds the parts of a deck page in code and stores pointers to them in the page's components.
 * BuildPuzzleSetupDeckPageSlots drives the work, calling one builder for each kind of slot: scene
 * card, prop and support. Each slot has separate roots for its states, which the slot's component
 * receives, and one clear button over its full size. Pictures made through DeckPagePicture ignore
 * raycasts, so a tap on a slot reaches that button. Positions are offsets from the parent's
 * centre.
 */
#include "Scenes/Common/PuzzleSetup/PuzzleSetupDeckPageTemplate.h"

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Common/PuzzleSetup/UIPropItem.h"
#include "Scenes/Common/PuzzleSetup/UIPuzzleSetupDeckPage.h"
#include "Scenes/Common/PuzzleSetup/UISceneCard.h"
#include "Scenes/Common/PuzzleSetup/UISupportSettings.h"

namespace Zavel::Scenes::Common::PuzzleSetup {
namespace {

namespace Parts = Zavel::Scenes::Common::Dialog::TemplateParts;
using namespace DeckPageLook;

constexpr engine::Color kLocked{0.45f, 0.45f, 0.48f, 1};
constexpr engine::Color kBlank{0.7f, 0.68f, 0.64f, 1};

// The locked picture and the open root are siblings of the same size, so one can stand in for the
// other. Both are left active here.
UISceneCard* buildSceneCard(engine::SceneObject& page, const char* name, engine::Vec2 position) {
    constexpr engine::Vec2 size{110, 150};
    auto* root = Parts::Child(page, name, position, size);
    auto* card = root->AddComponent<UISceneCard>();
    card->cardSlotLockRoot =
        &DeckPagePicture(*root, "CardSlotLockRoot", {0, 0}, size, kLocked)->Owner();
    auto* open = Parts::Child(*root, "CardSlotOpenRoot", {0, 0}, size);
    card->cardSlotOpenRoot = open;
    card->cardBlankSprite = Parts::PlainSprite(kBlank);
    card->sceneCardFrameImage = DeckPagePicture(*open, "SceneCardFrameImage", {0, 0}, size);
    // At 98 by 138 inside the 110 by 150 frame, the picture leaves a border of 6 on each side.
    card->sceneCardImage = DeckPagePicture(*open, "SceneCardImage", {0, 0}, {98, 138}, Slot);
    card->challengeBonusIconImage =
        DeckPagePicture(*open, "ChallengeBonusIcon", {40, 60}, {32, 32}, Bonus);
    // The button hangs on the card's root, not under the locked or open part, so switching those
    // parts does not remove it.
    card->transitionDeckSceneButton = DeckPageHitButton(*root, "TransitionDeckSceneButton", size);
    return card;
}

// Follows the scene card's scheme of a locked part, an open part and a button beside them.
UIPropItem* buildProp(engine::SceneObject& page, const char* name, engine::Vec2 position) {
    constexpr engine::Vec2 size{84, 84};
    auto* root = Parts::Child(page, name, position, size);
    auto* prop = root->AddComponent<UIPropItem>();
    auto* lock = DeckPagePicture(*root, "SlotLockRoot", {0, 0}, size, kLocked);
    prop->slotLockRoot = &lock->Owner();
    // A child of the lock picture, so it appears and disappears with it and needs no switching of
    // its own.
    prop->lockIcon = DeckPagePicture(lock->Owner(), "LockIcon", {0, 0}, {36, 44});
    auto* open = Parts::Child(*root, "SlotOpenRoot", {0, 0}, size);
    prop->slotOpenRoot = open;
    prop->blankFrameSprite = Parts::PlainSprite(kBlank);
    prop->frameImage = DeckPagePicture(*open, "FrameImage", {0, 0}, size);
    prop->propItemImage = DeckPagePicture(*open, "PropItemImage", {0, 0}, {68, 68}, Slot);
    prop->transitionDeckSceneButton = DeckPageHitButton(*root, "TransitionDeckSceneButton", size);
    return prop;
}

// Has three state roots of equal size: a support is selected, none is selected, or the slot is
// disabled. The button stays outside all three and so serves each state.
UISupportSettings* buildSupport(engine::SceneObject& page) {
    constexpr engine::Vec2 size{180, 110};
    auto* root = Parts::Child(page, "UISupportSettings", {-150, -160}, size);
    auto* support = root->AddComponent<UISupportSettings>();
    auto* selected = Parts::Child(*root, "ViewSupportSelectedRoot", {0, 0}, size);
    support->viewSupportSelectedRoot = selected;
    support->charaCardImage =
        DeckPagePicture(*selected, "CharaCardImage", {-40, 0}, {72, 100}, Slot);
    // The frame shares the card picture's centre and is 8 larger each way, so it stands out by 4
    // on each side.
    support->charaCardFrameImage =
        DeckPagePicture(*selected, "CharaCardFrameImage", {-40, 0}, {80, 108});
    support->blockImage = DeckPagePicture(*selected, "BlockImage", {46, 0}, {64, 64});
    auto* empty = DeckPagePicture(*root, "ViewSupportNotSelectedRoot", {0, 0}, size, kBlank);
    support->viewSupportNotSelectedRoot = &empty->Owner();
    Parts::Text(empty->Owner(), "Label", {0, 0}, size, 40)->SetText("+");
    support->viewSupportDisabledRoot =
        &DeckPagePicture(*root, "ViewSupportDisabledRoot", {0, 0}, size, kLocked)->Owner();
    support->supportButton = DeckPageHitButton(*root, "SupportButton", size);
    return support;
}

}  // namespace

engine::Image* DeckPagePicture(engine::SceneObject& parent, const char* name, engine::Vec2 position,
                               engine::Vec2 size, engine::Color color) {
    auto* image = Parts::Panel(parent, name, position, size, color);
    image->SetRaycastTarget(false);
    return image;
}

Zavel::Common::UIComponents::UIButton* DeckPageHitButton(engine::SceneObject& parent,
                                                         const char* name, engine::Vec2 size) {
    using Zavel::Common::UIComponents::UIButton;
    // Unlike DeckPagePicture, this leaves the raycast target alone, since the surface has to
    // receive the taps.
    auto* area = Parts::Panel(parent, name, {0, 0}, size, Clear);
    auto* button = area->Owner().AddComponent<UIButton>();
    button->SetTargetGraphic(area);
    button->SetTransition(engine::Selectable::Transition::None);
    // The colours are read into a local block, changed and set back, which keeps the other states'
    // colours as they were.
    engine::ColorBlock colors = button->Colors();
    colors.disabled = Clear;
    button->SetColors(colors);
    return button;
}

engine::Image* DeckPageBackground(engine::SceneObject& parent) {
    return DeckPagePicture(parent, "UIPuzzleSetupDeck", {0, 0}, PageSize, Slot);
}

// The page must already sit on its object, because the slots are added under page.Owner() and the
// page's fields are filled here. The two cards centre on x 105, the middle of 40 and 170, and so
// do the props and the score plate. Cards 110 wide stand 20 apart; props 84 wide with a step of 95
// stand 11 apart.
engine::Image* BuildPuzzleSetupDeckPageSlots(UIPuzzleSetupDeckPage& page) {
    engine::SceneObject& root = page.Owner();
    page.sceneCard1 = buildSceneCard(root, "SceneCard1", {40, 110});
    page.sceneCard2 = buildSceneCard(root, "SceneCard2", {170, 110});
    page.propItem1 = buildProp(root, "PropItem1", {10, -50});
    page.propItem2 = buildProp(root, "PropItem2", {105, -50});
    page.propItem3 = buildProp(root, "PropItem3", {200, -50});
    auto* scorePlate = DeckPagePicture(root, "ScorePlate", {105, -160}, {270, 56});
    page.scoreText = Parts::Text(scorePlate->Owner(), "ScoreText", {0, 0}, {250, 48}, 30);
    page.supportSettings = buildSupport(root);
    return scorePlate;
}

engine::SceneObject* DeckPageRefusedMark(engine::SceneObject& card, engine::Vec2 position) {
    auto* refused = DeckPagePicture(card, "DisabledCharaCardIcon", position, {56, 56}, Refused);
    Parts::Text(refused->Owner(), "Mark", {0, 0}, {56, 56}, 36)->SetText("×");
    // The text is a child of the picture, so switching this one object hides or shows the whole
    // mark.
    refused->Owner().SetActive(false);
    return &refused->Owner();
}

}  // namespace Zavel::Scenes::Common::PuzzleSetup
