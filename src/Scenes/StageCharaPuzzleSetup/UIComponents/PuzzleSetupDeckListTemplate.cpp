/*
 * Builds the deck carousel and the single page it scrolls, reusing the shared carousel parts and
 * page slots. BuildPuzzleSetupDeckList puts this stage's list component on the shared root, has
 * buildPage make the page, and adds the refusal message. buildPage in turn adds the card block,
 * the common slots and the click surfaces, filling the page's fields that UIPuzzleSetupDeck later
 * reads in Init and UpdateViewDeck.
 */
#include "Scenes/StageCharaPuzzleSetup/UIComponents/PuzzleSetupDeckListTemplate.h"

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Common/PuzzleSetup/PuzzleSetupDeckPageTemplate.h"
#include "Scenes/Common/PuzzleSetup/UISceneCard.h"
#include "Scenes/PuzzleSetup/UIComponents/PuzzleSetupDeckListTemplate.h"
#include "Scenes/StageCharaPuzzleSetup/UIComponents/UIPuzzleSetupDeck.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::StageCharaPuzzleSetup::UIComponents {
namespace {

namespace Parts = Zavel::Scenes::Common::Dialog::TemplateParts;
namespace Slots = Zavel::Scenes::Common::PuzzleSetup;
namespace Look = Zavel::Scenes::Common::PuzzleSetup::DeckPageLook;
using Zavel::Common::UIComponents::UIButton;

// The card's block on the left, as the stage map's page has it, with the deck's block in its
// lower corner instead of a mascot figure.
void buildCardBlock(UIPuzzleSetupDeck& page) {
    constexpr engine::Vec2 size{180, 250};
    // The plate is the card's click surface; at 180x250 it leaves a margin of 8 on each side of
    // the 164x234 picture.
    auto* plate = Parts::Panel(page.Owner(), "CharaCard", {-150, 60}, size, Look::Clear);
    auto& root = plate->Owner();
    auto* button = root.AddComponent<UIButton>();
    button->SetTargetGraphic(plate);
    // No transition, so pressing or disabling the button does not tint the plate.
    button->SetTransition(engine::Selectable::Transition::None);
    page.transitionDeckSceneCharaCardViewButton = button;
    page.charaCardImage =
        Slots::DeckPagePicture(root, "CharaCardImage", {0, 0}, {164, 234}, Look::Slot);
    // Created after the card picture, which it overlaps: it spans x 20 to 84 and y -120 to -56,
    // while the picture ends at x 82 and y -117.
    page.blockImage = Slots::DeckPagePicture(root, "BlockImage", {52, -88}, {64, 64});
    page.areaBonusImage =
        Slots::DeckPagePicture(root, "AreaBonusImage", {-66, 101}, {40, 40}, Look::Bonus);
    // Kept on the page so that UpdateViewDeck can switch it for each deck.
    page.disabledCharaCardIcon = Slots::DeckPageRefusedMark(root, {60, 95});
}

UIPuzzleSetupDeck* buildPage(engine::SceneObject& parent) {
    auto* background = Slots::DeckPageBackground(parent);
    auto* page = background->Owner().AddComponent<UIPuzzleSetupDeck>();
    page->bgColorImage = background;
    buildCardBlock(*page);
    // Must come before the button list below, which reads sceneCard1 and sceneCard2 from the page.
    Slots::BuildPuzzleSetupDeckPageSlots(*page);
    // The scene cards' own surfaces, which their locks disable; one surface over the three props.
    page->transitionDeckSceneSceneCardViewButtonList = {
        page->sceneCard1->transitionDeckSceneButton, page->sceneCard2->transitionDeckSceneButton};
    auto* props = Parts::Child(background->Owner(), "PropArea", {105, -50}, {280, 90});
    // Same size as its area, so the whole strip of props reacts as one button.
    page->transitionDeckScenePropViewButton =
        Slots::DeckPageHitButton(*props, "TransitionDeckScenePropViewButton", {280, 90});
    return page;
}

}  // namespace

UIPuzzleSetupDeckList* BuildPuzzleSetupDeckList(engine::SceneObject& parent,
                                                engine::Vec2 position) {
    namespace Shared = Zavel::Scenes::PuzzleSetup::UIComponents;
    auto* list =
        Shared::PuzzleSetupDeckListRoot(parent, position)->AddComponent<UIPuzzleSetupDeckList>();
    // The page must carry UIPuzzleSetupDeck, as buildPage ensures: the list's initPage throws on
    // any other page type.
    list->scrollItem = buildPage(Shared::BuildPuzzleSetupDeckListParts(*list));
    // Under the deck's name; a canvas group of its own, which the popup's notice clips fade.
    auto* message = Slots::DeckPagePicture(list->Owner(), "DisabledCharaCardMessage", {0, 214},
                                           {420, 30}, Look::Refused);
    message->Owner().AddComponent<engine::CanvasGroup>();
    Parts::Text(message->Owner(), "Text", {0, 0}, {410, 28}, 20)
        ->SetText("このキャラカードでは挑戦できません");
    // Hidden until the list's Init has decks and can judge the selected card.
    message->Owner().SetActive(false);
    // The object is stored rather than its image, so switching it hides the plate and the text
    // together.
    list->disabledCharaCardMessage = &message->Owner();
    return list;
}

}  // namespace Zavel::Scenes::StageCharaPuzzleSetup::UIComponents
