/*
 * The server's answer is kept in collectionList, and the carousel's items are built on pointers
 * into it. From then on two paths feed the upper part: a selection in the carousel changes the
 * title at once and notes the chapter, and the timer in OnUpdate moves the preview on to that
 * chapter's next card. Opening a chapter and coming back are tasks that swap two sibling screens
 * while a fade covers them. Both share isChangingScreen, which is set before a task starts and
 * cleared once the screens are swapped.
 */
#include "Scenes/Collection/SceneCard/SceneCardMenu.h"

#include <algorithm>

#include "Common/Extensions/TransformExtensions.h"
#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/CollectionSceneCardListRequest.h"
#include "Common/Network/Http/Protocol/CollectionSceneCardListResponse.h"
#include "Common/Transition/TransitionAnimator.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UISelectableScrollList/UISelectableScrollList.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Collection/CollectionSaveData.h"
#include "Scenes/Collection/Common/CollectionSpriteManager.h"
#include "Scenes/Collection/SceneCard/ChapterItem.h"
#include "Scenes/Collection/SceneCard/ChapterTitle.h"
#include "Scenes/Collection/SceneCard/Collection/SceneCardCollection.h"
#include "Scenes/Collection/SceneCard/Collection/SceneCardPreview.h"
#include "Scenes/Collection/ServerStoreDataManager.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Utility/DateUtility.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Collection::SceneCard {

namespace {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
using Zavel::Common::Transition::TransitionAnimator;
using Zavel::Common::UIComponents::UISelectableScrollList;

}  // namespace

SceneCardMenu::SceneCardMenu() = default;
SceneCardMenu::~SceneCardMenu() = default;

ChapterItem* SceneCardMenu::DisplayChapterItem() const {
    return displayChapterItem.Get();
}

Collection::SceneCardCollection* SceneCardMenu::CollectionView() const {
    return sceneCardCollection.Get();
}

void SceneCardMenu::OnCreate() {
    if (templateChapterItem) {
        templateChapterItem->Owner().SetActive(false);
    }
}

void SceneCardMenu::Initialize(std::shared_ptr<CollectionSaveData> save,
                               const std::shared_ptr<Zavel::Common::Utility::LoadChecker>& checker,
                               engine::Component& executor) {
    // Hidden here as well as in OnCreate, so that the template stays out of sight whichever of the
    // two runs first.
    if (templateChapterItem) {
        templateChapterItem->Owner().SetActive(false);
    }
    saveData = std::move(save);
    taskExecutor = &executor;
    engine::Ref<SceneCardMenu> self(this);
    // The answer may come after the caller has dropped its checker, so the closure does not keep
    // it alive. The loads then start with a null checker and nobody counts them.
    std::weak_ptr<Zavel::Common::Utility::LoadChecker> watched = checker;
    Zavel::Common::Network::Http::HttpManager::SendRequest<
        Protocol::CollectionSceneCardListRequest, Protocol::CollectionSceneCardListResponse>(
        Protocol::CollectionSceneCardListRequest{},
        [self, watched](const Protocol::CollectionSceneCardListResponse& answer) {
            // Chapters come once a visit; a second answer would rebuild under the views.
            if (!self || self->isInitialized) {
                return;
            }
            const auto alive = watched.lock();
            // An answer without a list counts as an empty one: the menu still becomes initialized,
            // with no items.
            self->initialize(answer.sceneCollectionList ? *answer.sceneCollectionList
                                                        : std::vector<CollectionData>{},
                             alive.get());
        });
}

