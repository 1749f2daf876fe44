/*
 * Builds in code the object trees of the card views and popups, and registers the builders by
 * path. A builder makes a root under the parent it is given, adds the view component, hangs the
 * child objects below it and stores them in the component's fields, then returns the root.
 * Positions are offsets from the parent's centre with y upwards, and a child made later draws over
 * its earlier siblings, so the order of the calls is part of the layout. No card data is read
 * here: sprites, most texts and gauge levels are left for the views to fill in.
 */
#include "Scenes/Common/CharaCard/CharaCardTemplates.h"

#include <string>

#include "Common/Extensions/RectTransformExtensions.h"
#include "Scenes/Common/CharaCard/CharaCardDetailPopup.h"
#include "Scenes/Common/CharaCard/CharaCardUsePointRewardPopup.h"
#include "Scenes/Common/CharaCard/UICharaCardFubo.h"
#include "Scenes/Common/CharaCard/UICharaCardLarge.h"
#include "Scenes/Common/CharaCard/UICharaCardLargeWithFubo.h"
#include "Scenes/Common/CharaCard/UICharaCardLevelUnlockConfirm.h"
#include "Scenes/Common/CharaCard/UICharaCardNameText.h"
#include "Scenes/Common/CharaCard/UICharaCardProp.h"
#include "Scenes/Common/CharaCard/UICharaCardUsePoint.h"
#include "Scenes/Common/CharaCard/UICharaCardUsePointRewardElement.h"
#include "Scenes/Common/CharaCard/UIUserCharaCardIcon.h"
#include "Scenes/Common/DeckEdit/GrowthConfirmDialog.h"
#include "Scenes/Common/DeckEdit/ResultEffectPopupTemplate.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Common/Icon/UIBeforeAfterText.h"
#include "Scenes/Common/Popup/RewardListTemplateParts.h"
#include "engine/ui/horizontal_layout_group.h"

