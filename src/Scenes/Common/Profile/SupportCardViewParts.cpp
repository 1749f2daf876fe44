/*
 * Lays out the support card's view on a given plate and fills in the view's references. Texts and
 * images become children of the plate, while the view component sits on the plate itself. The
 * contents come later, from the view's Init.
 */
#include "Scenes/Common/Profile/SupportCardViewParts.h"

#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Common/Profile/UISupportCardView.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Common::Profile {

namespace {

namespace Parts = Zavel::Scenes::Common::Dialog::TemplateParts;

// This project's placeholder look.
constexpr engine::Color kCard{1.0f, 1.0f, 1.0f, 1};
constexpr engine::Color kClear{1, 1, 1, 0};

// Keeps the picture from catching touches and passes it back, so the call can wrap a Panel inside
// an assignment.
engine::Image* NoTouch(engine::Image* image) {
    image->SetRaycastTarget(false);
    return image;
}

}  // namespace

UISupportCardView* BuildSupportCardView(engine::SceneObject& plate) {
    auto* view = plate.AddComponent<UISupportCardView>();
    view->titleText = Parts::Text(plate, "TitleText", {-60, 95}, {420, 36}, 24);
    view->charaCardImage =
        NoTouch(Parts::Panel(plate, "CharaCardImage", {-210, -25}, {110, 160}, kCard));
    // Same centre as the picture but 10 larger each way, which leaves a rim of 5 on every side.
    view->charaCardFrameImage =
        NoTouch(Parts::Panel(plate, "CharaCardFrameImage", {-210, -25}, {120, 170}, kClear));
    // Starts just right of the frame: the frame ends at -150, and this one spans -148 to -92.
    view->fuboImage = NoTouch(Parts::Panel(plate, "FuboImage", {-120, -75}, {56, 56}, kCard));
    view->charaCardNameText = Parts::Text(plate, "CharaCardNameText", {90, 45}, {360, 34}, 24);
    view->scoreTitleText = Parts::Text(plate, "ScoreTitleText", {0, -10}, {160, 30}, 22);
    view->scoreText = Parts::Text(plate, "ScoreText", {170, -10}, {180, 30}, 22);
    view->skillRankTitleText = Parts::Text(plate, "SkillRankTitleText", {0, -55}, {160, 30}, 22);
    view->skillRankText = Parts::Text(plate, "SkillRankText", {170, -55}, {180, 30}, 22);
    return view;
}

}  // namespace Zavel::Scenes::Common::Profile
