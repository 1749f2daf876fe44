/*
 * Runs the chara-card menu: Initialize builds one carousel item per collection that has cards, and
 * scrolling to an item cross-fades the large picture. Opening a collection, from an item or from
 * the list popup, and coming back are coroutines that close the screen, swap menu and collection
 * view, then open the screen again. Both share isChangingScreen, so only one swap runs at a time.
 * Items, handlers and pictures point into collectionList, and the save data carries the chosen
 * collection and cards between the two screens.
 */
#include "Scenes/Collection/CharaCard/CharaCardMenu.h"

#include <algorithm>

#include "Common/Network/Http/Protocol/Data/CharaCollectionData.h"
#include "Common/Transition/TransitionAnimator.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UISelectableScrollList/UISelectableScrollList.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Collection/CharaCard/CharaCardCollection.h"
#include "Scenes/Collection/CharaCard/CharaCardImage.h"
#include "Scenes/Collection/CharaCard/CharaCardItem.h"
#include "Scenes/Collection/CharaCard/List/CharaCardListPopup.h"
#include "Scenes/Collection/CollectionSaveData.h"
#include "Scenes/Collection/Common/CollectionSpriteManager.h"
#include "Scenes/Collection/ServerStoreDataManager.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Utility/DateUtility.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Collection::CharaCard {

namespace {

using Zavel::Common::Network::Http::Protocol::Data::CharaCardDetailData;
using Zavel::Common::Transition::TransitionAnimator;
using Zavel::Common::UIComponents::UISelectableScrollList;

// Owning a card means that its userInfo is present; the item, the picture and the collection view
// test the same thing.
bool IsOwned(const CharaCardDetailData& card) {
    return card.userInfo.has_value();
}

const CharaCardDetailData* FindCard(const std::vector<CharaCardDetailData>& cards,
                                    const std::string& charaCardId) {
    // The result points into the given vector, so it is valid only while that vector is neither
    // changed nor moved from. An unknown id gives null.
    const auto found = std::ranges::find(cards, charaCardId, &CharaCardDetailData::charaCardId);
    return found != cards.end() ? &*found : nullptr;
}

// The card a collection's item shows: the main deck's card in the centred collection, else
// the remembered one when owned, else the first owned; with nothing owned the remembered
// one, else none.
const CharaCardDetailData* ChosenCard(const std::vector<CharaCardDetailData>& cards,
                                      const std::string* mainCardId,
                                      const std::optional<std::string>& rememberedId) {
    // The main deck's card is returned without an ownership test. An id that is not in this
    // collection falls through to the remembered card.
    if (mainCardId) {
        if (const auto* card = FindCard(cards, *mainCardId)) {
            return card;
        }
    }
    const CharaCardDetailData* remembered = rememberedId ? FindCard(cards, *rememberedId) : nullptr;
    if (remembered && IsOwned(*remembered)) {
        return remembered;
    }
    // List order decides here. With A unowned and B and C owned, remembering C gives C, while
    // remembering A gives B; if none were owned, remembering A would give A, which the item then
    // shows as a silhouette.
    if (const auto owned = std::ranges::find_if(cards, IsOwned); owned != cards.end()) {
        return &*owned;
    }
    return remembered;
}

}  // namespace

CharaCardMenu::CharaCardMenu() = default;
CharaCardMenu::~CharaCardMenu() = default;

CharaCardImage* CharaCardMenu::FrontImage() const {
    return frontCharaCardImage.Get();
}

CharaCardCollection* CharaCardMenu::CollectionView() const {
    return charaCardCollection.Get();
}

List::CharaCardListPopup* CharaCardMenu::ListPopup() const {
    return charaCardListPopup.Get();
}

void CharaCardMenu::OnDestroy() {
    // The popup is kept after its first creation and shown again on later presses, so the menu
    // destroys it together with itself.
    if (charaCardListPopup) {
        engine::SceneObject::Destroy(&charaCardListPopup->Owner());
    }
}

void CharaCardMenu::OnCreate() {
    // Templates start hidden and Initialize activates only those it fills: with five templates and
    // three collections, two stay hidden.
    for (const auto& item : charaCardTemplateItemList) {
        if (item) {
            item->Owner().SetActive(false);
        }
    }
}