namespace Zavel::Scenes::Common::CharaCard {
namespace {

namespace Parts = Scenes::Common::Dialog::TemplateParts;

// The large card's root, its images and the card area of the card-with-mascot view share this
// size. The detail popup's 180x252 area is half of it, so a change here has to be carried over
// there by hand.
constexpr engine::Vec2 kCardSize{360, 504};
constexpr engine::Vec2 kFuboSize{128, 128};
// A shadow down and to the right of what it sets off.
constexpr engine::Color kSilhouette{0.05f, 0.05f, 0.1f, 0.45f};
constexpr engine::Vec2 kSilhouetteOffset{12, -12};
// Mostly transparent, since this tint lies over the whole card and the picture has to show through
// it.
constexpr engine::Color kTappable{1.0f, 0.9f, 0.4f, 0.35f};
constexpr engine::Color kGauge{0.3f, 0.7f, 0.95f, 1};
constexpr engine::Color kGaugeBack{0.6f, 0.6f, 0.6f, 1};
constexpr engine::Color kMax{0.95f, 0.8f, 0.2f, 1};
constexpr engine::Color kLock{0.45f, 0.45f, 0.5f, 1};
constexpr engine::Color kHeart{0.95f, 0.45f, 0.6f, 1};
constexpr engine::Color kEmptySlot{0.85f, 0.82f, 0.78f, 1};
constexpr engine::Color kBonusButton{0.85f, 0.45f, 0.3f, 1};
constexpr engine::Color kDim{0, 0, 0, 0.6f};
constexpr engine::Color kIconPlace{0.85f, 0.82f, 0.78f, 1};

// A picture: white until its sprite comes, and never in the way of a tap.
engine::Image* Picture(engine::SceneObject& parent, const char* name, engine::Vec2 position,
                       engine::Vec2 size, engine::Color color = engine::Color::White()) {
    engine::Image* image = Parts::Panel(parent, name, position, size, color);
    image->SetRaycastTarget(false);
    return image;
}

// All layers are children of the card area, not of the root, so moving or scaling the area takes
// the shadow, frame, name and tap highlight along with the picture.
engine::SceneObject* buildLarge(engine::SceneObject& parent) {
    auto* root = Parts::Child(parent, "UICharaCardLarge", {0, 0}, kCardSize);
    auto* view = root->AddComponent<UICharaCardLarge>();
    auto* area = Parts::Child(*root, "CardArea", {0, 0}, kCardSize);
    view->cardArea = area;
    // Behind the card, so that the card it sets off stays in sight.
    auto& silhouette =
        Picture(*area, "CardSilhouette", kSilhouetteOffset, kCardSize, kSilhouette)->Owner();
    // Inactive in the template, so a fresh copy shows no shadow until something switches it on.
    // The view gets the object, not the image, because what changes is whether it is active.
    silhouette.SetActive(false);
    view->cardSilhouette = &silhouette;
    view->cardImage = Picture(*area, "CardImage", {0, 0}, kCardSize);
    view->frameImage = Picture(*area, "FrameImage", {0, 0}, kCardSize);
    // 60 high and centred at -206, the name covers y from -236 to -176, which keeps it 16 above
    // the card's lower edge at -252.
    view->charaNameImage = Picture(*area, "CharaNameImage", {0, -206}, {300, 60});
    auto& tappable = Picture(*area, "TappableFrame", {0, 0}, kCardSize, kTappable)->Owner();
    // Made last to lie on top of the card, and inactive until the card is to look tappable.
    tappable.SetActive(false);
    view->tappableFrame = &tappable;
    return root;
}

// Follows the large card's build: one area that holds everything, with an inactive shadow at the
// back. The mask image is made before the mascot's picture, so the picture draws over it.
engine::SceneObject* buildFubo(engine::SceneObject& parent) {
    auto* root = Parts::Child(parent, "UICharaCardFubo", {0, 0}, kFuboSize);
    auto* view = root->AddComponent<UICharaCardFubo>();
    auto* area = Parts::Child(*root, "FuboArea", {0, 0}, kFuboSize);
    view->fuboArea = area;
    auto& silhouette =
        Picture(*area, "FuboSilhouette", kSilhouetteOffset, kFuboSize, kSilhouette)->Owner();
    silhouette.SetActive(false);
    view->fuboSilhouette = &silhouette;
    view->fuboMaskImage = Picture(*area, "FuboMaskImage", {0, 0}, kFuboSize);
    view->fuboImage = Picture(*area, "FuboImage", {0, 0}, kFuboSize);
    return root;
}

// The card to the left, its mascot at its lower right, over it.
engine::SceneObject* buildLargeWithFubo(engine::SceneObject& parent) {
    auto* root = Parts::Child(parent, "UICharaCardLargeWithFubo", {0, 0}, kCardSize);
    auto* view = root->AddComponent<UICharaCardLargeWithFubo>();
    view->cardArea = Parts::Child(*root, "CardArea", {-20, 0}, kCardSize);
    // Centred at (150, -200), the mascot covers x from 86 to 214, while the card ends at 160. It
    // thus overlaps the card by 74 and sticks out by 54 on the right and by 12 below. Both areas
    // stay empty here.
    view->fuboArea = Parts::Child(*root, "FuboArea", {150, -200}, kFuboSize);
    return root;
}

// A bar filled from the left over a grey back.
engine::Image* Gauge(engine::SceneObject& parent, const char* name, engine::Vec2 position,
                     engine::Vec2 size, engine::Color color) {
    // The back has to be made first or it would cover the bar. It takes the bar's name plus a
    // suffix, so "HeartMeter" gets a sibling "HeartMeterBack" of the same size and place.
    Picture(parent, (std::string(name) + "Back").c_str(), position, size, kGaugeBack);
    engine::Image* gauge = Picture(parent, name, position, size, color);
    // White leaves the tint passed in as `color` unchanged. The type and fill method make the bar
    // grow along its width; how full it is gets set later, through the image returned.
    gauge->SetSprite(Parts::PlainSprite(engine::Color::White()));
    gauge->SetType(engine::Image::Type::Filled);
    gauge->SetFillMethod(engine::Image::FillMethod::Horizontal);
    return gauge;
}

// A small plain block that stands for a state, such as locked or at the maximum. Returns the
// object and not the image, because the views keep it to show or hide it as a whole.
engine::SceneObject* Mark(engine::SceneObject& parent, const char* name, engine::Vec2 position,
                          engine::Color color) {
    return &Picture(parent, name, position, {48, 28}, color)->Owner();
}

// The layers go from back to front: empty, lock, prop, frame. The prop at 84 leaves a margin of 6
// on each side of the 96 slot, and the frame is translucent so that it does not hide what lies
// under it. Returns the component, which is what the popup stores.
UICharaCardProp* buildPropSlot(engine::SceneObject& parent) {
    auto* root = Parts::Child(parent, "UICharaCardProp", {0, 0}, {96, 96});
    auto* slot = root->AddComponent<UICharaCardProp>();
    slot->emptyImage = &Picture(*root, "EmptyImage", {0, 0}, {96, 96}, kEmptySlot)->Owner();
    slot->lockImage = &Picture(*root, "LockImage", {0, 0}, {96, 96}, kLock)->Owner();
    slot->propImage = Picture(*root, "PropImage", {0, 0}, {84, 84});
    slot->frameImage = Picture(*root, "FrameImage", {0, 0}, {96, 96}, {1, 1, 1, 0.6f});
    return slot;
}

// The card and mascot are not built into this tree. The popup gets the paths of their templates
// and two empty areas, so those paths must be registered as well, which the registration below
// does.
engine::SceneObject* buildDetail(engine::SceneObject& parent) {
    auto& root = Parts::Panel(parent, "DetailCharacterCard", {0, 0}, {600, 1000}, Parts::FrameColor)
                     ->Owner();
    auto* popup = root.AddComponent<CharaCardDetailPopup>();
    popup->largeCardTemplate = UICharaCardLarge::TemplatePath;
    popup->fuboTemplate = UICharaCardFubo::TemplatePath;
    popup->cardArea = Parts::Child(root, "CardArea", {-140, 260}, {180, 252});
    // The scale applies to what is put into the area: a 360x504 card shows at 180x252, covering y
    // from 134 to 386 in the popup.
    popup->cardArea->GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});
    popup->fuboArea = Parts::Child(root, "FuboArea", {-140, 80}, {128, 128});
    // The 128 mascot shows at 76.8, so its top edge lies near y 118, just clear of the card's
    // lower edge at 134.
    popup->fuboArea->GetTransform().SetLocalScale({0.6f, 0.6f, 0.6f});
    auto* names = Parts::Child(root, "CharaCardNameText", {130, 440}, {320, 80});
    auto* name = names->AddComponent<UICharaCardNameText>();
    name->cardVersionText = Parts::Text(*names, "CardVersionText", {0, 20}, {320, 32}, 20);
    name->charaNameText = Parts::Text(*names, "CharaNameText", {0, -18}, {320, 40}, 28);
    popup->charaCardNameText = name;
    popup->bgmIcon = Mark(root, "BgmIcon", {260, 380}, kHeart);
    popup->levelLabelText = Parts::Text(root, "LevelLabelText", {50, 370}, {120, 36}, 22);
    popup->cardLevelText = Parts::Text(root, "CardLevelText", {150, 370}, {80, 36}, 26);
    popup->cardLevelLockIcon = Mark(root, "CardLevelLockIcon", {220, 370}, kLock);
    // Takes the same place as the lock icon and draws over it, so with both active the lock could
    // not be seen.
    popup->cardLevelMaxIcon = Mark(root, "CardLevelMaxIcon", {220, 370}, kMax);
    popup->cardExpGauge = Gauge(root, "CardExpGauge", {130, 335}, {280, 16}, kGauge);
    popup->rankLabelText = Parts::Text(root, "RankLabelText", {50, 290}, {120, 36}, 22);
    popup->skillLevelText = Parts::Text(root, "SkillLevelText", {150, 290}, {80, 36}, 26);
    popup->skillLevelMaxIcon = Mark(root, "SkillLevelMaxIcon", {220, 290}, kMax);
    popup->skillExpGauge = Gauge(root, "SkillExpGauge", {130, 255}, {280, 16}, kGauge);
    popup->scoreText = Parts::Text(root, "ScoreText", {130, 205}, {280, 40}, 26);
    // The use points are a component of their own on a child object, so their text and meter are
    // placed relative to that child: the text ends at x 0 and the meter runs from 5 to 135.
    auto* points = Parts::Child(root, "UsePoint", {130, 150}, {280, 50});
    auto* usePoint = points->AddComponent<UICharaCardUsePoint>();
    usePoint->pointText = Parts::Text(*points, "PointText", {-70, 0}, {140, 40}, 24);
    usePoint->heartMeter = Gauge(*points, "HeartMeter", {70, 0}, {130, 16}, kHeart);
    popup->usePoint = usePoint;
    popup->skillDescLabelText = Parts::Text(root, "SkillDescLabelText", {-180, -20}, {180, 36}, 22);
    popup->skillDescText = Parts::Text(root, "SkillDescText", {0, -90}, {540, 90}, 20);
    popup->skillParamText = Parts::Text(root, "SkillParamText", {0, -160}, {540, 40}, 20);
    auto* props = Parts::Child(root, "PropArea", {0, -250}, {540, 100});
    // The row places its slots itself, centred and 24 apart, so the slot's own position does not
    // matter. With size control and forced expansion off, slots keep their 96x96. Four take 4 * 96
    // + 3 * 24 = 456 of the 540 width; five would need 576 and run over.
    auto* row = props->AddComponent<engine::HorizontalLayoutGroup>();
    row->SetSpacing(24);
    row->SetChildAlignment(engine::Alignment::MiddleCenter);
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    popup->propArea = props;
    popup->prop = buildPropSlot(*props);
    popup->usePointRewardButton =
        Parts::Button(root, "UsePointRewardButton", {0, -440}, {240, 56}, kHeart, "親密度報酬");
    // The three buttons of this row are 170 wide at x -190, 0 and 190, which leaves gaps of 20 and
    // a margin of 25 to the panel's edges. A wider button needs new positions for its neighbours.
    popup->areaBonusButton =
        Parts::Button(root, "AreaBonusButton", {-190, -360}, {170, 64}, kBonusButton, "ボーナス");
    popup->rankUpRewardButton = Parts::Button(root, "RankUpRewardButton", {0, -360}, {170, 64},
                                              Parts::OkColor, "ランク特典");
    popup->closeButton =
        Parts::Button(root, "CloseButton", {190, -360}, {170, 64}, Parts::CancelColor, "閉じる");
    return &root;
}

