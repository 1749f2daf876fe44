#include "Scenes/Introduction/IntroductionPopupTemplates.h"

#include <string>

#include "Common/Scene/ClipFile.h"
#include "Common/UIComponents/DigitSprites/DigitSprites.h"
#include "Common/UIComponents/UINumberTexture/UINumberTexture.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Introduction/IntroductionPuzzleResultPopup.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Introduction {
namespace {

namespace Parts = Scenes::Common::Dialog::TemplateParts;
using Zavel::Common::UIComponents::DigitSprites;
using Zavel::Common::UIComponents::UINumberTexture;

const Zavel::Common::Scene::ClipFile& clips() {
    static const Zavel::Common::Scene::ClipFile file("animation/introduction.anim");
    return file;
}

engine::SceneObject* buildResult(engine::SceneObject& parent) {
    auto& root =
        Parts::Panel(parent, "IntroPuzzleResult", {0, 0}, {600, 760}, Parts::FrameColor)->Owner();
    auto* popup = root.AddComponent<IntroductionPuzzleResultPopup>();
    popup->areaNameText = Parts::Text(root, "AreaNameText", {0, 310}, {540, 48}, 30);
    auto* number = UINumberTexture::Create(DigitSprites::Standard());
    number->Owner().SetName("ScoreNumber");
    number->Owner().SetParent(&root, false);
    number->SetAlignment(engine::Alignment::MiddleCenter);
    auto& numberRect = engine::RectTransform::Of(number->Owner());
    numberRect.SetSizeDelta({480, 72});
    numberRect.SetAnchoredPosition({0, 190});
    popup->score = root.AddComponent<Scenes::Common::PuzzleResult::UIComponents::UIScore>();
    popup->score->scoreTexture = number;
    popup->tutorialText = Parts::Text(root, "TutorialText", {0, 20}, {520, 200}, 22);
    popup->retryButton =
        Parts::Button(root, "RetryButton", {-140, -300}, {220, 80}, Parts::CancelColor, "リトライ");
    popup->okButton = Parts::Button(root, "OkButton", {140, -300}, {220, 80}, Parts::OkColor, "OK");
    // Last, so that it lies over the buttons while the score counts.
    auto& skip = Parts::Panel(root, "SkipArea", {0, 0}, {600, 760}, {0, 0, 0, 0})->Owner();
    popup->skipArea = skip.AddComponent<Zavel::Common::UIComponents::UITouchArea>();
    skip.SetActive(false);
    auto* player = root.AddComponent<Zavel::Common::Animation::AnimationPlayer>();
    player->SetAutoPlay(false);
    player->AddClip("Default", clips().Get("IntroPuzzleResultDefault"));
    popup->resultPlayer = player;
    return &root;
}

}  // namespace

void RegisterIntroductionPopupTemplates(engine::TemplateRegistry& templates) {
    templates.Register(std::string(IntroductionPuzzleResultPopup::TemplatePath), buildResult);
}

}  // namespace Zavel::Scenes::Introduction