void CharaCardMenu::Initialize(std::vector<CollectionData> collections,
                               std::shared_ptr<CollectionSaveData> save,
                               const std::optional<std::string>& selectCharaCardId,
                               Zavel::Common::Utility::LoadChecker* checker,
                               engine::Component& executor) {
    taskExecutor = &executor;
    // From here on items, click handlers and pictures hold pointers to this list's elements, and
    // markOpened finds its record by address. The list must not be resized or replaced while they
    // are in use.
    collectionList = std::move(collections);
    saveData = std::move(save);
    std::string centredCollectionId = saveData->charaCollectionId;
    bool isCentredByMainCard = false;
    // The first collection holding the given card becomes the centred one. If none holds it, the
    // saved collection stays centred and the flag stays false, so ChosenCard is given no main
    // card.
    if (selectCharaCardId) {
        for (const CollectionData& collection : collectionList) {
            if (collection.charaCardList &&
                FindCard(*collection.charaCardList, *selectCharaCardId)) {
                centredCollectionId = collection.collectionId;
                isCentredByMainCard = true;
                break;
            }
        }
    }
    if (charaCardImage) {
        // The template's picture goes in front, over a copy of it that shows the card before.
        engine::SceneObject* copy = engine::SceneObject::Instantiate(
            charaCardImage->Owner(), charaCardImage->Owner().Parent());
        backCharaCardImage = copy->GetComponent<CharaCardImage>();
        frontCharaCardImage = charaCardImage;
        frontCharaCardImage->Owner().SetAsLastSibling();
    }
    CharaCardItem* defaultItem = nullptr;
    for (const CollectionData& collection : collectionList) {
        if (!collection.charaCardList || collection.charaCardList->empty()) {
            continue;
        }
        const bool isCentred = collection.collectionId == centredCollectionId;
        const CharaCardDetailData* card =
            ChosenCard(*collection.charaCardList,
                       isCentred && isCentredByMainCard ? &*selectCharaCardId : nullptr,
                       saveData->GetSelectedCharaCardId(collection.collectionId));
        // Preloads both name images with the same collection and name ids that CharaCardImage
        // passes to its name frame. Cards that are not owned are skipped because the picture shows
        // no name for them.
        if (card && IsOwned(*card) && card->collectionInfo) {
            using Common::TargetSprite;
            auto& sprites = Common::CollectionSpriteManager::Instance();
            for (const auto target :
                 {TargetSprite::CollectionCharaName, TargetSprite::CollectionCharaNameRoman}) {
                sprites.PreloadCollectionCharaNameSprite(target, card->collectionInfo->collectionId,
                                                         card->collectionInfo->charaNameImgId,
                                                         checker);
            }
        }
        // The index is the number of items built so far, not the position in collectionList, so a
        // collection skipped for having no cards uses up no template.
        CharaCardItem* item = makeItem(charaCardItemList.size());
        if (!item) {
            break;
        }
        item->Owner().SetActive(true);
        item->SetCharaCard(collection, card, checker);
        bindItem(*item);
        charaCardItemList.emplace_back(item);
        // The first item is the fallback, and the centred collection's item replaces it when
        // reached. If the centred collection was skipped as empty, the carousel therefore starts
        // on the first item.
        if (!defaultItem || isCentred) {
            defaultItem = item;
        }
    }
    if (scrollList && !charaCardItemList.empty()) {
        std::vector<engine::RectTransform*> rects;
        int defaultIndex = 0;
        // The rects keep the order of charaCardItemList; changeToCharaCollection relies on this
        // when it turns an item's position there into a scroll position.
        for (const auto& item : charaCardItemList) {
            if (item.Get() == defaultItem) {
                defaultIndex = static_cast<int>(rects.size());
            }
            rects.push_back(&engine::RectTransform::Of(item->Owner()));
        }
        scrollList->SetScrollItemList(rects, defaultIndex);
        engine::Ref<CharaCardMenu> self(this);
        // Added after the list is filled, so the starting item does not depend on this event:
        // selectCharaCard below sets both pictures directly.
        scrollList->OnSelectChanged().AddListener([self](engine::RectTransform* selected) {
            if (self) {
                self->onChangeCharaCard(selected);
            }
        });
    }
    selectCharaCard(defaultItem);
    bindButtons();
    setShowMenu(true);
}

