/*
 * Builds the profile scene's templates in code and registers each builder under the asset path by
 * which it is later requested. BuildFrame makes the surroundings with an empty pager, while
 * BuildProfilePage and BuildPlayDataPage make pages of the pager's size. Each builder creates the
 * objects, adds the component that drives them and stores the parts in that component's fields,
 * through which it reaches them. Positions are offsets between centres with y upwards, and parts
 * created later lie over earlier ones. Panels that are only decoration go through NoTouch, so
 * touches pass them by.
 */
#include "Scenes/MyProfile/MyProfileTemplates.h"

#include "Common/Extensions/RectTransformExtensions.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIPageScrollRect/UIPageScrollRect.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Common/PlayResultDetails/UIPropItem.h"
#include "Scenes/Common/PlayResultDetails/UISceneCard.h"
#include "Scenes/Common/Profile/SupportCardViewParts.h"
#include "Scenes/Common/Profile/UISupportCardView.h"
#include "Scenes/MyProfile/CharaDataTemplates.h"
#include "Scenes/MyProfile/Contents/PlayData/UIPlayData.h"
#include "Scenes/MyProfile/Contents/PlayData/UIPlayDataListItem.h"
#include "Scenes/MyProfile/Contents/Profile/UIMyProfile.h"
#include "Scenes/MyProfile/Contents/Profile/UIPlayerIcon.h"
#include "Scenes/MyProfile/Contents/Profile/UIProfileTitle.h"
#include "Scenes/MyProfile/Contents/Profile/UISupportSetting.h"
#include "Scenes/MyProfile/Contents/Profile/UIUserName.h"
#include "Scenes/MyProfile/Frame/UIProfileFrame.h"
#include "Scenes/MyProfile/ProfileChange/ProfileChangeTemplates.h"
#include "engine/core/scene_object.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertical_layout_group.h"

