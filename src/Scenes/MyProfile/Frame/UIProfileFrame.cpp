/*
 * Builds the profile frame: header, footer, background colour and a horizontal scroller with the
 * profile, play data and character pages. Init wires the arrows and starts loadPages, which
 * requests three page templates and waits on the shared LoadChecker. Once they are in, the built
 * pages are packed into a gapless list that scroller, dots and titles index alike. From then on a
 * page change reported by the scroller passes through changeCurrentViewPage to setPageIndex, which
 * swaps the dots.
 */
#include "Scenes/MyProfile/Frame/UIProfileFrame.h"

#include <utility>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIPageScrollRect/UIPageScrollRect.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/ColorConstants.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Footer/Footer.h"
#include "Scenes/Common/Header/Header.h"
#include "Scenes/MyProfile/Contents/CharacterData/UICharaData.h"
#include "Scenes/MyProfile/Contents/PlayData/UIPlayData.h"
#include "Scenes/MyProfile/Contents/Profile/UIMyProfile.h"
#include "Scenes/MyProfile/MyProfileSceneDataPack.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::MyProfile::Frame {

namespace {

using Zavel::Common::UIComponents::UIPageScrollRect;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;

}  // namespace

// Call once per frame object: pages and dots are appended to their lists, which are not emptied
// first.
void UIProfileFrame::Init(std::shared_ptr<MyProfileSceneDataPack> dataPack,
                          std::function<void()> backToProfileSceneCallback,
                          std::shared_ptr<Zavel::Common::Utility::LoadChecker> checker) {
    engine::Ref<UIProfileFrame> self(this);
    if (rightPageButton) {
        rightPageButton->SetOnClickAction([self] {
            // The arrows only ask the scroller to slide; title and dots follow from its page
            // change action.
            if (self && self->contentsScrollRect) {
                self->contentsScrollRect->SlidePage(
                    static_cast<int>(UIPageScrollRect::ScrollDirection::Right));
            }
        });
    }
    if (leftPageButton) {
        leftPageButton->SetOnClickAction([self] {
            if (self && self->contentsScrollRect) {
                self->contentsScrollRect->SlidePage(
                    static_cast<int>(UIPageScrollRect::ScrollDirection::Left));
            }
        });
    }
    // The task gets its own shared hold on the checker, since it goes on waiting after Init has
    // returned.
    StartTask(loadPages(dataPack, std::move(backToProfileSceneCallback), checker));
    Scenes::Common::Header::Header::Create(checker.get(), Owner());
    // Without a data pack the footer gets an empty back action.
    std::function<void()> back = dataPack ? dataPack->SceneReturnAction() : nullptr;
    Scenes::Common::Footer::Footer::CreateUnder(checker.get(), Owner(), std::move(back), nullptr);
    for (const engine::Ref<engine::Image>& image : bgColorImageList) {
        if (image) {
            image->SetColor(Scenes::Common::ColorConstants::BackgroundBlue);
        }
    }
}

