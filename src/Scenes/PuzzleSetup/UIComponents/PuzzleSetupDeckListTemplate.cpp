/*
 * Builds the deck carousel in code: object tree, components and the references between them.
 * BuildPuzzleSetupDeckList makes the root, adds the list component, builds the common parts and
 * then puts one page template into the pager's content. The public steps it uses can also be
 * called separately, in that order, by a caller with its own list or page type. The sizes and
 * offsets are fixed numbers relative to the parent.
 */
#include "Scenes/PuzzleSetup/UIComponents/PuzzleSetupDeckListTemplate.h"

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIPageScrollRect/UIPageScrollRect.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Common/PuzzleSetup/PuzzleSetupDeckPageTemplate.h"
#include "Scenes/Common/PuzzleSetup/UICharaCard.h"
#include "Scenes/Common/PuzzleSetup/UIDeckFubo.h"
#include "Scenes/PuzzleSetup/PuzzleSetupClips.h"
#include "Scenes/PuzzleSetup/UIComponents/UIPuzzleSetupDeck.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::PuzzleSetup::UIComponents {
namespace {

namespace Parts = Zavel::Scenes::Common::Dialog::TemplateParts;
namespace Slots = Zavel::Scenes::Common::PuzzleSetup;
namespace Look = Zavel::Scenes::Common::PuzzleSetup::DeckPageLook;
using Zavel::Common::Animation::AnimationPlayer;
using Zavel::Common::UIComponents::UIButton;
using Zavel::Common::UIComponents::UIPageScrollRect;
using Zavel::Scenes::Common::PuzzleSetup::DeckPagePicture;

constexpr engine::Color kArrow{0.95f, 0.55f, 0.16f, 1};

// Makes the block picture with a player for its entry and wait clips. The clips are registered
// under the names UIDeckFubo declares, so code that plays them by those constants finds them.
Slots::UIDeckFubo* buildFubo(engine::SceneObject& card) {
    auto* root = Parts::Child(card, "DeckFubo", {0, -108}, {96, 96});
    auto* fubo = root->AddComponent<Slots::UIDeckFubo>();
    fubo->blockImage = DeckPagePicture(*root, "Block", {0, 0}, {88, 88});
    auto* animation = root->AddComponent<AnimationPlayer>();
    // Neither clip starts by itself; both wait for a call.
    animation->SetAutoPlay(false);
    animation->AddClip(Slots::UIDeckFubo::EntryClip, PuzzleSetupClip("DeckFuboEntry"));
    animation->AddClip(Slots::UIDeckFubo::WaitClip, PuzzleSetupClip("DeckFuboWait"));
    fubo->animationPlayer = animation;
    return fubo;
}

// The plate is both the card's root and the surface that takes the tap, so the button covers the
// full 180 by 250 and not just the picture inside.
Slots::UICharaCard* buildCharaCard(engine::SceneObject& page) {
    constexpr engine::Vec2 size{180, 250};
    auto* plate = Parts::Panel(page, "UICharaCard", {-150, 60}, size, Look::Clear);
    auto& root = plate->Owner();
    auto* card = root.AddComponent<Slots::UICharaCard>();
    auto* button = root.AddComponent<UIButton>();
    button->SetTargetGraphic(plate);
    // The plate is a clear panel, so the button applies no transition to it.
    button->SetTransition(engine::Selectable::Transition::None);
    // The picture is 16 units smaller than the card both ways, which leaves a border of 8 for the
    // frame image on each side.
    card->charaCardImage = DeckPagePicture(root, "CharaCardImage", {0, 0}, {164, 234}, Look::Slot);
    card->charaCardFrameImage =
        DeckPagePicture(root, "CharaCardFrameImage", {0, 0}, size, Look::Clear);
    // The badge sits just inside a corner: 66 + 20 = 86 of the half width 90, and 101 + 20 = 121
    // of the half height 125.
    card->areaBonusImage =
        DeckPagePicture(root, "AreaBonusImage", {-66, 101}, {40, 40}, Look::Bonus);
    card->fubo = buildFubo(root);
    return card;
}

// Makes one page on the background's object, with the chara card and the remaining slots attached
// to it.
UIPuzzleSetupDeck* buildPage(engine::SceneObject& parent) {
    auto* background = Slots::DeckPageBackground(parent);
    auto* page = background->Owner().AddComponent<UIPuzzleSetupDeck>();
    // The list receives the background first and the image returned by the slot builder second.
    page->charaColorImageList.push_back(background);
    page->charaCard = buildCharaCard(background->Owner());
    page->charaColorImageList.push_back(Slots::BuildPuzzleSetupDeckPageSlots(*page));
    return page;
}

}  // namespace

// Creates the bare object; the caller adds the list component before the parts can be built on it.
engine::SceneObject* PuzzleSetupDeckListRoot(engine::SceneObject& parent, engine::Vec2 position) {
    return Parts::Child(parent, "PuzzleSetupDeckList", position, {640, 540});
}

// Expects the component to sit on its final object already, since the parts become children of the
// component's owner. It sets every reference made here and leaves scrollItem to the caller.
engine::SceneObject& BuildPuzzleSetupDeckListParts(UIPuzzleSetupDeckList& deckList) {
    engine::SceneObject* root = &deckList.Owner();
    UIPuzzleSetupDeckList* list = &deckList;
    list->deckNameText = Parts::Text(*root, "DeckNameText", {0, 245}, {440, 44}, 28);
    // A deck's name is the player's own text.
    list->deckNameText->SetRichText(false);

    auto* view = Parts::Panel(*root, "DeckScroll", {0, -20}, Look::PageSize, Look::Clear);
    // The mask cuts off the pages beside the current one, as the viewport is one page in size.
    view->Owner().AddComponent<engine::RectMask>();
    auto* content = Parts::Child(view->Owner(), "Content", {0, 0}, Look::PageSize);
    auto* pager = view->Owner().AddComponent<UIPageScrollRect>();
    pager->SetContent(&engine::RectTransform::Of(*content));
    // Pages move sideways only, and with inertia off the content does not glide on after a drag.
    pager->SetVertical(false);
    pager->SetInertia(false);
    // The content is not held back at its ends, so it can be moved past the first and last page.
    pager->SetMovementType(engine::ScrollRect::Movement::Unrestricted);
    list->deckScroll = pager;

    // Each arrow ends at 290 + 26 = 316 of the root's half width 320, clear of the edge.
    list->prevDeckButton =
        Parts::Button(*root, "PrevDeckButton", {-290, -20}, {52, 120}, kArrow, "<");
    list->nextDeckButton =
        Parts::Button(*root, "NextDeckButton", {290, -20}, {52, 120}, kArrow, ">");
    auto* freeSupport = Parts::Child(*root, "FreeSupportRoot", {-150, -250}, {220, 36});
    list->freeSupportRoot = freeSupport;
    list->freeSupportCountText =
        Parts::Text(*freeSupport, "FreeSupportCountText", {0, 0}, {220, 36}, 20);
    return *content;
}

UIPuzzleSetupDeckList* BuildPuzzleSetupDeckList(engine::SceneObject& parent,
                                                engine::Vec2 position) {
    auto* list = PuzzleSetupDeckListRoot(parent, position)->AddComponent<UIPuzzleSetupDeckList>();
    // The inner call runs first and returns the pager's content, in which the page is then built.
    list->scrollItem = buildPage(BuildPuzzleSetupDeckListParts(*list));
    return list;
}

}  // namespace Zavel::Scenes::PuzzleSetup::UIComponents
