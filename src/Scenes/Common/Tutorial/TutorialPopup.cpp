/*
 * Builds the pages and page icons of a tutorial popup by cloning one template page and one
 * template icon, then keeps arrows, icons and OK in step with the page shown. An arrow tap only
 * asks the scroll view to slide; the view's page-change callback leads to onPageChanged, where the
 * current page is updated, so swipes and taps share one path. The load checker handed to the pages
 * as they are drawn decides whether the frame is made at once or by a task.
 */
#include "Scenes/Common/Tutorial/TutorialPopup.h"

#include <utility>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UISwitchSprite/UISwitchImage.h"
#include "Scenes/Common/Popup/ContentsWrapPopup.h"
#include "Scenes/Common/Tutorial/UITutorialContents.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Common::Tutorial {

using Zavel::Common::Network::Http::Protocol::TutorialContentsData;
using Zavel::Common::UIComponents::UISwitchImage;

TutorialPopup* TutorialPopup::Create(const std::vector<TutorialContentsData>& datas, bool isAdvice,
                                     std::function<void()> onPopupClosed) {
    auto* popup = engine::Runtime::Current().Templates().Instantiate<TutorialPopup>(TemplatePath);
    popup->initWith(datas, isAdvice, std::move(onPopupClosed));
    return popup;
}

void TutorialPopup::initWith(const std::vector<TutorialContentsData>& datas, bool isAdvice,
                             std::function<void()> onPopupClosed) {
    contentsDatas = datas;
    totalPage = static_cast<int>(contentsDatas.size());
    scrollItems.reserve(contentsDatas.size());
    // at(0) throws on an empty list. The template page itself serves as page 1, so the loop below
    // clones only the rest: three pages need two copies.
    contentsOriginal->Redraw(contentsDatas.at(0), &initChecker);
    scrollItems.push_back(&engine::RectTransform::Of(contentsOriginal->Owner()));
    pageIcons = {pageIconOriginal};
    currentPage = 1;
    for (int k = 1; k < totalPage; ++k) {
        engine::SceneObject* page = engine::SceneObject::Instantiate(
            contentsOriginal->Owner(), contentsOriginal->Owner().Parent());
        page->GetComponent<UITutorialContents>()->Redraw(contentsDatas[k], &initChecker);
        scrollItems.push_back(&engine::RectTransform::Of(*page));
        engine::SceneObject* icon = engine::SceneObject::Instantiate(
            pageIconOriginal->Owner(), pageIconOriginal->Owner().Parent());
        pageIcons.emplace_back(icon->GetComponent<UISwitchImage>());
    }
    for (std::size_t i = 0; i < pageIcons.size(); ++i) {
        pageIcons[i]->ChangeImage(i == 0);
    }
    // With one page, onPageChanged turns back both directions as out of range, so OK would never
    // appear unless shown here.
    okButton->Owner().SetActive(!isAdvice || totalPage == 1);

    // The callbacks hold a Ref and test it, so a tap or page change arriving after the popup is
    // destroyed does nothing.
    engine::Ref<TutorialPopup> self(this);
    okButton->SetOnClickAction([self, onPopupClosed] {
        if (!self) {
            return;
        }
        if (self->popupImpl) {
            engine::SceneObject::Destroy(&self->popupImpl->Owner());
        }
        if (onPopupClosed) {
            onPopupClosed();
        }
    });
    previousButton->SetOnClickAction([self] {
        if (self) {
            self->onNaviButtonTapped(ScrollDirection::Left);
        }
    });
    nextButton->SetOnClickAction([self] {
        if (self) {
            self->onNaviButtonTapped(ScrollDirection::Right);
        }
    });
    previousButton->SetInteractable(false);
    nextButton->SetInteractable(totalPage > 1);

    const float pageWidth = engine::RectTransform::Of(contentsOriginal->Owner()).GetRect().width;
    pageScrollRect->SetScrollItemList(scrollItems, pageWidth, 0);
    pageScrollRect->SetOnChangePageAction([self](int page, ScrollDirection direction) {
        if (self) {
            self->onPageChanged(page, direction);
        }
    });
    // popupImpl stays empty until the frame exists, which with pictures still loading is after
    // Create has returned.
    if (initChecker.IsFinish()) {
        popupImpl = Popup::ContentsWrapPopup::Create(Owner(), true);
    } else {
        StartTask(wrapWhenLoaded());
    }
}

engine::Task TutorialPopup::wrapWhenLoaded() {
    co_await initChecker.AllLoadWait();
    popupImpl = Popup::ContentsWrapPopup::Create(Owner(), true);
}

void TutorialPopup::onNaviButtonTapped(ScrollDirection direction) {
    if ((direction == ScrollDirection::Left && currentPage == 1) ||
        (direction == ScrollDirection::Right && currentPage == totalPage)) {
        return;
    }
    pageScrollRect->SlidePage(static_cast<int>(direction));
}

// pageIndex counts from 0, currentPage from 1. With three pages, index 1 gives page 2 and both
// arrows on; index 2 gives page 3, Next off and OK shown. OK is not hidden again, so turning back
// keeps it.
void TutorialPopup::onPageChanged(int pageIndex, ScrollDirection direction) {
    if ((direction == ScrollDirection::Left && currentPage == 1) ||
        (direction == ScrollDirection::Right && currentPage == totalPage) || pageIndex < 0 ||
        pageIndex + 1 > totalPage) {
        return;
    }
    currentPage = pageIndex + 1;
    previousButton->SetInteractable(pageIndex != 0);
    nextButton->SetInteractable(pageIndex + 1 != totalPage);
    for (std::size_t i = 0; i < pageIcons.size(); ++i) {
        pageIcons[i]->ChangeImage(static_cast<int>(i) == pageIndex);
    }
    if (currentPage == totalPage) {
        okButton->Owner().SetActive(true);
    }
}

// Points the copied references at the copy's own parts; otherwise initWith would fill the
// template's page and buttons.
void TutorialPopup::OnCloned(const engine::CloneMap& map) {
    okButton = map.Remap(okButton);
    contentsOriginal = map.Remap(contentsOriginal);
    pageScrollRect = map.Remap(pageScrollRect);
    pageIconOriginal = map.Remap(pageIconOriginal);
    previousButton = map.Remap(previousButton);
    nextButton = map.Remap(nextButton);
}

}  // namespace Zavel::Scenes::Common::Tutorial