// The shared row builder makes the parts, and this ties them to the element component. The
// component sits on the row's root, so copying that root copies the whole row.
UICharaCardUsePointRewardElement* buildRewardElement(engine::SceneObject& parent) {
    const Popup::RewardRowParts row = Popup::BuildRewardRow(parent);
    auto* element = row.root->AddComponent<UICharaCardUsePointRewardElement>();
    element->rewardArea = row.iconPlace;
    element->getIcon = row.reachedMark;
    element->conditionText = row.conditionText;
    element->rewardText = row.rewardText;
    return element;
}

// Over a dim screen that keeps taps from the popup beneath: the title and card name, the
// rewards' list growing downwards, the repeating reward, close.
engine::SceneObject* buildUsePointRewards(engine::SceneObject& parent) {
    auto* root =
        Zavel::Common::Extensions::CreateStretchedChild("CharacterAchievementList", parent);
    auto* popup = root->AddComponent<CharaCardUsePointRewardPopup>();
    // Added directly and not through `Picture`, which turns off the raycast target and would let
    // taps through to what lies beneath.
    root->AddComponent<engine::Image>()->SetColor(kDim);
    auto& frame = Parts::Panel(*root, "Frame", {0, 0}, {600, 940}, Parts::FrameColor)->Owner();
    popup->titelText = Parts::Text(frame, "TitelText", {0, 420}, {540, 48}, 30);
    auto* names = Parts::Child(frame, "CharaCardNameText", {0, 350}, {540, 80});
    auto* name = names->AddComponent<UICharaCardNameText>();
    name->cardVersionText = Parts::Text(*names, "CardVersionText", {0, 20}, {540, 32}, 20);
    name->charaNameText = Parts::Text(*names, "CharaNameText", {0, -18}, {540, 40}, 26);
    popup->charaCardNameText = name;
    auto* list = Popup::BuildRewardColumn(frame, {0, 290});
    popup->rewardElementParentTransform = list;
    // The one row built here lives in the list itself. The popup copies it for further rewards,
    // with this list as their parent.
    popup->rewardElementOriginal = buildRewardElement(*list);
    popup->repeatRewardArea =
        &Picture(frame, "RepeatRewardArea", {-210, -250}, {100, 100}, kIconPlace)->Owner();
    // The lines are named from 1 and step down by 35, to y -215, -250 and -285, so the middle one
    // is level with the reward's icon area. The cast matters: `i` is unsigned, and without it the
    // subtraction would not give a negative coordinate.
    for (std::size_t i = 0; i < popup->repeatRewardDescTexts.size(); ++i) {
        const std::string textName = "RepeatRewardDescText" + std::to_string(i + 1);
        popup->repeatRewardDescTexts[i] = Parts::Text(
            frame, textName.c_str(), {60, -215 - 35 * static_cast<float>(i)}, {400, 34}, 20);
    }
    popup->closeButton =
        Parts::Button(frame, "CloseButton", {0, -400}, {220, 72}, Parts::CancelColor, "閉じる");
    return root;
}

