/*
 * Builds the object trees from which the two notice popups are cloned, and the banner strip that a
 * template can hold. RegisterInformationTemplates ties each popup's asset path to its builder. A
 * builder makes the root panel, adds the popup component to it and stores the parts in that
 * component's public fields. The popups' OnCloned remaps those same fields, so a new part needs
 * both an assignment here and a remap there.
 */
#include "Scenes/Information/InformationTemplates.h"

#include <algorithm>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIPageScrollRect/UIPageScrollRect.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Information/InformationDetailsPopup.h"
#include "Scenes/Information/InformationListPopup.h"
#include "Scenes/Information/UIContentsText.h"
#include "Scenes/Information/UIInformationItem.h"
#include "Scenes/Information/UIInformationList.h"
#include "Scenes/Information/UIRotationBanner.h"
#include "Scenes/Information/UIRotationBannerList.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Information {

namespace {

namespace InfoParts = Zavel::Scenes::Common::Dialog::TemplateParts;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;

// This project's placeholder look: a notice row, the new mark, the page dots. A banner's image
// is white, so that its picture shows in its own colours.
constexpr engine::Color kNoticeRow{0.93f, 0.96f, 1.0f, 1};
constexpr engine::Color kNewMark{0.9f, 0.2f, 0.2f, 1};
constexpr engine::Color kDotSelected{0.95f, 0.55f, 0.3f, 1};
constexpr engine::Color kDotNotSelected{0.7f, 0.7f, 0.7f, 1};
// One value for the cell object, the cell's cellHeight, its button and the recycling list; they
// have to agree for the rows to sit edge to edge.
constexpr float kRowHeight = 110;

// Makes a single cell as the pattern for the rows. Its texts and the new mark hang under the
// button's object, not the cell's, so their offsets count from the button and they move with it.
UIInformationList* buildList(engine::SceneObject& root) {
    auto* listRoot = InfoParts::Child(root, "InformationList", {0, -190}, {600, 580});
    auto* cellObject = InfoParts::Child(*listRoot, "InformationCell", {0, 0}, {600, kRowHeight});
    auto* cell = cellObject->AddComponent<UIInformationItem>();
    cell->cellWidth = 600;
    cell->cellHeight = kRowHeight;
    cell->button =
        InfoParts::Button(*cellObject, "Button", {0, 0}, {580, kRowHeight}, kNoticeRow, "");
    auto& plate = cell->button->Owner();
    cell->informationHeadlineText =
        InfoParts::Text(plate, "InformationHeadlineText", {10, 20}, {500, 40}, 26);
    cell->periodText = InfoParts::Text(plate, "PeriodText", {10, -28}, {500, 32}, 20);
    cell->newIconImage =
        &InfoParts::Panel(plate, "NewIconImage", {-262, 30}, {40, 24}, kNewMark)->Owner();
    InfoParts::RecycleList(*listRoot, *cellObject, kRowHeight, {0, 0}, {600, 580});
    return listRoot->AddComponent<UIInformationList>();
}

engine::SceneObject* buildListPopup(engine::SceneObject& parent) {
    auto& root = InfoParts::Panel(parent, "InformationListPopup", {0, -20}, {620, 940},
                                  InfoParts::FrameColor)
                     ->Owner();
    auto* popup = root.AddComponent<InformationListPopup>();
    popup->titleText = InfoParts::Text(root, "TitleText", {0, 430}, {460, 48}, 32);
    popup->closeButton =
        InfoParts::Button(root, "CloseButton", {266, 430}, {64, 64}, InfoParts::CancelColor, "×");
    // The strip is 190 + 34 = 224 high around y 250, so its lower edge lies at 138. The list below
    // is 580 high around -190 and starts at 100, which leaves a gap of 38.
    popup->rotationBannerList = BuildRotationBannerList(root, "RotationBannerList", {0, 250}, 190);
    popup->informationList = buildList(root);
    return &root;
}

// The body is a scrolling column holding one text pattern and one image pattern;
// InformationDetailsPopup::init hides both and adds its clones beside them.
engine::SceneObject* buildDetailsPopup(engine::SceneObject& parent) {
    auto& root = InfoParts::Panel(parent, "InformationDetailsPopup", {0, -20}, {620, 940},
                                  InfoParts::FrameColor)
                     ->Owner();
    auto* popup = root.AddComponent<InformationDetailsPopup>();
    popup->titleText = InfoParts::Text(root, "TitleText", {0, 430}, {460, 48}, 30);
    popup->closeButton =
        InfoParts::Button(root, "CloseButton", {266, 430}, {64, 64}, InfoParts::CancelColor, "×");
    engine::SceneObject& column = InfoParts::ScrollColumn(root, {0, -30}, {560, 820}, 16);
    popup->contentsRoot = &column;
    // A text block is as tall as its text, so that a long page scrolls instead of overlapping.
    auto* text = InfoParts::Text(column, "ContentsText", {0, 0}, {540, 40}, 22);
    text->Owner().AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::Fit::PreferredSize);
    // Sits on the same object as the text and the fitter, so cloning contentsText's owner copies
    // the complete block.
    auto* block = text->Owner().AddComponent<UIContentsText>();
    block->text = text;
    popup->contentsText = block;
    // The 540 by 200 size is provisional: once a picture arrives, init gives the clone the
    // picture's native size.
    popup->contentsImage =
        InfoParts::Panel(column, "ContentsImage", {0, 0}, {540, 200}, engine::Color::White());
    return &root;
}

}  // namespace