CharaCardItem* CharaCardMenu::makeItem(std::size_t index) {
    if (charaCardTemplateItemList.empty()) {
        return nullptr;
    }
    if (index < charaCardTemplateItemList.size()) {
        return charaCardTemplateItemList[index].Get();
    }
    // Past the last template the originals are copied in turn: with three templates, index 4
    // copies template 1. The copy still looks like an item that is already filled, so the caller
    // has to set its card.
    const CharaCardItem* original =
        charaCardTemplateItemList[index % charaCardTemplateItemList.size()].Get();
    if (!original) {
        return nullptr;
    }
    engine::SceneObject* copy =
        engine::SceneObject::Instantiate(original->Owner(), original->Owner().Parent());
    return copy->GetComponent<CharaCardItem>();
}

void CharaCardMenu::onChangeCharaCard(engine::RectTransform* selected) {
    // The scroll list reports only a rect, so the item is found by comparing the scene objects
    // that own them.
    const auto found = std::ranges::find_if(charaCardItemList, [selected](const auto& item) {
        return item && selected && &item->Owner() == &selected->Owner();
    });
    if (found == charaCardItemList.end()) {
        return;
    }
    CharaCardItem* item = found->Get();
    const CharaCardDetailData* card = item->DisplayCardData();
    // Scrolling onto a collection with nothing owned changes nothing: the pictures, the selected
    // item and the saved collection stay with the last owned one. The same stop keeps a card
    // already in front from fading in again.
    if (!card || !IsOwned(*card) || !frontCharaCardImage ||
        frontCharaCardImage->DisplayCardData() == card) {
        return;
    }
    // The back picture must take the old card before the front one is given the new card, because
    // the old card is read from the front picture. The new card then fades in over the old one.
    if (backCharaCardImage) {
        backCharaCardImage->SetupCharaCard(frontCharaCardImage->DisplayCardData(), 0);
    }
    frontCharaCardImage->SetupCharaCard(card, charaImageFadeTime);
    saveData->charaCollectionId = item->Collection()->collectionId;
    selectedCharaCardItem = item;
}

void CharaCardMenu::selectCharaCard(CharaCardItem* item) {
    // A repeated call for the selected item leaves the pictures alone. Otherwise both get the same
    // card with no fade, so no older card remains behind the front one.
    if (!item || item == selectedCharaCardItem.Get()) {
        return;
    }
    selectedCharaCardItem = item;
    for (const auto& image : {frontCharaCardImage, backCharaCardImage}) {
        if (image) {
            image->SetupCharaCard(item->DisplayCardData(), 0);
        }
    }
}

void CharaCardMenu::bindItem(CharaCardItem& item) {
    auto* button = item.charaCardButton
                       ? item.charaCardButton->GetComponent<Zavel::Common::UIComponents::UIButton>()
                       : nullptr;
    if (!button) {
        return;
    }
    engine::Ref<CharaCardMenu> self(this);
    const CollectionData* collection = item.Collection();
    // The handler keeps the collection's address, not the item's card. Passing no card id lets the
    // collection view fall back to the remembered card.
    button->SetOnClickAction([self, collection] {
        if (self) {
            self->startChangeToCharaCollection(collection, std::nullopt);
        }
    });
}

void CharaCardMenu::startChangeToCharaCollection(const CollectionData* collection,
                                                 std::optional<std::string> charaCardId) {
    // A second tap behind the fade would open a collection twice.
    if (taskExecutor && !isChangingScreen) {
        isChangingScreen = true;
        // The task is started on the executor given to Initialize and not on the menu, whose own
        // object is deactivated halfway through.
        taskExecutor->StartTask(changeToCharaCollection(collection, std::move(charaCardId)));
    }
}

void CharaCardMenu::onPressCharaListButton() {
    if (charaCardListPopup) {
        charaCardListPopup->Show();
        return;
    }
    engine::Ref<CharaCardMenu> self(this);
    // The popup is made on the first press only. Its callback passes the chosen card's id along,
    // so the view opens on that card if it is owned, unlike a tap on a carousel item.
    charaCardListPopup = List::CharaCardListPopup::Create(
        collectionList, [self](const CollectionData& collection, const CharaCardDetailData& card) {
            if (self) {
                self->startChangeToCharaCollection(&collection, card.charaCardId);
            }
        });
}