// The small icon: the card's picture under its mascot block, in its frame.
engine::SceneObject* buildUserIcon(engine::SceneObject& parent) {
    auto* root = Parts::Child(parent, "CharaCardS", {0, 0}, {100, 100});
    auto* icon = root->AddComponent<UIUserCharaCardIcon>();
    icon->iconImage = Picture(*root, "IconImage", {0, 0}, {88, 88});
    // The 40 block at (28, -28) reaches 48 to the right and below, so it stays inside the 100
    // icon, whose edges are at 50.
    icon->fuboImage = Picture(*root, "FuboImage", {28, -28}, {40, 40});
    icon->frameImage = Picture(*root, "FrameImage", {0, 0}, {100, 100}, {1, 1, 1, 0.6f});
    // Made after the frame, so the translucent frame does not tint it.
    icon->bgmImage = &Picture(*root, "BgmImage", {-34, 34}, {28, 28}, kHeart)->Owner();
    return root;
}

// A general shell of title, top text, middle area, bottom text and two buttons. The middle area is
// left empty for content from another template.
engine::SceneObject* buildGrowthConfirm(engine::SceneObject& parent) {
    auto& root =
        Parts::Panel(parent, "GrowthConfirmDialog", {0, 0}, {600, 760}, Parts::FrameColor)->Owner();
    auto* dialog = root.AddComponent<DeckEdit::GrowthConfirmDialog>();
    dialog->titelText = Parts::Text(root, "TitelText", {0, 330}, {540, 48}, 32);
    dialog->topText = Parts::Text(root, "TopText", {0, 260}, {540, 64}, 24);
    // Covers y from -160 to 220, between the top text, which ends at 228, and the bottom text,
    // which starts at -172. Taller content would run into them.
    dialog->middleArea = Parts::Child(root, "MiddleArea", {0, 30}, {540, 380});
    auto* bottomArea = Parts::Child(root, "BottomTextArea", {0, -200}, {540, 56});
    // The dialog gets both this area and the text in it, so the block can be hidden without
    // touching the text.
    dialog->bottomTextArea = bottomArea;
    dialog->bottomText = Parts::Text(*bottomArea, "BottomText", {0, 0}, {540, 56}, 20);
    dialog->cancelButton = Parts::Button(root, "CancelButton", {-140, -310}, {220, 80},
                                         Parts::CancelColor, "キャンセル");
    dialog->okButton =
        Parts::Button(root, "OkButton", {140, -310}, {220, 80}, Parts::OkColor, "OK");
    return &root;
}

