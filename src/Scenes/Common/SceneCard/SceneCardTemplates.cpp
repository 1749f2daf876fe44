/*
 * Builds the scene-card templates in code and registers each builder under its asset path. A
 * builder lays out the objects, adds the view or popup component and stores the parts in that
 * component's fields; the popup and view classes instantiate the result by path and fill in the
 * data. The detail template holds just the path of the large card, so the two are joined when a
 * popup opens, not here. The reward list carries one finished row, from which the further rows are
 * copied.
 */
#include "Scenes/Common/SceneCard/SceneCardTemplates.h"

#include <string>

#include "Common/Extensions/RectTransformExtensions.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Common/Popup/RewardListTemplateParts.h"
#include "Scenes/Common/SceneCard/SceneCardDetailPopup.h"
#include "Scenes/Common/SceneCard/SceneCardUsePointRewardPopup.h"
#include "Scenes/Common/SceneCard/UISceneCardLarge.h"
#include "Scenes/Common/SceneCard/UISceneCardUsePointRewardElement.h"
#include "Scenes/Common/SceneCard/UIUserSceneCardIcon.h"

namespace Zavel::Scenes::Common::SceneCard {
namespace {

namespace Parts = Dialog::TemplateParts;

// Shared by the large card, its shadow and the detail popup's card area, so a change here keeps
// the three in step.
constexpr engine::Vec2 kCardSize{300, 420};
// A shadow down and to the right of what it sets off.
constexpr engine::Color kSilhouette{0.05f, 0.05f, 0.1f, 0.45f};
// Positive y points up, so -12 moves the shadow down.
constexpr engine::Vec2 kSilhouetteOffset{12, -12};
constexpr engine::Color kGauge{0.3f, 0.7f, 0.95f, 1};
constexpr engine::Color kGaugeBack{0.6f, 0.6f, 0.6f, 1};
constexpr engine::Color kMax{0.95f, 0.8f, 0.2f, 1};
constexpr engine::Color kStar{1.0f, 0.75f, 0.1f, 1};
constexpr engine::Color kBonusButton{0.85f, 0.45f, 0.3f, 1};
constexpr engine::Color kUsePointButton{0.95f, 0.45f, 0.6f, 1};
constexpr engine::Color kDim{0, 0, 0, 0.6f};
// One star for each rarity from 1 to 5, the range that GetFontColor accepts.
constexpr int kStars = 5;

// Used both to register the large card and to tell the detail popup what to instantiate, so the
// two cannot drift apart.
std::string largePath() {
    return Dialog::AssetPath(
        Dialog::AssetBundleItem::
            Scenes__Common__SceneCard__UISceneCardLarge__UITemplates__UISceneCardLarge);
}

// For pictures that are there just to be seen: with the raycast target off, they cannot catch a
// tap meant for a button.
engine::Image* picture(engine::SceneObject& parent, const char* name, engine::Vec2 position,
                       engine::Vec2 size, engine::Color color = engine::Color::White()) {
    engine::Image* image = Parts::Panel(parent, name, position, size, color);
    image->SetRaycastTarget(false);
    return image;
}

engine::SceneObject* buildLarge(engine::SceneObject& parent) {
    auto* root = Parts::Child(parent, "UISceneCardLarge", {0, 0}, kCardSize);
    auto* view = root->AddComponent<UISceneCardLarge>();
    // Behind the card, so that the card it sets off stays in sight.
    auto& silhouette =
        picture(*root, "Silhouette", kSilhouetteOffset, kCardSize, kSilhouette)->Owner();
    // Hidden until Initialize switches it by the view parameter's IsActiveSilhouette.
    silhouette.SetActive(false);
    view->silhouette = &silhouette;
    view->cardImage = picture(*root, "CardImage", {0, 0}, kCardSize);
    // Made after the card's picture so that it lies on top; at half opacity the card shows through
    // it.
    view->frameImage = picture(*root, "FrameImage", {0, 0}, kCardSize, {1, 1, 1, 0.5f});
    view->cardNameText = Parts::Text(*root, "CardNameText", {0, -180}, {280, 40}, 24);
    return root;
}

// The small icon: the card's picture in its frame.
engine::SceneObject* buildUserIcon(engine::SceneObject& parent) {
    auto* root = Parts::Child(parent, "SceneCardS", {0, 0}, {100, 100});
    auto* icon = root->AddComponent<UIUserSceneCardIcon>();
    icon->iconImage = picture(*root, "IconImage", {0, 0}, {88, 88});
    icon->frameImage = picture(*root, "FrameImage", {0, 0}, {100, 100}, {1, 1, 1, 0.6f});
    return root;
}

// Lays out the popup and wires its fields. The texts stay without content until initWith fills
// them, but the three button captions are fixed here and are not set again there.
engine::SceneObject* buildDetail(engine::SceneObject& parent) {
    auto& root =
        Parts::Panel(parent, "DetailSceneCard", {0, 0}, {600, 900}, Parts::FrameColor)->Owner();
    auto* popup = root.AddComponent<SceneCardDetailPopup>();
    // The card is instantiated from this path by initWith, so the large template has to be
    // registered as well before a popup opens.
    popup->sceneCardLargeTemplate = largePath();
    // Has the card's unscaled size. At the default scale of 0.8 the card itself is drawn 240 by
    // 336 in it, before the tilt.
    popup->cardArea = Parts::Child(root, "CardArea", {-120, 190}, kCardSize);
    popup->cardNameText = Parts::Text(root, "CardNameText", {140, 380}, {300, 44}, 26);
    for (int i = 0; i < kStars; ++i) {
        const std::string name = "RarityStar" + std::to_string(i + 1);
        // Stars stand 44 apart and are 36 wide, which leaves gaps of 8: x is 60, 104, 148, 192 and
        // 236. They must be added from left to right, since initWith takes the index plus one as
        // the rarity a star needs.
        popup->rarityStars.emplace_back(&picture(root, name.c_str(),
                                                 {60.0f + 44.0f * static_cast<float>(i), 330},
                                                 {36, 36}, kStar)
                                             ->Owner());
    }
    popup->rankLabelText = Parts::Text(root, "RankLabelText", {100, 270}, {120, 36}, 22);
    popup->skillLevelText = Parts::Text(root, "SkillLevelText", {200, 270}, {80, 36}, 26);
    // Same place and size as the gauge and made before it, so the part the gauge leaves unfilled
    // shows as grey.
    picture(root, "SkillExpBack", {150, 225}, {240, 16}, kGaugeBack);
    auto* gauge = picture(root, "SkillExpGauge", {150, 225}, {240, 16}, kGauge);
    // The filled type gets a plain sprite to cut; it is white so that kGauge alone decides the
    // colour.
    gauge->SetSprite(Parts::PlainSprite(engine::Color::White()));
    gauge->SetType(engine::Image::Type::Filled);
    gauge->SetFillMethod(engine::Image::FillMethod::Horizontal);
    popup->skillExpGauge = gauge;
    popup->skillLevelMaxIcon =
        &picture(root, "SkillLevelMaxIcon", {250, 270}, {48, 28}, kMax)->Owner();
    popup->usePointText = Parts::Text(root, "UsePointText", {100, 170}, {120, 36}, 22);
    popup->usePointLimitText = Parts::Text(root, "UsePointLimitText", {220, 170}, {120, 36}, 22);
    popup->collectionText = Parts::Text(root, "CollectionText", {0, -70}, {540, 40}, 20);
    popup->skillDescLabelText =
        Parts::Text(root, "SkillDescLabelText", {-180, -130}, {180, 36}, 22);
    popup->skillDescText = Parts::Text(root, "SkillDescText", {0, -200}, {540, 90}, 20);
    popup->skillParamText = Parts::Text(root, "SkillParamText", {0, -270}, {540, 40}, 20);
    popup->usePointButton =
        Parts::Button(root, "UsePointButton", {165, 115}, {200, 48}, kUsePointButton, "親密度報酬");
    popup->challengeBonusButton = Parts::Button(root, "ChallengeBonusButton", {-140, -370},
                                                {220, 72}, kBonusButton, "ボーナス");
    popup->closeButton =
        Parts::Button(root, "CloseButton", {140, -370}, {220, 72}, Parts::CancelColor, "閉じる");
    return &root;
}

// Adds the reward component to a ready-made row and hands it the row's parts. The result is the
// original that the popup's CopyRowsOf call works from, so a change here shows in each reward's
// row.
UISceneCardUsePointRewardElement* buildRewardElement(engine::SceneObject& parent) {
    const Popup::RewardRowParts row = Popup::BuildRewardRow(parent);
    auto* element = row.root->AddComponent<UISceneCardUsePointRewardElement>();
    element->rewardIconArea = row.iconPlace;
    element->getIcon = row.reachedMark;
    element->conditionText = row.conditionText;
    element->rewardText = row.rewardText;
    return element;
}

// Over a dim screen that keeps taps from the popup beneath: the title and card name, the
// rewards' list growing downwards, close.
engine::SceneObject* buildUsePointRewards(engine::SceneObject& parent) {
    auto* root = Zavel::Common::Extensions::CreateStretchedChild("SceneAchievementList", parent);
    auto* popup = root->AddComponent<SceneCardUsePointRewardPopup>();
    // Added directly and not through picture(), which would turn the raycast target off and let
    // taps reach the popup beneath.
    root->AddComponent<engine::Image>()->SetColor(kDim);
    auto& frame = Parts::Panel(*root, "Frame", {0, 0}, {600, 900}, Parts::FrameColor)->Owner();
    popup->titelText = Parts::Text(frame, "TitelText", {0, 400}, {540, 48}, 30);
    popup->cardNameText = Parts::Text(frame, "CardNameText", {0, 340}, {540, 40}, 26);
    auto* list = Popup::BuildRewardColumn(frame, {0, 290});
    // The original row is built inside the same column that receives the copies, so all rows are
    // laid out together.
    popup->rewardElementParentTransform = list;
    popup->rewardElementOriginal = buildRewardElement(*list);
    popup->closeButton =
        Parts::Button(frame, "CloseButton", {0, -380}, {220, 72}, Parts::CancelColor, "閉じる");
    return root;
}

}  // namespace

// The paths have to be the ones that the Create functions ask for. A mismatch does not show here
// but when a view is opened and its template is not found.
void RegisterSceneCardTemplates(engine::TemplateRegistry& templates) {
    templates.Register(largePath(), buildLarge);
    templates.Register(
        Dialog::AssetPath(
            Dialog::AssetBundleItem::Scenes__Common__SceneCard__UITemplates__DetailSceneCard),
        buildDetail);
    templates.Register(
        Dialog::AssetPath(
            Dialog::AssetBundleItem::Scenes__Common__SceneCard__UITemplates__SceneAchievementList),
        buildUsePointRewards);
    templates.Register(
        Dialog::AssetPath(
            Dialog::AssetBundleItem::
                Scenes__Common__SceneCard__SceneCardUsePointUpResultDialog__IconSceneCardS__UITemplates__SceneCardS),
        buildUserIcon);
}

}  // namespace Zavel::Scenes::Common::SceneCard