engine::Task CharaCardMenu::changeToCharaCollection(const CollectionData* collection,
                                                    std::optional<std::string> charaCardId) {
    // Kept in the coroutine's frame so that it can be tested after each wait. The menu may be
    // destroyed meanwhile, and then neither its members nor the collection pointer may be touched.
    engine::Ref<CharaCardMenu> self(this);
    auto* transitions = TransitionAnimator::Instance();
    if (transitions) {
        co_await transitions->PlayScreenClose(TransitionAnimator::Pattern::Fade, 0);
    }
    if (!self) {
        co_return;
    }
    if (charaCardListPopup) {
        charaCardListPopup->Hide();
    }
    // The carousel comes to the opened collection, ready for the return.
    const auto found = std::ranges::find_if(charaCardItemList, [collection](const auto& item) {
        return item && item->Collection() == collection;
    });
    if (found != charaCardItemList.end()) {
        if (scrollList) {
            scrollList->SetScrollPosition(static_cast<int>(found - charaCardItemList.begin()));
        }
        selectCharaCard(found->Get());
    }
    Owner().SetActive(false);
    // The view is built on the first opening only; later openings find it inactive and reuse it.
    // The checker is a local of the coroutine, so it lives across the wait, and self is tested
    // again afterwards because the menu may have gone during loading.
    if (!charaCardCollection && Owner().Parent()) {
        Zavel::Common::Utility::LoadChecker checker;
        Scenes::Common::PlaceTemplate<CharaCardCollection>(
            Scenes::Common::Dialog::AssetPath(
                Scenes::Common::Dialog::AssetBundleItem::
                    Scenes__Collection__UITemplates__CharaCardCollection),
            &checker, *Owner().Parent(), [self](CharaCardCollection& view) {
                if (self) {
                    self->charaCardCollection = &view;
                    // In the menu's place: under whatever the scene draws above the menu.
                    view.Owner().SetSiblingIndex(self->Owner().SiblingIndex() + 1);
                }
            });
        co_await checker.AllLoadWait();
        if (!self) {
            co_return;
        }
    }
    if (charaCardCollection) {
        charaCardCollection->Owner().SetActive(true);
        // Initialize runs on every opening, also for a reused view. The back handler it is given
        // takes the same isChangingScreen flag as the way in, so repeated presses start a single
        // return.
        charaCardCollection->Initialize(*collection, charaCardId, saveData, [self] {
            if (self && self->taskExecutor && !self->isChangingScreen) {
                self->isChangingScreen = true;
                self->taskExecutor->StartTask(self->backToCharaCardMenu());
            }
        });
    } else {
        // Without its view the collection cannot open: the menu stays.
        Owner().SetActive(true);
    }
    if (charaCardCollection && collection->hasNewCharaCard) {
        markOpened(*collection);
    }
    saveData->charaCollectionId = collection->collectionId;
    // Cleared whether or not the view could be made; if it stayed set, every later tap to open a
    // collection or go back would be ignored.
    isChangingScreen = false;
    if (transitions) {
        co_await transitions->PlayScreenOpen();
    }
}

void CharaCardMenu::markOpened(const CollectionData& opened) {
    // The view has already marked its new cards from the old date: they show on this visit
    // and not on the next.
    const auto record = std::ranges::find_if(
        collectionList, [&opened](const CollectionData& held) { return &held == &opened; });
    if (record == collectionList.end()) {
        return;
    }
    for (const auto& item : charaCardItemList) {
        if (item && item->Collection() == &opened && item->newImage) {
            item->newImage->SetActive(false);
        }
    }
    ServerStoreDataManager::Instance().AddDisplayedCharaCollectionId(record->collectionId);
    // With the flag cleared, a later SetCharaCard on the item keeps the badge off, and opening the
    // collection again does not come back to markOpened.
    record->hasNewCharaCard = false;
    record->lastDisplayedDate = Scenes::Common::Utility::DateUtility::Now();
}