// Its root is 540x380, the same size as the middle area of the growth confirm dialog, so it fills
// that area exactly. The areas for the card and the coins are left empty.
engine::SceneObject* buildLevelUnlockConfirm(engine::SceneObject& parent) {
    auto* root = Parts::Child(parent, "UICharaCardLevelUnlockConfirm", {0, 0}, {540, 380});
    auto* content = root->AddComponent<UICharaCardLevelUnlockConfirm>();
    content->cardArea = Parts::Child(*root, "CardArea", {-150, 90}, {180, 200});
    auto* texts = Parts::Child(*root, "BeforeAfterText", {110, 90}, {300, 60});
    // The two texts are 150 wide at x -75 and 75, so they meet in the middle of the 300 row and
    // fill it.
    auto* row = texts->AddComponent<Icon::UIBeforeAfterText>();
    row->beforeText = Parts::Text(*texts, "BeforeText", {-75, 0}, {150, 40}, 24);
    row->afterText = Parts::Text(*texts, "AfterText", {75, 0}, {150, 40}, 24);
    content->beforeAfterText = row;
    content->coinQtyArea = Parts::Child(*root, "CoinQtyArea", {0, -110}, {500, 120});
    return root;
}

}  // namespace

// A template is found by its path, so the key here must be the one its opener asks for. The
// use-point reward popup, for example, opens the CharacterAchievementList asset path, which has to
// lead to `buildUsePointRewards`. The two single views and their combination use the path their
// class declares; the others go through the dialog asset table.
void RegisterCharaCardTemplates(engine::TemplateRegistry& templates) {
    templates.Register(std::string(UICharaCardLarge::TemplatePath), buildLarge);
    templates.Register(std::string(UICharaCardFubo::TemplatePath), buildFubo);
    templates.Register(std::string(UICharaCardLargeWithFubo::TemplatePath), buildLargeWithFubo);
    templates.Register(
        Dialog::AssetPath(
            Dialog::AssetBundleItem::Scenes__Common__DeckEdit__UITemplates__GrowthConfirmDialog),
        buildGrowthConfirm);
    templates.Register(
        Dialog::AssetPath(
            Dialog::AssetBundleItem::
                Scenes__Common__CharaCard__UITemplates__UICharaCardLevelUnlockConfirm),
        buildLevelUnlockConfirm);
    templates.Register(
        Dialog::AssetPath(
            Dialog::AssetBundleItem::Scenes__Common__CharaCard__UITemplates__DetailCharacterCard),
        buildDetail);
    templates.Register(
        Dialog::AssetPath(Dialog::AssetBundleItem::
                              Scenes__Common__CharaCard__UITemplates__CharacterAchievementList),
        buildUsePointRewards);
    templates.Register(
        Dialog::AssetPath(
            Dialog::AssetBundleItem::
                Scenes__Common__CharaCard__CharaCardUsePointUpResultDialog__IconCharaCardS__UITemplates__CharaCardS),
        buildUserIcon);
    // This template is built elsewhere and registered here, so that one call covers the whole set.
    DeckEdit::RegisterResultEffectPopupTemplate(templates);
}

}  // namespace Zavel::Scenes::Common::CharaCard