namespace Zavel::Scenes::MyProfile {
namespace {

namespace Parts = Zavel::Scenes::Common::Dialog::TemplateParts;
using Contents::Profile::UIMyProfile;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;

// This project's placeholder look; the player's colour replaces kCharaColour.
constexpr engine::Vec2 kPage{640, 860};
constexpr engine::Color kPlate{1.0f, 0.98f, 0.92f, 1};
// White with zero alpha: an image in this colour is unseen but can still receive touches, which
// the pager's surface and the icon's button rely on.
constexpr engine::Color kClear{1, 1, 1, 0};
constexpr engine::Color kCharaColour{0.8f, 0.8f, 0.8f, 1};
constexpr engine::Color kCard{1.0f, 1.0f, 1.0f, 1};
constexpr engine::Color kShadow{0.2f, 0.2f, 0.25f, 0.6f};
constexpr engine::Color kSupportPlate{0.93f, 0.88f, 0.78f, 1};
constexpr engine::Color kButton{0.2f, 0.36f, 0.55f, 1};
constexpr engine::Color kArrow{0.35f, 0.5f, 0.8f, 1};
constexpr engine::Color kDotOn{1.0f, 0.85f, 0.3f, 1};
constexpr engine::Color kDotOff{0.6f, 0.6f, 0.65f, 1};
constexpr engine::Color kSlot{0.8f, 0.8f, 0.8f, 1};
// Darker than kSlot, so an empty slot can be told from a filled one.
constexpr engine::Color kEmptySlot{0.55f, 0.55f, 0.55f, 1};
constexpr engine::Color kRow{0.96f, 0.93f, 0.86f, 1};
// Shared by the row, its texts and the height of the rows' area, so the three change together.
constexpr float kRowHeight = 44;

// Returns the image it was given, so that a call can wrap Parts::Panel inside an assignment.
engine::Image* NoTouch(engine::Image* image) {
    image->SetRaycastTarget(false);
    return image;
}

engine::SceneObject* BuildFrame(engine::SceneObject& parent) {
    auto* root = Zavel::Common::Extensions::CreateStretchedChild("ProfileFrame", parent);
    auto* frame = root->AddComponent<Frame::UIProfileFrame>();
    // Created first, so that it lies behind everything else; at 640 by 1136 it covers the whole
    // frame.
    frame->bgColorImageList.emplace_back(
        NoTouch(Parts::Panel(*root, "Bg", {0, 0}, {640, 1136}, kCard)));
    frame->titleText = Parts::Text(*root, "TitleText", {0, 420}, {560, 48}, 32);

    // The window is kPage wide, the same 640 as UIProfileFrame::PageWidth, so one page fills it
    // exactly. It is deliberately not passed through NoTouch: the pages' own plates ignore
    // touches, which leaves this clear panel to take the drag.
    auto* scroll = Parts::Panel(*root, "ContentsScroll", {0, -30}, kPage, kClear);
    // Cuts off the neighbouring pages, which lie beside the current one inside Content.
    scroll->Owner().AddComponent<engine::RectMask>();
    auto* content = Parts::Child(scroll->Owner(), "Content", {0, 0}, kPage);
    auto* pager = scroll->Owner().AddComponent<Zavel::Common::UIComponents::UIPageScrollRect>();
    pager->SetContent(&engine::RectTransform::Of(*content));
    // Pages move sideways only. Without inertia the content does not glide on after a drag, which
    // leaves the final position to the pager.
    pager->SetVertical(false);
    pager->SetInertia(false);
    pager->SetMovementType(engine::ScrollRect::Movement::Unrestricted);
    frame->contentsScrollRect = pager;

    // The arrows are created after the scroll area, so they lie over the pages and get their taps
    // first. At 290 from the centre and 44 wide they reach 312, which is 8 short of the frame's
    // edge at 320.
    frame->leftPageButton =
        Parts::Button(*root, "LeftPageButton", {-290, -30}, {44, 140}, kArrow, "<");
    frame->rightPageButton =
        Parts::Button(*root, "RightPageButton", {290, -30}, {44, 140}, kArrow, ">");
    // Below the page's last plate and clear of the footer's bar, which starts at -468.
    auto* dots = Parts::Child(*root, "Pager", {0, -440}, {200, 30});
    // The dots line up side by side, however many pages were built.
    auto* row = dots->AddComponent<engine::HorizontalLayoutGroup>();
    // With child control and forced expansion off, the dots keep their own size and stay together
    // in the middle. Three dots take 3 * 22 + 2 * 16 = 98 of the row's 200.
    row->SetSpacing(16);
    row->SetChildAlignment(engine::Alignment::MiddleCenter);
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    // Only one dot is built here, because the number of pages is not known to the template; the
    // two sprites below are its current and not current looks.
    frame->pagerIndexItem = NoTouch(Parts::Panel(*dots, "PagerIndexItem", {0, 0}, {22, 22}, kCard));
    frame->selectedPageSprite = Parts::PlainSprite(kDotOn);
    frame->notSelectedPageSprite = Parts::PlainSprite(kDotOff);
    return root;
}

// Builds the support plate with its card view and change button, and returns the component for the
// page to hold. The plate spans -380 to -140 on the page, which is -410 to -170 in the frame, so
// it ends 15 above the pager row's top at -425.
Contents::Profile::UISupportSetting* BuildSupport(engine::SceneObject& parent) {
    auto& plate =
        NoTouch(Parts::Panel(parent, "UISupportSetting", {0, -260}, {580, 240}, kSupportPlate))
            ->Owner();
    auto* support = plate.AddComponent<Contents::Profile::UISupportSetting>();
    support->cardView = Zavel::Scenes::Common::Profile::BuildSupportCardView(plate);
    // Created after the card view, so that it lies over it. Its top edge is at 95 + 22 = 117, just
    // inside the plate's 120.
    support->changeSupportButton =
        Parts::Button(plate, "ChangeSupportButton", {210, 95}, {130, 44}, kButton, "変更");
    return support;
}

// The page is built at the centre of its parent; its place among the other pages is not set here.
engine::SceneObject* BuildProfilePage(engine::SceneObject& parent) {
    auto& root = NoTouch(Parts::Panel(parent, "ProfileMyself", {0, 0}, kPage, kPlate))->Owner();
    auto* page = root.AddComponent<UIMyProfile>();
    // The card on the player's colour, which shows round it.
    page->charaColorBg =
        NoTouch(Parts::Panel(root, "CharaColorBg", {-150, 180}, {280, 380}, kCharaColour));
    page->charaCardImage =
        NoTouch(Parts::Panel(root, "CharaCardImage", {-150, 180}, {200, 290}, kCard));

    auto* icon = Parts::Child(root, "UIPlayerIcon", {60, 330}, {80, 80});
    auto* playerIcon = icon->AddComponent<Contents::Profile::UIPlayerIcon>();
    // The picture ignores touches, so a tap reaches the clear button of equal size that is laid
    // over it.
    playerIcon->playerIcon = NoTouch(Parts::Panel(*icon, "PlayerIcon", {0, 0}, {80, 80}, kCard));
    // The icon itself is the change button, as it stands out on the page.
    playerIcon->changPlayerIconButton =
        Parts::Button(*icon, "ChangPlayerIconButton", {0, 0}, {80, 80}, kClear, "");
    page->uiPlayerIcon = playerIcon;
    page->userLvText = Parts::Text(root, "UserLvText", {200, 350}, {190, 30}, 20);
    auto* name = Parts::Child(root, "UIUserName", {150, 290}, {290, 40});
    auto* userName = name->AddComponent<Contents::Profile::UIUserName>();
    // The text covers -145 to 65 and the button 75 to 145, which leaves a gap of 10 in the row of
    // 290. The title row below uses the same columns.
    userName->userNameText = Parts::Text(*name, "UserNameText", {-40, 0}, {210, 40}, 24);
    // The player chooses this text, so markup typed into a name must appear as plain characters
    // and not change the look of the text.
    userName->userNameText->SetRichText(false);
    userName->changeUserNameButton =
        Parts::Button(*name, "ChangeUserNameButton", {110, 0}, {70, 40}, kButton, "変更");
    auto* title = Parts::Child(root, "UIProfileTitle", {150, 245}, {290, 34});
    auto* profileTitle = title->AddComponent<Contents::Profile::UIProfileTitle>();
    profileTitle->profileTitleText =
        Parts::Text(*title, "ProfileTitleText", {-40, 0}, {210, 34}, 20);
    profileTitle->changeProfileTitleButton =
        Parts::Button(*title, "ChangeProfileTitleButton", {110, 0}, {70, 34}, kButton, "変更");

    page->userIdTitleText = Parts::Text(root, "UserIdTitleText", {150, 200}, {290, 30}, 20);
    // The number ends at 90 + 100 = 190 and the copy button starts at 250 - 55 = 195, so the two
    // do not overlap.
    page->userIdText = Parts::Text(root, "UserIdText", {90, 168}, {200, 30}, 20);
    page->copyUserIdButton =
        Parts::Button(root, "CopyUserIdButton", {250, 168}, {110, 40}, kButton, "コピー");
    page->stageProgressTitleText =
        Parts::Text(root, "StageProgressTitleText", {150, 120}, {290, 30}, 20);
    page->stageProgressStageNameText =
        Parts::Text(root, "StageProgressStageNameText", {150, 90}, {290, 30}, 20);
    // The shadow is the same text box moved 3 right and 3 down. It has to be created before the
    // coloured text, or it would cover it, and both need the same string for the effect to work.
    page->shadowHighScoreText = Parts::Text(root, "ShadowHighScoreText", {153, 27}, {290, 44}, 32);
    page->shadowHighScoreText->SetColor(kShadow);
    page->colorHighScoreText = Parts::Text(root, "ColorHighScoreText", {150, 30}, {290, 44}, 32);
    page->highScoreText = Parts::Text(root, "HighScoreText", {150, -15}, {290, 30}, 20);
    page->uiUserName = userName;
    page->uiProfileTitle = profileTitle;
    page->uiSupportSetting = BuildSupport(root);
    return &root;
}

// Makes one card slot in which the panel itself is the frame and a child holds the picture. The
// picture is 70 by 100 in a frame of 80 by 110, so 5 of the frame shows on every side. Only x
// varies, as the slots share one line.
Zavel::Scenes::Common::PlayResultDetails::UISceneCard* SceneCardSlot(engine::SceneObject& parent,
                                                                     const char* name, float x) {
    auto& frame = Parts::Panel(parent, name, {x, 250}, {80, 110}, kSlot)->Owner();
    frame.GetComponent<engine::Image>()->SetRaycastTarget(false);
    auto* card = frame.AddComponent<Zavel::Scenes::Common::PlayResultDetails::UISceneCard>();
    card->sceneCardFrameImage = frame.GetComponent<engine::Image>();
    card->sceneCardImage = NoTouch(Parts::Panel(frame, "SceneCardImage", {0, 0}, {70, 100}, kSlot));
    card->emptyCardSprite = Parts::PlainSprite(kEmptySlot);
    return card;
}

// Built like SceneCardSlot but smaller and lower: a picture of 52 in a frame of 60 leaves a border
// of 4.
Zavel::Scenes::Common::PlayResultDetails::UIPropItem* PropSlot(engine::SceneObject& parent,
                                                               const char* name, float x) {
    auto& frame = Parts::Panel(parent, name, {x, 160}, {60, 60}, kSlot)->Owner();
    frame.GetComponent<engine::Image>()->SetRaycastTarget(false);
    auto* prop = frame.AddComponent<Zavel::Scenes::Common::PlayResultDetails::UIPropItem>();
    prop->frameImage = frame.GetComponent<engine::Image>();
    prop->propItemImage = NoTouch(Parts::Panel(frame, "PropItemImage", {0, 0}, {52, 52}, kSlot));
    prop->blankFrameSprite = Parts::PlainSprite(kEmptySlot);
    return prop;
}

// The high score and its deck on top, the figures' rows below, one under the other.
engine::SceneObject* BuildPlayDataPage(engine::SceneObject& parent) {
    using Contents::PlayData::UIPlayData;
    auto& root = NoTouch(Parts::Panel(parent, "ProfilePlayData", {0, 0}, kPage, kPlate))->Owner();
    auto* page = root.AddComponent<UIPlayData>();
    page->highScoreTitleText = Parts::Text(root, "HighScoreTitleText", {-150, 390}, {300, 34}, 22);
    page->highScoreText = Parts::Text(root, "HighScoreText", {120, 390}, {280, 40}, 30);
    page->highScoreStageNameText =
        Parts::Text(root, "HighScoreStageNameText", {0, 345}, {580, 30}, 20);
    page->charaCardImage =
        NoTouch(Parts::Panel(root, "CharaCardImage", {-230, 205}, {110, 160}, kCard));
    // Laid over the card with the same centre and 5 larger on each side; it stays unseen while its
    // colour is clear.
    page->charaCardFrameImage =
        NoTouch(Parts::Panel(root, "CharaCardFrameImage", {-230, 205}, {120, 170}, kClear));
    page->fuboImage = NoTouch(Parts::Panel(root, "FuboImage", {-150, 150}, {50, 50}, kCard));
    page->sceneCard1 = SceneCardSlot(root, "SceneCard1", -60);
    page->sceneCard2 = SceneCardSlot(root, "SceneCard2", 30);
    // Steps of 70 with slots 60 wide leave gaps of 10, the same gap as between the two cards
    // above.
    page->propItem1 = PropSlot(root, "PropItem1", 110);
    page->propItem2 = PropSlot(root, "PropItem2", 180);
    page->propItem3 = PropSlot(root, "PropItem3", 250);
    page->showPlayResultButton =
        Parts::Button(root, "ShowPlayResultButton", {190, 250}, {180, 50}, kButton, "詳細");

    // Room for nine rows: 9 * 44 = 396, from 48 down to -348. The top stays clear of the deck,
    // whose lowest edge is the card frame's at 120.
    auto* rows = Parts::Child(root, "Rows", {0, -150}, {580, 9 * kRowHeight});
    auto* column = rows->AddComponent<engine::VerticalLayoutGroup>();
    column->SetChildAlignment(engine::Alignment::UpperCenter);
    // The column sets the size of its children, so each row gets the full width. Height is not
    // forced to expand: fewer than nine rows gather at the top instead of stretching.
    column->SetChildControlWidth(true);
    column->SetChildControlHeight(true);
    column->SetChildForceExpandWidth(true);
    column->SetChildForceExpandHeight(false);
    auto& line =
        NoTouch(Parts::Panel(*rows, "UIListItem", {0, 0}, {580, kRowHeight}, kRow))->Owner();
    // Needed because the column controls heights: it asks the layout element for the row's height
    // and overrides the panel's own size.
    line.AddComponent<engine::LayoutElement>()->SetPreferredHeight(kRowHeight);
    auto* item = line.AddComponent<Contents::PlayData::UIPlayDataListItem>();
    // The two texts meet in the middle of the row, title from -280 to 0 and contents from 0 to
    // 280, with 10 left free at each end.
    item->titleText = Parts::Text(line, "TitleText", {-140, 0}, {280, kRowHeight}, 20);
    item->contentsText = Parts::Text(line, "ContentsText", {140, 0}, {280, kRowHeight}, 20);
    page->uiListItem = item;
    return &root;
}

}  // namespace

// The paths must be the ones the loading code asks for: MyProfileScene::LoadResources requests the
// frame by the first of them. The character data and profile change templates are added by their
// own functions, so one call here covers the scene.
void RegisterMyProfileTemplates(engine::TemplateRegistry& templates) {
    templates.Register(
        AssetPath(AssetBundleItem::Scenes__MyProfile__ProfileFrame__UITemplates__ProfileFrame),
        BuildFrame);
    templates.Register(
        AssetPath(AssetBundleItem::Scenes__MyProfile__ProfileMyself__UITemplates__ProfileMyself),
        BuildProfilePage);
    templates.Register(
        AssetPath(
            AssetBundleItem::Scenes__MyProfile__ProfilePlayData__UITemplates__ProfilePlayData),
        BuildPlayDataPage);
    RegisterCharaDataTemplates(templates);
    ProfileChange::RegisterProfileChangeTemplates(templates);
}

}  // namespace Zavel::Scenes::MyProfile