engine::Task CharaCardMenu::backToCharaCardMenu() {
    engine::Ref<CharaCardMenu> self(this);
    auto* transitions = TransitionAnimator::Instance();
    if (transitions) {
        co_await transitions->PlayScreenClose(TransitionAnimator::Pattern::Fade, 0);
    }
    if (!self) {
        co_return;
    }
    if (charaCardCollection) {
        // Only hidden, not destroyed, so that the next opening can reuse it.
        charaCardCollection->Owner().SetActive(false);
    }
    Owner().SetActive(true);
    // The view may have centred another card of the collection: the item and both pictures
    // follow it.
    CharaCardItem* item = selectedCharaCardItem.Get();
    if (item && item->Collection() && item->Collection()->charaCardList) {
        const auto remembered = saveData->GetSelectedCharaCardId(item->Collection()->collectionId);
        const CharaCardDetailData* card =
            remembered ? FindCard(*item->Collection()->charaCardList, *remembered) : nullptr;
        // Only an owned card that differs from the item's is applied. If the item shows B and the
        // save data now remembers C, the item and both pictures go to C; if it still remembers B,
        // no sprite is requested again.
        if (card && IsOwned(*card) && card != item->DisplayCardData()) {
            item->SetCharaCard(*item->Collection(), card, nullptr);
            for (const auto& image : {frontCharaCardImage, backCharaCardImage}) {
                if (image) {
                    image->SetupCharaCard(card, 0);
                }
            }
        }
    }
    isChangingScreen = false;
    if (transitions) {
        co_await transitions->PlayScreenOpen();
    }
}

void CharaCardMenu::setShowMenu(bool isShow) {
    for (const auto& part : hideMenuPartsList) {
        if (part) {
            part->SetActive(isShow);
        }
    }
    // The button that brings the menu back is always in the opposite state to the parts it
    // restores, so hiding them leaves a way to return.
    if (showMenuButton) {
        showMenuButton->Owner().SetActive(!isShow);
    }
}

void CharaCardMenu::bindButtons() {
    engine::Ref<CharaCardMenu> self(this);
    // Actions are plain function pointers, so they can capture nothing and reach the menu only
    // through the argument, after self has been tested. A button missing from the template is
    // skipped.
    const auto bind = [self](const engine::Ref<Zavel::Common::UIComponents::UIButton>& button,
                             void (*action)(CharaCardMenu&)) {
        if (button) {
            button->SetOnClickAction([self, action] {
                if (self) {
                    action(*self);
                }
            });
        }
    };
    bind(hideMenuButton, [](CharaCardMenu& menu) { menu.setShowMenu(false); });
    bind(charaListButton, [](CharaCardMenu& menu) { menu.onPressCharaListButton(); });
    bind(showMenuButton, [](CharaCardMenu& menu) { menu.setShowMenu(true); });
    // Towards the items on the left the row moves right, and the other way round.
    bind(leftArrowButton, [](CharaCardMenu& menu) {
        if (menu.scrollList) {
            menu.scrollList->SlidePage(
                static_cast<int>(UISelectableScrollList::ScrollDirection::Right), 1);
        }
    });
    bind(rightArrowButton, [](CharaCardMenu& menu) {
        if (menu.scrollList) {
            menu.scrollList->SlidePage(
                static_cast<int>(UISelectableScrollList::ScrollDirection::Left), 1);
        }
    });
}

// Points the template's references at the clone's own objects. The two stacked pictures, the built
// items and the selected item are not remapped here; they are filled in by Initialize.
void CharaCardMenu::OnCloned(const engine::CloneMap& map) {
    charaCardImage = map.Remap(charaCardImage);
    scrollList = map.Remap(scrollList);
    for (auto& item : charaCardTemplateItemList) {
        item = map.Remap(item);
    }
    hideMenuButton = map.Remap(hideMenuButton);
    showMenuButton = map.Remap(showMenuButton);
    leftArrowButton = map.Remap(leftArrowButton);
    rightArrowButton = map.Remap(rightArrowButton);
    charaListButton = map.Remap(charaListButton);
    charaCardCollection = map.Remap(charaCardCollection);
    charaCardListPopup = map.Remap(charaCardListPopup);
    taskExecutor = map.Remap(taskExecutor);
    for (auto& part : hideMenuPartsList) {
        part = map.Remap(part);
    }
}

}  // namespace Zavel::Scenes::Collection::CharaCard
