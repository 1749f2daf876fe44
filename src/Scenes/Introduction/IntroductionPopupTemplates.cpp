/*
 * Builds in code the object trees that the introduction's popups and background are instantiated
 * from, and registers each builder under the path its component declares. A builder makes the
 * root, adds the component, then creates the child views and stores them in the component's
 * fields, so the component never has to look a view up by name. Those references point into the
 * template's own tree, which is why the components remap them when the template is cloned. The
 * order in which siblings are made matters: a later one lies over the earlier ones and gets their
 * taps.
 */
#include "Scenes/Introduction/IntroductionPopupTemplates.h"

#include <string>

#include "Common/Scene/ClipFile.h"
#include "Common/UIComponents/DigitSprites/DigitSprites.h"
#include "Common/UIComponents/UINumberTexture/UINumberTexture.h"
#include "Scenes/Common/CharaCard/UICharaCardFubo.h"
#include "Scenes/Common/CharaCard/UICharaCardLarge.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Introduction/IntroductionBackground.h"
#include "Scenes/Introduction/IntroductionCharaCardEffectPopup.h"
#include "Scenes/Introduction/IntroductionPuzzleResultPopup.h"
#include "Scenes/Introduction/IntroductionPuzzleSetupPopup.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Introduction {
namespace {

namespace Parts = Scenes::Common::Dialog::TemplateParts;
using Zavel::Common::UIComponents::DigitSprites;
using Zavel::Common::UIComponents::UINumberTexture;

// Constructed on the first call, when a builder first needs a clip, rather than during static
// initialization. Later calls share the same object, so the clips of all builders come from one
// ClipFile.
const Zavel::Common::Scene::ClipFile& clips() {
    static const Zavel::Common::Scene::ClipFile file("animation/introduction.anim");
    return file;
}

engine::SceneObject* buildResult(engine::SceneObject& parent) {
    auto& root =
        Parts::Panel(parent, "IntroPuzzleResult", {0, 0}, {600, 760}, Parts::FrameColor)->Owner();
    // Added before the child views, so that each view can be stored in its field as soon as it is
    // made.
    auto* popup = root.AddComponent<IntroductionPuzzleResultPopup>();
    popup->areaNameText = Parts::Text(root, "AreaNameText", {0, 310}, {540, 48}, 30);
    // The number view comes from its own factory instead of Parts, so its name, parent, alignment,
    // size and position have to be set by hand here.
    auto* number = UINumberTexture::Create(DigitSprites::Standard());
    number->Owner().SetName("ScoreNumber");
    number->Owner().SetParent(&root, false);
    number->SetAlignment(engine::Alignment::MiddleCenter);
    auto& numberRect = engine::RectTransform::Of(number->Owner());
    numberRect.SetSizeDelta({480, 72});
    numberRect.SetAnchoredPosition({0, 190});
    // UIScore sits on the root and draws through the number view made above. Both links must be in
    // place in the template, because the popup calls Init on the score as soon as it is created.
    popup->score = root.AddComponent<Scenes::Common::PuzzleResult::UIComponents::UIScore>();
    popup->score->scoreTexture = number;
    popup->tutorialText = Parts::Text(root, "TutorialText", {0, 20}, {520, 200}, 22);
    popup->retryButton =
        Parts::Button(root, "RetryButton", {-140, -300}, {220, 80}, Parts::CancelColor, "リトライ");
    popup->okButton = Parts::Button(root, "OkButton", {140, -300}, {220, 80}, Parts::OkColor, "OK");
    // Last, so that it lies over the buttons while the score counts.
    auto& skip = Parts::Panel(root, "SkipArea", {0, 0}, {600, 760}, {0, 0, 0, 0})->Owner();
    popup->skipArea = skip.AddComponent<Zavel::Common::UIComponents::UITouchArea>();
    // Inactive until the popup's waitForReady turns it on for the length of the count. Its 600 by
    // 760 equals the whole panel, so if it stayed active it would keep taps from Retry and OK.
    skip.SetActive(false);
    auto* player = root.AddComponent<Zavel::Common::Animation::AnimationPlayer>();
    // The clip must not start with the popup: waitForReady plays it by the name "Default" after
    // the score has finished counting. The name given to AddClip has to match that call.
    player->SetAutoPlay(false);
    player->AddClip("Default", clips().Get("IntroPuzzleResultDefault"));
    popup->resultPlayer = player;
    return &root;
}

// A picture that lets taps through.
engine::Image* picture(engine::SceneObject& parent, const char* name, engine::Vec2 position,
                       engine::Vec2 size) {
    engine::Image* image = Parts::Panel(parent, name, position, size, engine::Color::White());
    image->SetRaycastTarget(false);
    return image;
}

// Unlike the result and setup popups, this one has no frame panel: the root is a bare 640 by 1136
// object.
engine::SceneObject* buildCharaCard(engine::SceneObject& parent) {
    auto* root = Parts::Child(parent, "IntroCharaCard", {0, 0}, {640, 1136});
    auto* popup = root->AddComponent<IntroductionCharaCardEffectPopup>();
    // The card and the fubo are given only as template paths. CardArea and FuboArea are left empty
    // here, tilted by six degrees in opposite directions.
    popup->cardTemplate = Scenes::Common::CharaCard::UICharaCardLarge::TemplatePath;
    popup->fuboTemplate = Scenes::Common::CharaCard::UICharaCardFubo::TemplatePath;
    auto* cardArea = Parts::Child(*root, "CardArea", {-20, 90}, {360, 504});
    cardArea->GetTransform().SetLocalEulerAngles({0, 0, -6});
    popup->cardArea = cardArea;
    auto* fuboArea = Parts::Child(*root, "FuboArea", {170, -220}, {128, 128});
    fuboArea->GetTransform().SetLocalEulerAngles({0, 0, 6});
    popup->fuboArea = fuboArea;
    auto* tap = Parts::Text(*root, "TapObject", {0, -420}, {520, 48}, 30);
    tap->SetColor(engine::Color::White());
    tap->SetText("タップしてください");
    popup->tapObject = &tap->Owner();
    // Last, over everything: the whole screen closes the popup once it is open.
    auto& area = Parts::Panel(*root, "TapArea", {0, 0}, {640, 1136}, {0, 0, 0, 0})->Owner();
    popup->tapArea = area.AddComponent<Zavel::Common::UIComponents::UITouchArea>();
    auto* player = root->AddComponent<Zavel::Common::Animation::AnimationPlayer>();
    player->SetAutoPlay(false);
    player->AddClip("Default", clips().Get("IntroCharaCardDefault"));
    popup->effectPlayer = player;
    return root;
}

engine::SceneObject* buildSetUp(engine::SceneObject& parent) {
    auto& root =
        Parts::Panel(parent, "IntroPuzzleSetUp", {0, 0}, {600, 820}, Parts::FrameColor)->Owner();
    auto* popup = root.AddComponent<IntroductionPuzzleSetupPopup>();
    popup->areaNameText = Parts::Text(root, "AreaNameText", {0, 350}, {540, 48}, 32);
    popup->clearConditionText = Parts::Text(root, "ClearConditionText", {0, 280}, {540, 40}, 26);
    popup->deckNameText = Parts::Text(root, "DeckNameText", {0, 200}, {540, 40}, 26);
    // The card and its frame share one position and size, and the frame is made second so that it
    // lies over the card. Move or resize both together, or the frame no longer fits the picture.
    popup->charaCardImage = picture(root, "CharaCardImage", {-110, -10}, {180, 252});
    popup->charaCardFrameImage = picture(root, "CharaCardFrameImage", {-110, -10}, {180, 252});
    popup->fuboImage = picture(root, "FuboImage", {140, 20}, {128, 128});
    popup->fuboScoreText = Parts::Text(root, "FuboScoreText", {140, -90}, {200, 40}, 26);
    // Nothing here limits when the button can be tapped; the popup switches it off while filling
    // itself in and on again after its delay.
    popup->gameStartButton =
        Parts::Button(root, "GameStartButton", {0, -320}, {300, 96}, Parts::OkColor, "スタート");
    return &root;
}

engine::SceneObject* buildBackground(engine::SceneObject& parent) {
    auto& root =
        Parts::Panel(parent, "IntroBackground", {0, 0}, {640, 1136}, {0.78f, 0.9f, 0.8f, 1})
            ->Owner();
    // The background fills the screen area but only decorates it, so it must not take taps. The
    // same goes for the white panel below: a panel takes taps even when it is invisible, as
    // SkipArea and TapArea rely on.
    root.GetComponent<engine::Image>()->SetRaycastTarget(false);
    auto* background = root.AddComponent<IntroductionBackground>();
    auto* veil = Parts::Panel(root, "WhitePanel", {0, 0}, {640, 1136}, engine::Color::White());
    veil->SetRaycastTarget(false);
    // The CanvasGroup gives the background component one handle on the opacity of the whole white
    // panel, which covers the root completely.
    background->whitePanel = veil->Owner().AddComponent<engine::CanvasGroup>();
    auto* player = root.AddComponent<Zavel::Common::Animation::AnimationPlayer>();
    player->SetAutoPlay(false);
    // Neither clip starts by itself. The names are the keys by which the background's player finds
    // them, so renaming one here means renaming it where it is played.
    player->AddClip("BackgroundIn", clips().Get("BackgroundIn"));
    player->AddClip("BackgroundAreamapIn", clips().Get("BackgroundAreamapIn"));
    background->animationPlayer = player;
    return &root;
}

}  // namespace

// Has to run before the first Create of these popups, since they instantiate by the same
// TemplatePath constants. Using the constants on both sides keeps the registered path and the
// requested path from drifting apart.
void RegisterIntroductionPopupTemplates(engine::TemplateRegistry& templates) {
    templates.Register(std::string(IntroductionPuzzleResultPopup::TemplatePath), buildResult);
    templates.Register(std::string(IntroductionCharaCardEffectPopup::TemplatePath), buildCharaCard);
    templates.Register(std::string(IntroductionPuzzleSetupPopup::TemplatePath), buildSetUp);
    templates.Register(std::string(IntroductionBackground::TemplatePath), buildBackground);
}

}  // namespace Zavel::Scenes::Introduction
