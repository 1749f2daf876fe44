/*
 * Builds a page and a dot for each notice from two hidden templates, then keeps the lit dot and
 * the automatic turning in step with the scroll view. The arrows and the timer both go through
 * slide, while the scroll view's page callback moves the dot through setPageIndex. The timer
 * counts only after StartBannerRotationTimer.
 */
#include "Scenes/Information/UIRotationBannerList.h"

#include "Common/Network/Http/Protocol/Data/InformationData.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIPageScrollRect/UIPageScrollRect.h"
#include "Scenes/Information/UIRotationBanner.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Information {

void UIRotationBannerList::Init(
    const std::vector<Zavel::Common::Network::Http::Protocol::Data::InformationData>&
        bannerDataList) {
    // The templates serve as patterns and are hidden so they don't show as an extra page and dot;
    // the copies are switched on below.
    banner->Owner().SetActive(false);
    pagerIndexImage->Owner().SetActive(false);
    engine::SceneObject* content = &bannerScroll->Content()->Owner();
    std::vector<engine::RectTransform*> pages;
    for (const auto& data : bannerDataList) {
        engine::SceneObject* page =
            engine::SceneObject::Instantiate(banner->Owner(), content, false);
        page->SetActive(true);
        auto* made = page->GetComponent<UIRotationBanner>();
        made->Init(data);
        banners.emplace_back(made);
        pages.push_back(&engine::RectTransform::Of(*page));
        engine::SceneObject* dot = engine::SceneObject::Instantiate(
            pagerIndexImage->Owner(), pagerIndexImage->Owner().Parent(), false);
        dot->SetActive(true);
        auto* dotImage = dot->GetComponent<engine::Image>();
        dotImage->SetSprite(notSelectedPageSprite);
        pagerIndexImageList.emplace_back(dotImage);
    }
    engine::Ref<UIRotationBannerList> self(this);
    // With no page or one, the scroll view is switched off, which makes scrollRuns false, so the
    // arrows and the timer do nothing either.
    if (pagerIndexImageList.size() < 2) {
        bannerScroll->SetEnabled(false);
    } else {
        bannerScroll->SetScrollItemList(pages, PageWidth, 0);
        bannerScroll->SetOnChangePageAction(
            [self](int page, Zavel::Common::UIComponents::UIPageScrollRect::ScrollDirection) {
                if (self) {
                    self->setPageIndex(page);
                }
            });
        // Movement of the scroll position restarts the wait, so the strip doesn't turn by itself
        // right after a drag.
        bannerScroll->OnValueChanged().AddListener([self](engine::Vec2) {
            if (self) {
                self->previewTimer = 0;
            }
        });
    }
    rightPageButton->SetOnClickAction([self] {
        if (self) {
            self->slide(1);
        }
    });
    leftPageButton->SetOnClickAction([self] {
        if (self) {
            self->slide(-1);
        }
    });
    // Lights the first dot; with no notices the range check makes this call do nothing.
    setPageIndex(0);
}

bool UIRotationBannerList::scrollRuns() const {
    return bannerScroll && bannerScroll->IsActiveAndEnabled();
}

void UIRotationBannerList::slide(int direction) {
    if (!scrollRuns()) {
        return;
    }
    bannerScroll->SlidePage(direction);
    previewTimer = 0;
}

void UIRotationBannerList::OnUpdate() {
    if (!isFinishInit || !scrollRuns()) {
        return;
    }
    // A timer at 9.99 and a frame of 0.02 give 10.01, which reaches the interval of 10; slide then
    // turns the page and sets the timer back to 0.
    previewTimer += static_cast<float>(engine::Time::DeltaTime());
    if (previewTimer >= ReStartAutoAnimationInterval) {
        slide(1);
    }
}

void UIRotationBannerList::setPageIndex(int pageNum) {
    if (pageNum < 0 || pageNum >= static_cast<int>(pagerIndexImageList.size())) {
        return;
    }
    // The old dot is cleared before the new one is lit, so a call for the current page still
    // leaves its dot lit.
    pagerIndexImageList[currentPageNum]->SetSprite(notSelectedPageSprite);
    currentPageNum = pageNum;
    pagerIndexImageList[currentPageNum]->SetSprite(selectedPageSprite);
}

void UIRotationBannerList::OnCloned(const engine::CloneMap& map) {
    bannerScroll = map.Remap(bannerScroll);
    rightPageButton = map.Remap(rightPageButton);
    leftPageButton = map.Remap(leftPageButton);
    banner = map.Remap(banner);
    pagerIndexImage = map.Remap(pagerIndexImage);
}

}  // namespace Zavel::Scenes::Information
