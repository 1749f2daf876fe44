/*
 * Builds the popup's object tree in code and registers the builder for its asset path.
 * BuildOtherProfile makes the parts from back to front and stores each one the popup must reach
 * later in a field of the UIOtherProfilePopup on the root; two helpers make the support card area
 * and the relation button. Only the layout, placeholder colours and the return button's label are
 * fixed here, while the player's own texts, sprites and colours come from the popup's setup.
 */
#include "Scenes/OtherProfile/OtherProfileTemplate.h"

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIFlowingObject/UIFlowingObject.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Common/Profile/SupportCardViewParts.h"
#include "Scenes/Common/Profile/UISupportCardView.h"
#include "Scenes/Friend/ProfileTitle.h"
#include "Scenes/OtherProfile/UIOtherProfilePopup.h"
#include "Scenes/OtherProfile/UIRelationButton.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::OtherProfile {
namespace {

namespace Parts = Zavel::Scenes::Common::Dialog::TemplateParts;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;

// This project's placeholder look; the player's colour replaces kCharaColour.
constexpr engine::Color kPlate{1.0f, 0.98f, 0.92f, 1};
constexpr engine::Color kCharaColour{0.8f, 0.8f, 0.8f, 1};
constexpr engine::Color kCard{1.0f, 1.0f, 1.0f, 1};
constexpr engine::Color kShadow{0.2f, 0.2f, 0.25f, 0.6f};
constexpr engine::Color kSupportPlate{0.93f, 0.88f, 0.78f, 1};
// The three faces of the relation button, one for each friend status: kApply for no relation,
// kWithdraw while an application is out, kRelease for a friend.
constexpr engine::Color kApply{0.24f, 0.7f, 0.44f, 1};
constexpr engine::Color kWithdraw{0.9f, 0.55f, 0.2f, 1};
constexpr engine::Color kRelease{0.82f, 0.3f, 0.3f, 1};
constexpr engine::Color kBack{0.2f, 0.36f, 0.55f, 1};

// Lets touches pass through a decorative image. It hands the same image back, so it can wrap a
// Panel call inside an assignment.
engine::Image* NoTouch(engine::Image* image) {
    image->SetRaycastTarget(false);
    return image;
}

Zavel::Scenes::Common::Profile::UISupportCardView* BuildSupport(engine::SceneObject& parent) {
    auto& plate =
        NoTouch(Parts::Panel(parent, "UISupportSetting", {0, -250}, {600, 250}, kSupportPlate))
            ->Owner();
    return Zavel::Scenes::Common::Profile::BuildSupportCardView(plate);
}

// The component sits on the button's own object, next to the Image whose sprite it swaps. The
// label stays empty because only the sprite shows which action a tap offers.
UIRelationButton* BuildRelationButton(engine::SceneObject& parent) {
    auto* button = Parts::Button(parent, "RelationButton", {150, -450}, {280, 80}, kApply, "");
    auto* relation = button->Owner().AddComponent<UIRelationButton>();
    relation->friendRequestSprite = Parts::PlainSprite(kApply);
    relation->friendRequestCancelSprite = Parts::PlainSprite(kWithdraw);
    relation->friendReleaseSprite = Parts::PlainSprite(kRelease);
    relation->relationshipChangeButton = button;
    relation->relationshipChangeButtonSprite = button->Owner().GetComponent<engine::Image>();
    // The face is the sprite, untinted.
    relation->relationshipChangeButtonSprite->SetColor(engine::Color::White());
    return relation;
}

engine::SceneObject* BuildOtherProfile(engine::SceneObject& parent) {
    // A screen-sized root, so that the header it brings along sits at the screen's top.
    auto& root = *Parts::Child(parent, "ProfileOther", {0, 0}, {640, 1136});
    auto* popup = root.AddComponent<UIOtherProfilePopup>();
    // Unlike the plate, the background keeps its raycast target, so a touch that misses the
    // controls stops here. kCard is only its first colour: setup recolours every image in
    // bgColorImageList.
    popup->bgColorImageList.emplace_back(Parts::Panel(root, "Bg", {0, 0}, {640, 1136}, kCard));
    auto& plate = NoTouch(Parts::Panel(root, "Plate", {0, 40}, {620, 860}, kPlate))->Owner();
    popup->titleText = Parts::Text(plate, "TitleText", {0, 390}, {580, 44}, 30);

    // The card on the player's colour, which shows round it.
    popup->charaColorBg =
        NoTouch(Parts::Panel(plate, "CharaColorBg", {-150, 170}, {280, 380}, kCharaColour));
    // Both images share the centre (-150, 170), so the sizes alone give the border: (280 - 200) /
    // 2 = 40 at each side and (380 - 290) / 2 = 45 above and below.
    popup->charaCardImage =
        NoTouch(Parts::Panel(plate, "CharaCardImage", {-150, 170}, {200, 290}, kCard));

    popup->playerIcon = NoTouch(Parts::Panel(plate, "PlayerIcon", {60, 320}, {80, 80}, kCard));
    popup->userNameText = Parts::Text(plate, "UserNameText", {200, 335}, {190, 34}, 24);
    // The nickname is text the player chose, so any markup in it has to show as plain characters
    // and not restyle the label.
    popup->userNameText->SetRichText(false);
    popup->userLvText = Parts::Text(plate, "UserLvText", {200, 300}, {190, 30}, 20);

    auto* title = Parts::Child(plate, "ProfileTitle", {150, 245}, {290, 34});
    // The mask has the size of the title's box and cuts off whatever part of a long title runs
    // past it. The flowing object moves only the text's transform, so the mask and the touch plate
    // stay in place.
    title->AddComponent<engine::RectMask>();
    auto* titleText = Parts::Text(*title, "ProfileTitleText", {0, 0}, {290, 34}, 22);
    auto* flowing = title->AddComponent<Zavel::Common::UIComponents::UIFlowingObject>();
    flowing->target = &engine::RectTransform::Of(titleText->Owner());
    // The title's own plate takes the touch that starts its ticker.
    Parts::Panel(*title, "TouchArea", {0, 0}, {290, 34}, {1, 1, 1, 0});
    popup->profileTitle = title->AddComponent<Zavel::Scenes::Friend::ProfileTitle>();
    popup->profileTitle->profileTitleText = titleText;
    popup->profileTitle->flowingObject = flowing;

    popup->stageProgressTitleText =
        Parts::Text(plate, "StageProgressTitleText", {150, 190}, {290, 30}, 20);
    popup->stageProgressStageNameText =
        Parts::Text(plate, "StageProgressStageNameText", {150, 160}, {290, 30}, 20);
    popup->lastPlayTimeTitleText =
        Parts::Text(plate, "LastPlayTimeTitleText", {150, 115}, {290, 30}, 20);
    popup->lastPlayTimeText = Parts::Text(plate, "LastPlayTimeText", {150, 85}, {290, 30}, 20);
    // The shadow sits 3 to the right of and 3 below the coloured score, (153, 22) against (150,
    // 25), at the same size and font size. It is made first so that it lies underneath; move the
    // two together.
    popup->shadowHighScoreText =
        Parts::Text(plate, "ShadowHighScoreText", {153, 22}, {290, 44}, 32);
    popup->shadowHighScoreText->SetColor(kShadow);
    popup->colorHighScoreText = Parts::Text(plate, "ColorHighScoreText", {150, 25}, {290, 44}, 32);
    popup->highScoreText = Parts::Text(plate, "HighScoreText", {150, -20}, {290, 30}, 20);

    popup->uiSupportSetting = BuildSupport(plate);
    // With a height of 80 at y -450 the button spans -490 to -410, while the plate ends at -430,
    // so it hangs over the lower edge. The relation button has the same height and y to stay in
    // line.
    popup->returnButton =
        Parts::Button(plate, "ReturnButton", {-180, -450}, {200, 80}, kBack, "もどる");
    popup->uiRelationButton = BuildRelationButton(plate);
    return &root;
}

}  // namespace

// UIOtherProfilePopup::Open asks for this same AssetBundleItem, so both places must change
// together.
void RegisterOtherProfileTemplate(engine::TemplateRegistry& templates) {
    templates.Register(AssetPath(AssetBundleItem::Scenes__OtherProfile__UITemplates__ProfileOther),
                       BuildOtherProfile);
}

}  // namespace Zavel::Scenes::OtherProfile