void SceneCardMenu::initialize(std::vector<CollectionData> collections,
                               Zavel::Common::Utility::LoadChecker* loadChecker) {
    // Moved into place before any address is taken: the entries, the items and displaySceneCard
    // point into this vector, so it must not grow or be replaced afterwards.
    collectionList = std::move(collections);
    auto& sprites = Common::CollectionSpriteManager::Instance();
    for (const CollectionData& chapter : collectionList) {
        if (chapter.seriesPartChapter) {
            sprites.PreloadSprite(Common::TargetSprite::ChapterTitle,
                                  chapter.seriesPartChapter->chapterId, loadChecker);
        }
    }
    // Too few chapters for the carousel to loop: the run repeats, the repeats sharing the
    // chapter's record.
    std::vector<CollectionData*> entries;
    for (CollectionData& chapter : collectionList) {
        entries.push_back(&chapter);
    }
    // The run appended to itself, doubling, until it is long enough: 2 chapters give 8.
    while (!entries.empty() && entries.size() < static_cast<std::size_t>(scrollItemNumMin)) {
        // Taken before the copying, because the vector grows inside the loop. With a minimum of 6,
        // 3 chapters give 6, 4 give 8 and 5 give 10. Whole runs are appended, so the order of the
        // chapters holds across the joins.
        const std::size_t count = entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            entries.push_back(entries[i]);
        }
    }
    std::vector<engine::RectTransform*> rects;
    if (templateChapterItem) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            CollectionData& entry = *entries[i];
            engine::SceneObject* made = engine::SceneObject::Instantiate(
                templateChapterItem->Owner(), templateChapterItem->Owner().Parent());
            // The template being copied was made inactive, so the copy is switched on explicitly.
            made->SetActive(true);
            if (entry.seriesPartChapter) {
                made->SetName(entry.seriesPartChapter->chapterId);
            }
            engine::RectTransform& rect = engine::RectTransform::Of(*made);
            // Neighbours lean opposite ways: with an angle of 3, items 0, 1, 2 are turned by -3,
            // 3, -3.
            Zavel::Common::Extensions::SetLocalEulerAnglesZ(
                made->GetTransform(), i % 2 == 1 ? chapterItemAngle : -chapterItemAngle);
            auto* item = made->GetComponent<ChapterItem>();
            engine::Ref<SceneCardMenu> self(this);
            item->Setup(entry, entry.ownSceneCardNum, entry.totalSceneCardNum, loadChecker,
                        [self](ChapterItem& selected) {
                            // The record passed on lies in collectionList, so it stays valid for
                            // as long as the menu does.
                            if (self && selected.Collection()) {
                                self->startChangeToSceneCardCollection(*selected.Collection());
                            }
                        });
            chapterItemList.emplace_back(item);
            rects.push_back(&rect);
        }
    }
    // The next visit opens on the chapter opened last.
    int defaultIndex = 0;
    // A repeated chapter has several items with the same id, and the first of them is taken. An id
    // that is not found, or none saved, leaves the run at its first item.
    for (std::size_t i = 0; i < chapterItemList.size(); ++i) {
        if (saveData && !saveData->sceneCollectionChapterId.empty() &&
            chapterItemList[i]->ChapterId() == saveData->sceneCollectionChapterId) {
            defaultIndex = static_cast<int>(i);
            break;
        }
    }
    if (scrollList && !rects.empty()) {
        scrollList->SetScrollItemList(rects, defaultIndex);
        engine::Ref<SceneCardMenu> self(this);
        // Added after the list is set, so that a selection reported during the set-up does not
        // reach the menu. The first chapter is shown explicitly below instead.
        scrollList->OnSelectChanged().AddListener([self](engine::RectTransform* selected) {
            if (self) {
                self->onChangedSelectChapter(selected);
            }
        });
    }
    if (!chapterItemList.empty()) {
        // Instant, as there is no earlier picture to fade from.
        changeChapterTitleAndSceneCardImage(chapterItemList[defaultIndex].Get(), true);
    }
    bindArrows();
    // Set last, since OnUpdate waits for it before it touches the items.
    isInitialized = true;
}

void SceneCardMenu::OnUpdate() {
    if (!isInitialized) {
        return;
    }
    // Unscaled time keeps the preview's pace the same when the game's time is slowed or stopped.
    timeFromChangedPreview += engine::Time::UnscaledDeltaTime();
    // Selecting a chapter does not restart this count, so with 3 seconds set the preview follows a
    // swipe after anything from a moment to about 3 seconds.
    if (timeFromChangedPreview > previewUpdateTimeSec) {
        changeChapterTitleAndSceneCardImage(displayChapterItem.Get(), false);
        timeFromChangedPreview = 0;
    }
}