// The strip is 34 higher than a page. Raising the view by half of that, 17, puts it flush with the
// top edge and leaves the spare room below for the dots.
UIRotationBannerList* BuildRotationBannerList(engine::SceneObject& parent, const char* name,
                                              engine::Vec2 position, float pageHeight) {
    constexpr float width = UIRotationBannerList::PageWidth;
    auto* strip = InfoParts::Child(parent, name, position, {600, pageHeight + 34});
    auto* list = strip->AddComponent<UIRotationBannerList>();
    auto* view =
        InfoParts::Panel(*strip, "BannerScroll", {0, 17}, {width, pageHeight}, {1, 1, 1, 0});
    // Clips the content to one page's area, so that neighbouring banners stay hidden until they
    // are scrolled in.
    view->Owner().AddComponent<engine::RectMask>();
    auto* content = InfoParts::Child(view->Owner(), "Content", {0, 0}, {width, pageHeight});
    auto* pager = view->Owner().AddComponent<Zavel::Common::UIComponents::UIPageScrollRect>();
    pager->SetContent(&engine::RectTransform::Of(*content));
    // Pages move sideways without coasting after a drag. Unrestricted movement keeps the content
    // from being held at its ends, which looping past the last banner relies on.
    pager->SetVertical(false);
    pager->SetInertia(false);
    pager->SetMovementType(engine::ScrollRect::Movement::Unrestricted);
    // After the last banner comes the first again.
    pager->pagerMovementType =
        Zavel::Common::UIComponents::UIPageScrollRect::PagerMovementType::Loop;
    list->bannerScroll = pager;
    auto* banner = InfoParts::Button(*content, "Banner", {0, 0}, {width, pageHeight},
                                     engine::Color::White(), "");
    list->banner = banner->Owner().AddComponent<UIRotationBanner>();
    // The arrows follow low pages but stop growing at 120: a page height of 190 gives 120, one of
    // 80 gives 80.
    const engine::Vec2 arrow{40, std::min(pageHeight, 120.0f)};
    list->rightPageButton =
        InfoParts::Button(*strip, "RightPageButton", {280, 17}, arrow, InfoParts::CancelColor, ">");
    list->leftPageButton =
        InfoParts::Button(*strip, "LeftPageButton", {-280, 17}, arrow, InfoParts::CancelColor, "<");
    // For a page height of 190 the dots centre on -95 and span -105 to -85, between the view's
    // lower edge at -78 and the strip's at -112.
    auto* dots = InfoParts::Child(*strip, "Pager", {0, -pageHeight / 2}, {300, 20});
    auto* row = dots->AddComponent<engine::HorizontalLayoutGroup>();
    row->SetSpacing(12);
    row->SetChildAlignment(engine::Alignment::MiddleCenter);
    // The group places the dots but neither resizes nor stretches them, so they stay 18 by 18.
    // With a spacing of 12, ten dots take 10 * 18 + 9 * 12 = 288 of the 300 available.
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    list->pagerIndexImage =
        InfoParts::Panel(*dots, "PagerIndexImage", {0, 0}, {18, 18}, engine::Color::White());
    // The dot's panel is white, so the colour that shows comes from whichever of these two sprites
    // it carries.
    list->selectedPageSprite = InfoParts::PlainSprite(kDotSelected);
    list->notSelectedPageSprite = InfoParts::PlainSprite(kDotNotSelected);
    return list;
}

// The items named here must match those the popups' Open methods instantiate; with a different
// path, Open would not get the tree built here.
void RegisterInformationTemplates(engine::TemplateRegistry& templates) {
    templates.Register(
        AssetPath(AssetBundleItem::
                      Scenes__Information__InformationList__UITemplates__InformationListPopup),
        buildListPopup);
    templates.Register(
        AssetPath(
            AssetBundleItem::
                Scenes__Information__InformationDetails__UITemplates__InformationDetailsPopup),
        buildDetailsPopup);
}

}  // namespace Zavel::Scenes::Information
