/*
 * Builds the parts the result views share: the canvas root, the score and the footer. A view makes
 * its root with BuildResultCanvas and passes an object to the other two, which hang their widget
 * under it and return the component with its fields wired. Positions are laid out for a 640 by
 * 1136 screen, counted from its centre.
 */
#include "Scenes/Common/PuzzleResult/ResultWidgetsTemplate.h"

#include "Common/UIComponents/DigitSprites/DigitSprites.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UINumberTexture/UINumberTexture.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Common::PuzzleResult {
namespace {

namespace Parts = Dialog::TemplateParts;
using Zavel::Common::UIComponents::DigitSprites;
using Zavel::Common::UIComponents::UINumberTexture;

constexpr engine::Color kFooterBand{1, 1, 1, 0.85f};

}  // namespace

engine::SceneObject* BuildResultCanvas(engine::SceneObject& parent, const char* name) {
    auto* root = engine::SceneObject::Create(name, &parent);
    engine::RectTransform::Of(*root);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
    // The tap blocker's canvas has a sorting layer of its own, so this order ranks the view among
    // canvases of the \"Default\" layer and not against the blocker.
    canvas->SetSortingLayerName("Default");
    canvas->SetSortingOrder(1);
    root->AddComponent<engine::CanvasScaler>()->SetReferenceResolution({640, 1136});
    root->AddComponent<engine::GraphicRaycaster>();
    return root;
}

UIComponents::UIScore* BuildResultScore(engine::SceneObject& root) {
    auto* object = Parts::Child(root, "Score", {0, -35}, {480, 72});
    // The number comes as an object of its own, so it is named, hung under the score's root and
    // sized to fill it. With centred alignment the digits stay in the middle as their count
    // changes.
    auto* number = UINumberTexture::Create(DigitSprites::Standard());
    number->Owner().SetName("ScoreNumber");
    number->Owner().SetParent(object, false);
    number->SetAlignment(engine::Alignment::MiddleCenter);
    engine::RectTransform::Of(number->Owner()).SetSizeDelta({480, 72});
    auto* score = object->AddComponent<UIComponents::UIScore>();
    score->scoreTexture = number;
    return score;
}

UIComponents::UIFooter* BuildResultFooter(engine::SceneObject& root) {
    // The screen's bottom edge is at -568, so a band 100 high centred at -518 covers -568 to -468
    // and sits flush with it, over the full width.
    auto& band = Parts::Panel(root, "Footer", {0, -518}, {640, 100}, kFooterBand)->Owner();
    band.AddComponent<engine::CanvasGroup>();
    auto* footer = band.AddComponent<UIComponents::UIFooter>();
    // Next spans -120 to 120 and overlaps both OK (30 to 250) and Retry (-250 to -30), so it is an
    // alternative to that pair and not a third button beside them.
    footer->nextButton =
        Parts::Button(band, "NextButton", {0, 0}, {240, 80}, Parts::OkColor, "次へ");
    footer->okButton = Parts::Button(band, "OkButton", {140, 0}, {220, 80}, Parts::OkColor, "OK");
    footer->retryButton =
        Parts::Button(band, "RetryButton", {-140, 0}, {220, 80}, Parts::CancelColor, "リトライ");
    return footer;
}

}  // namespace Zavel::Scenes::Common::PuzzleResult