// The list reports the rectangle in focus, so the item is found by the scene object the two share.
// A null or unknown rectangle leaves the title and the chapter as they were.
void SceneCardMenu::onChangedSelectChapter(engine::RectTransform* selected) {
    const auto found = std::ranges::find_if(chapterItemList, [selected](const auto& item) {
        return item && selected && &item->Owner() == &selected->Owner();
    });
    if (found == chapterItemList.end()) {
        return;
    }
    if (chapterTitle) {
        chapterTitle->SetChapterTitle((*found)->ChapterId());
    }
    // The preview follows at its next tick.
    displayChapterItem = *found;
}

// Every call that gets past the checks asks the chapter for its next card, so calling this again
// is not neutral: it can move the preview on. A chapter without its record changes nothing.
void SceneCardMenu::changeChapterTitleAndSceneCardImage(ChapterItem* chapterItem, bool isInstant) {
    if (!chapterItem || !chapterItem->Collection() ||
        !chapterItem->Collection()->seriesPartChapter) {
        return;
    }
    if (chapterTitle) {
        chapterTitle->SetChapterTitle(chapterItem->ChapterId());
    }
    const auto* card = chapterItem->GetNextDisplayCard();
    // The cards are compared by address. A chapter that hands back the card already on show starts
    // no fade, so the picture stays still.
    if (card != displaySceneCard && sceneCardPreview) {
        sceneCardPreview->SetSceneCardAndCrossFade(card, isInstant);
    }
    displayChapterItem = chapterItem;
    displaySceneCard = card;
}

void SceneCardMenu::startChangeToSceneCardCollection(CollectionData& collectionData) {
    if (taskExecutor && !isChangingScreen) {
        // Set before the task starts, so that a second tap is refused even while the task has yet
        // to reach its first wait.
        isChangingScreen = true;
        taskExecutor->StartTask(changeToSceneCardCollection(collectionData));
    }
}

// The menu may be destroyed during any of the waits, so self is tested after each one before a
// member or the chapter's record, which lives in the menu, is used again. The last wait needs no
// test because nothing follows it.
engine::Task SceneCardMenu::changeToSceneCardCollection(CollectionData& collectionData) {
    engine::Ref<SceneCardMenu> self(this);
    const std::string chapterId =
        collectionData.seriesPartChapter ? collectionData.seriesPartChapter->chapterId : "";
    auto* transitions = TransitionAnimator::Instance();
    if (transitions) {
        // The swap below happens once the fade has closed, so neither screen is seen appearing or
        // vanishing.
        co_await transitions->PlayScreenClose(TransitionAnimator::Pattern::Fade, 0);
    }
    if (!self) {
        co_return;
    }
    Owner().SetActive(false);
    // The chapter's screen is loaded at the first opening and kept. Later openings skip this block
    // and initialize the same screen with another chapter.
    if (!sceneCardCollection && Owner().Parent()) {
        // This checker counts the one load started here, so the wait below does not depend on what
        // else is loading.
        Zavel::Common::Utility::LoadChecker checker;
        Scenes::Common::PlaceTemplate<Collection::SceneCardCollection>(
            Scenes::Common::Dialog::AssetPath(
                Scenes::Common::Dialog::AssetBundleItem::
                    Scenes__Collection__UITemplates__SceneCardCollection),
            &checker, *Owner().Parent(), [self](Collection::SceneCardCollection& view) {
                if (self) {
                    self->sceneCardCollection = &view;
                    // In the menu's place: under whatever the scene draws above the menu.
                    view.Owner().SetSiblingIndex(self->Owner().SiblingIndex() + 1);
                }
            });
        co_await checker.AllLoadWait();
        if (!self) {
            co_return;
        }
    }
    if (sceneCardCollection) {
        sceneCardCollection->Owner().SetActive(true);
        // Named first: a closure made inside a co_await expression is destroyed twice.
        std::function<void()> back = [self] {
            if (self && self->taskExecutor && !self->isChangingScreen) {
                self->isChangingScreen = true;
                self->taskExecutor->StartTask(self->backToSceneCardMenu());
            }
        };
        co_await sceneCardCollection->Initialize(collectionData, back);
        if (!self) {
            co_return;
        }
        // This must come after Initialize, which still has to see the old date and flag.
        if (collectionData.hasNewSceneCard) {
            // The list has marked its new cards from the old date: they show on this opening
            // and not on the next.
            for (const auto& item : chapterItemList) {
                // Compared by record and not by item, so that all the repeats of the chapter in
                // the carousel are told, not just the one tapped.
                if (item && item->Collection() == &collectionData) {
                    item->OnOpendedChapter();
                }
            }
            ServerStoreDataManager::Instance().AddDisplayedChapterId(chapterId);
            collectionData.hasNewSceneCard = false;
            collectionData.lastDisplayedDate = Scenes::Common::Utility::DateUtility::Now();
        }
        if (saveData) {
            saveData->sceneCollectionChapterId = chapterId;
        }
    } else {
        // Without its screen the chapter cannot open: the menu stays.
        Owner().SetActive(true);
    }
    // Cleared before the fade opens, so that the way back can already be taken while it plays.
    isChangingScreen = false;
    if (transitions) {
        co_await transitions->PlayScreenOpen();
    }
}