// The parameters are taken by value on purpose: the coroutine keeps them across its wait, where
// references to the caller's variables could dangle.
engine::Task UIProfileFrame::loadPages(
    std::shared_ptr<MyProfileSceneDataPack> dataPack,
    std::function<void()> backToProfileSceneCallback,
    std::shared_ptr<Zavel::Common::Utility::LoadChecker> checker) {
    // Lets the code after the wait and the template callbacks notice that the frame has been
    // destroyed meanwhile.
    engine::Ref<UIProfileFrame> self(this);
    // Pages go under the scroller's content object, or directly under the frame if there is no
    // scroller or it has no content.
    engine::SceneObject* content = contentsScrollRect && contentsScrollRect->Content()
                                       ? &contentsScrollRect->Content()->Owner()
                                       : &Owner();
    const auto& response = dataPack->GetResponse();
    // Each callback holds its own copy of the response and a share of the checker, so both are
    // still there when the template arrives. The page's Init passes the same checker on, which
    // ties its own loads to this wait.
    Scenes::Common::PlaceTemplate<Contents::Profile::UIMyProfile>(
        AssetPath(AssetBundleItem::Scenes__MyProfile__ProfileMyself__UITemplates__ProfileMyself),
        checker.get(), *content,
        [self, response, back = std::move(backToProfileSceneCallback),
         checker](Contents::Profile::UIMyProfile& page) {
            if (!self) {
                return;
            }
            // A missing profile part becomes a default-constructed one, so the page is built with
            // empty values instead of being left out.
            page.Init(response.profileData.value_or(Contents::Profile::UIMyProfile::ProfileData{}),
                      response.supportCharaData, back, checker.get());
            // Stored by page type, not by arrival, because the templates may finish in a different
            // order from the requests.
            self->profilePageContents[static_cast<int>(ProfilePageType::MyProfile)] = &page;
        });
    Scenes::Common::PlaceTemplate<Contents::PlayData::UIPlayData>(
        AssetPath(
            AssetBundleItem::Scenes__MyProfile__ProfilePlayData__UITemplates__ProfilePlayData),
        checker.get(), *content, [self, response, checker](Contents::PlayData::UIPlayData& page) {
            if (!self) {
                return;
            }
            page.Init(response.profileData.value_or(
                          Contents::PlayData::UIPlayData::Response::ProfileData{}),
                      response.playData, response.highScoreDeckData, checker.get());
            self->profilePageContents[static_cast<int>(ProfilePageType::PlayData)] = &page;
        });
    Scenes::Common::PlaceTemplate<Contents::CharacterData::UICharaData>(
        AssetPath(AssetBundleItem::
                      Scenes__MyProfile__ProfileCharacterData__UITemplates__ProfileCharacterData),
        checker.get(), *content,
        [self, response, checker](Contents::CharacterData::UICharaData& page) {
            if (!self) {
                return;
            }
            // No character list is handled as an empty one.
            page.Init(response.charaDataList.value_or(
                          std::vector<Contents::CharacterData::UICharaData::EachCharaData>{}),
                      checker.get());
            self->profilePageContents[static_cast<int>(ProfilePageType::CharacterData)] = &page;
        });
    // The slots can be read only after this wait; before it, a template may still be on its way.
    co_await checker->AllLoadWait();
    if (!self) {
        co_return;
    }
    // Only the pages that were built take a place, a dot and a title: the scroller's pages
    // and the dots count the same.
    std::vector<engine::RectTransform*> items;
    // Walks the slots in page type order. If the middle one of three is empty, the third page gets
    // sibling index 1 and becomes page 1, with no gap before it.
    for (const auto& page : profilePageContents) {
        if (page) {
            page->Owner().SetSiblingIndex(static_cast<int>(items.size()));
            items.push_back(&engine::RectTransform::Of(page->Owner()));
            pages.push_back(page);
        }
    }
    if (pagerIndexItem) {
        // The template dot serves as a pattern and stays hidden; the copies are shown one by one
        // after their sprite is set.
        pagerIndexItem->Owner().SetActive(false);
        for (std::size_t i = 0; i < pages.size(); ++i) {
            engine::SceneObject* copy = engine::SceneObject::Instantiate(
                pagerIndexItem->Owner(), pagerIndexItem->Owner().Parent(), false);
            auto* dot = copy->GetComponent<engine::Image>();
            // Every dot starts unselected; the changeCurrentViewPage call at the end lights the
            // first.
            dot->SetSprite(notSelectedPageSprite);
            copy->SetActive(true);
            pagerIndexItemList.emplace_back(dot);
        }
    }
    if (contentsScrollRect) {
        // Registered before the items are handed over, so a page change reported while they are
        // being set is not missed.
        contentsScrollRect->SetOnChangePageAction(
            [self](int page, UIPageScrollRect::ScrollDirection) {
                if (self) {
                    self->changeCurrentViewPage(page);
                }
            });
        contentsScrollRect->SetScrollItemList(items, PageWidth, 0);
    }
    // Sets the first title and dot directly, without relying on the scroller to report its
    // starting page. If no page was built, the range check returns and the title stays as it was.
    changeCurrentViewPage(0);
}

// pageNum indexes the packed list of built pages, not the page types.
void UIProfileFrame::changeCurrentViewPage(int pageNum) {
    if (pageNum < 0 || pageNum >= static_cast<int>(pages.size())) {
        return;
    }
    if (titleText && pages[pageNum]) {
        titleText->SetTextFromMessageMasterId(pages[pageNum]->GetTitleMessageId());
    }
    setPageIndex(pageNum);
}

// Has its own range check because the dots are optional: without a template dot the list is empty,
// and just the title changes.
void UIProfileFrame::setPageIndex(int pageNum) {
    if (pageNum < 0 || pageNum >= static_cast<int>(pagerIndexItemList.size())) {
        return;
    }
    // The old dot is put out before currentPageNum moves, since afterwards its index is lost.
    // Going from page 0 to 2 resets dot 0 and then lights dot 2; for the same page the dot ends up
    // selected again.
    if (currentPageNum < static_cast<int>(pagerIndexItemList.size()) &&
        pagerIndexItemList[currentPageNum]) {
        pagerIndexItemList[currentPageNum]->SetSprite(notSelectedPageSprite);
    }
    currentPageNum = pageNum;
    if (pagerIndexItemList[currentPageNum]) {
        pagerIndexItemList[currentPageNum]->SetSprite(selectedPageSprite);
    }
}

// Remaps the template's references, including each entry of the background list. The page and dot
// lists are not handled here, as loadPages fills them on the finished copy.
void UIProfileFrame::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    titleText = map.Remap(titleText);
    for (engine::Ref<engine::Image>& image : bgColorImageList) {
        image = map.Remap(image);
    }
    pagerIndexItem = map.Remap(pagerIndexItem);
    contentsScrollRect = map.Remap(contentsScrollRect);
    rightPageButton = map.Remap(rightPageButton);
    leftPageButton = map.Remap(leftPageButton);
}

}  // namespace Zavel::Scenes::MyProfile::Frame