// The opening in reverse, with the same tests after a wait. The chapter's screen is only hidden,
// ready for the next opening.
engine::Task SceneCardMenu::backToSceneCardMenu() {
    engine::Ref<SceneCardMenu> self(this);
    auto* transitions = TransitionAnimator::Instance();
    if (transitions) {
        co_await transitions->PlayScreenClose(TransitionAnimator::Pattern::Fade, 0);
    }
    if (!self) {
        co_return;
    }
    if (sceneCardCollection) {
        sceneCardCollection->Owner().SetActive(false);
    }
    Owner().SetActive(true);
    isChangingScreen = false;
    if (transitions) {
        co_await transitions->PlayScreenOpen();
    }
}

void SceneCardMenu::SetSideShown(bool isShown) {
    if (sceneCardCollection) {
        sceneCardCollection->Owner().SetActive(false);
    }
    Owner().SetActive(isShown);
}

void SceneCardMenu::OnDestroy() {
    // The chapter's screen sits beside the menu, not inside it.
    if (sceneCardCollection) {
        engine::SceneObject::Destroy(&sceneCardCollection->Owner());
    }
}

void SceneCardMenu::bindArrows() {
    engine::Ref<SceneCardMenu> self(this);
    // Towards the chapters on the left the row moves right, and the other way round.
    const auto bind = [self](const engine::Ref<Zavel::Common::UIComponents::UIButton>& button,
                             UISelectableScrollList::ScrollDirection direction) {
        if (!button) {
            return;
        }
        button->SetOnClickAction([self, direction] {
            if (self && self->scrollList) {
                // One page is one chapter, because the template makes the content exactly as wide
                // as the distance between items.
                self->scrollList->SlidePage(static_cast<int>(direction), 1);
            }
        });
    };
    bind(leftArrowButton, UISelectableScrollList::ScrollDirection::Right);
    bind(rightArrowButton, UISelectableScrollList::ScrollDirection::Left);
}

void SceneCardMenu::OnCloned(const engine::CloneMap& map) {
    sceneCardPreview = map.Remap(sceneCardPreview);
    chapterTitle = map.Remap(chapterTitle);
    scrollList = map.Remap(scrollList);
    templateChapterItem = map.Remap(templateChapterItem);
    leftArrowButton = map.Remap(leftArrowButton);
    rightArrowButton = map.Remap(rightArrowButton);
    taskExecutor = map.Remap(taskExecutor);
    sceneCardCollection = map.Remap(sceneCardCollection);
}

}  // namespace Zavel::Scenes::Collection::SceneCard
