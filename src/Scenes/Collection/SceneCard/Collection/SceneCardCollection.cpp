/*
 * Makes one item per card of a chapter and shows a filtered and sorted selection of them in the
 * scroll. A change of filter, sort type or direction runs filterAndSortItems, which picks and
 * orders card pointers, and then updateScrollItem, which switches and renumbers the existing items
 * to match. The scroll reports its focus to onChangeSelectCard, which fills the parts around the
 * run and notes the card that the favourite button acts on. The card pointers lead into the record
 * given to Initialize, and the items live until the next Initialize or until the component is
 * disabled.
 */
#include "Scenes/Collection/SceneCard/Collection/SceneCardCollection.h"

#include <algorithm>
#include <string_view>

#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/Data/SceneCollectionData.h"
#include "Common/Network/Http/Protocol/SceneCardFavoriteRequest.h"
#include "Common/Network/Http/Protocol/SceneCardFavoriteResponse.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Collection/Common/CollectionSpriteManager.h"
#include "Scenes/Collection/SceneCard/Collection/RadioButton.h"
#include "Scenes/Collection/SceneCard/Collection/SceneCardFlavor.h"
#include "Scenes/Collection/SceneCard/Collection/SceneCardItem.h"
#include "Scenes/Collection/SceneCard/Collection/SceneCardPreview.h"
#include "Scenes/Collection/SceneCard/Collection/SceneCardScroll.h"
#include "Scenes/Collection/SceneCard/Collection/ToggleButton.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "Scenes/Common/Utility/MessageText.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/text/case.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Collection::SceneCard::Collection {

namespace {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
using Zavel::Scenes::Common::Utility::MessageTextOrEmpty;

// Switches the whole object that carries the part; a part the template leaves unset is skipped.
template <class T>
void ShowObject(const engine::Ref<T>& part, bool isShown) {
    if (part) {
        part->Owner().SetActive(isShown);
    }
}

// The value of an enum named by a toggle's id, without regard to case; none for an id that
// names no value, which only a faulty template holds.
template <class E, std::size_t N>
std::optional<E> Named(const std::string& id, const std::pair<std::string_view, E> (&names)[N]) {
    // Both sides are lowered, so the ids "getdate" and "GetDate" both give SortType::GetDate.
    const std::string lower = engine::ToLowerInvariant(id);
    for (const auto& [name, value] : names) {
        if (engine::ToLowerInvariant(std::string(name)) == lower) {
            return value;
        }
    }
    return std::nullopt;
}

constexpr std::pair<std::string_view, Filter> kFilterNames[] = {
    {"All", Filter::All}, {"Favorite", Filter::Favorite}, {"Own", Filter::Own}};
constexpr std::pair<std::string_view, SortType> kSortNames[] = {{"Number", SortType::Number},
                                                                {"GetDate", SortType::GetDate}};

}  // namespace

SceneCardItem* SceneCardCollection::SelectedSceneCardItem() const {
    return selectedSceneCardItem.Get();
}

// Number order goes by chapterSceneNum alone. Date order puts owned cards first in both
// directions, then goes by registdt, and by number where dates are equal or the cards are unowned.
// With A owned since day 2, B owned since day 1 and unowned cards 3 and 5, ascending gives B, A,
// 3, 5 and descending gives A, B, 5, 3.
void SceneCardCollection::Sort(std::vector<CardData*>& cards, SortType type, bool ascending) {
    const auto byNumber = [ascending](const CardData* a, const CardData* b) {
        return ascending ? a->chapterSceneNum < b->chapterSceneNum
                         : a->chapterSceneNum > b->chapterSceneNum;
    };
    if (type == SortType::Number) {
        std::ranges::sort(cards, byNumber);
        return;
    }
    std::ranges::sort(cards, [&](const CardData* a, const CardData* b) {
        const bool ownsA = a->userData.has_value();
        const bool ownsB = b->userData.has_value();
        if (ownsA != ownsB) {
            return ownsA;
        }
        if (ownsA) {
            // An owned card without a date counts as the default DateTime, so two such cards tie
            // here and go by number.
            const auto gotA = a->userData->registdt.value_or(Zavel::Common::Utility::DateTime{});
            const auto gotB = b->userData->registdt.value_or(Zavel::Common::Utility::DateTime{});
            if (gotA != gotB) {
                return ascending ? gotA < gotB : gotA > gotB;
            }
        }
        return byNumber(a, b);
    });
}

// Adds the listeners once, since Initialize runs at each opening and a second set would handle
// every press twice. The lambdas hold a Ref and test it, so a call that comes after this component
// is gone does nothing.
void SceneCardCollection::wire() {
    if (isWired) {
        return;
    }
    isWired = true;
    engine::Ref<SceneCardCollection> self(this);
    if (sceneCardScroll) {
        sceneCardScroll->OnSelectChanged().AddListener([self](engine::RectTransform* item) {
            if (self) {
                self->onChangeSelectCard(item);
            }
        });
    }
    if (sortTypeRadioButton) {
        sortTypeRadioButton->OnValueChanged().AddListener([self](ToggleButton* toggle) {
            const auto value = toggle ? Named(toggle->id, kSortNames) : std::nullopt;
            if (self && value) {
                self->sortType = *value;
                // The order matters: updateScrollItem reads the list that filterAndSortItems has
                // just chosen and sorted.
                self->filterAndSortItems();
                self->updateScrollItem();
            }
        });
    }
    if (filterRadioButton) {
        filterRadioButton->OnValueChanged().AddListener([self](ToggleButton* toggle) {
            const auto value = toggle ? Named(toggle->id, kFilterNames) : std::nullopt;
            if (self && value) {
                self->filter = *value;
                self->filterAndSortItems();
                self->updateScrollItem();
            }
        });
    }
    if (sortButton) {
        sortButton->OnPressButton().AddListener([self](ToggleButton* toggle) {
            if (self && toggle) {
                self->isAscending = toggle->IsOn();
                self->filterAndSortItems();
                self->updateScrollItem();
            }
        });
    }
    if (favoriteButton) {
        favoriteButton->SetOnClickAction([self] {
            if (self) {
                self->onPressFavoriteButton();
            }
        });
    }
    if (flavorButton) {
        flavorButton->OnPressButton().AddListener([self](ToggleButton* toggle) {
            if (self && toggle && self->sceneCardFlavor) {
                self->sceneCardFlavor->Show(toggle->IsOn());
            }
        });
    }
}

// Puts the screen back to its defaults, waits for the pictures of the owned cards and then makes
// the items. The lists keep the addresses of the record's cards, so those cards must not move
// while the screen uses them, and collectionData itself is read again after the wait.
engine::Task SceneCardCollection::Initialize(CollectionData& collectionData,
                                             std::function<void()> backButtonHandler) {
    engine::Ref<SceneCardCollection> self(this);
    wire();
    if (templateSceneCardItem) {
        templateSceneCardItem->Owner().SetActive(false);
    }
    if (chapterNameText && collectionData.seriesPartChapter) {
        chapterNameText->SetTextFromMessageMasterIdFormat(
            "G_collection_chapter_fmt",
            MessageTextOrEmpty(collectionData.seriesPartChapter->partTitleMsgId),
            MessageTextOrEmpty(collectionData.seriesPartChapter->chapterTitleMsgId));
    }
    if (sceneCardFlavor) {
        sceneCardFlavor->Show(false);
    }
    // Items of an earlier opening hold pointers to that opening's cards, so they go before the
    // lists are filled anew.
    releaseItems();
    allSceneCardList.clear();
    if (collectionData.sceneCardList) {
        for (CardData& card : *collectionData.sceneCardList) {
            allSceneCardList.push_back(&card);
        }
    }
    nowSceneCardList = &allSceneCardList;
    // With no former card the first focus counts as a change. Otherwise onChangeSelectCard would
    // find the same id on reopening a chapter and leave the preview as it was.
    selectedSceneCardItem = nullptr;
    selectedSceneCard = nullptr;
    if (sortButton) {
        // On stands for ascending, as in the listener that reads IsOn, so this must agree with
        // isAscending below.
        sortButton->SetIsOn(true);
    }
    sortType = SortType::Number;
    isAscending = true;
    filter = Filter::All;
    if (sortTypeRadioButton) {
        // RadioButton compares ids exactly, unlike Named, so the template's toggle must be spelled
        // "Number" to be lit here. Selecting in code raises no change event, which is why the sort
        // and filter fields are set directly above.
        sortTypeRadioButton->SetToggleOn(std::string("Number"));
    }
    if (filterRadioButton) {
        filterRadioButton->SetToggleOn(std::string("All"));
    }
    // With All this sorts allSceneCardList itself, so the items made below follow the order of the
    // run and the loop index can serve as the card index.
    filterAndSortItems();
    Zavel::Common::Utility::LoadChecker checker;
    auto& sprites = Common::CollectionSpriteManager::Instance();
    for (const CardData* card : allSceneCardList) {
        // Only owned cards show their own picture, so only theirs are waited for. The items of
        // unowned cards request their frames later, without holding up the opening.
        if (card->userData) {
            const std::string rarity = std::to_string(card->rarity);
            sprites.PreloadSprite(Common::TargetSprite::SceneCard, card->sceneCardId, &checker);
            sprites.PreloadSprite(Common::TargetSprite::SceneCardFrameS, rarity, &checker);
            sprites.PreloadSprite(Common::TargetSprite::SceneCardFrameL, rarity, &checker);
        }
    }
    co_await checker.AllLoadWait();
    // The component may have been destroyed during the wait, so no member is touched before this
    // test.
    if (!self) {
        co_return;
    }
    std::vector<engine::RectTransform*> items;
    if (templateSceneCardItem) {
        for (std::size_t i = 0; i < allSceneCardList.size(); ++i) {
            CardData& card = *allSceneCardList[i];
            // An owned card is new if there is no last displayed date, or if it was registered
            // strictly after it. With a last display on day 5, a card of day 6 is new and one of
            // day 5 is not; an owned card without a date is new only in the first case.
            const bool isNew =
                card.userData && (!collectionData.lastDisplayedDate ||
                                  (card.userData->registdt &&
                                   *collectionData.lastDisplayedDate < *card.userData->registdt));
            engine::SceneObject* made = engine::SceneObject::Instantiate(
                templateSceneCardItem->Owner(), templateSceneCardItem->Owner().Parent());
            made->SetActive(true);
            auto* item = made->GetComponent<SceneCardItem>();
            item->Initialize(card, static_cast<int>(i), isNew, [self](SceneCardItem& tapped) {
                // A tap only moves the scroll; the details change when the scroll reports its new
                // selection. The index is read at the time of the tap, because updateScrollItem
                // renumbers the items.
                if (self && self->sceneCardScroll) {
                    self->sceneCardScroll->SetTargetScrollPosition(
                        static_cast<float>(tapped.CardIndex()));
                }
            });
            sceneCardItemList.emplace_back(item);
            items.push_back(&engine::RectTransform::Of(*made));
        }
    }
    if (sceneCardScroll) {
        sceneCardScroll->SetScrollItemList(items);
    }
    displayUnownMessageIfHavingNothing();
    if (ownCardNumText) {
        ownCardNumText->SetTextFromMessageMasterIdFormat("G_collection_own_card_num_fmt",
                                                         collectionData.ownSceneCardNum,
                                                         collectionData.totalSceneCardNum);
    }
    if (backButton) {
        backButton->SetOnClickAction(std::move(backButtonHandler));
    }
}

// Points nowSceneCardList at the list to show and sorts that list in place. Favorite needs
// userData as well, so its cards are a part of those of Own: of 10 cards with 6 owned and 2 of
// these marked, All gives 10, Own 6 and Favorite 2.
void SceneCardCollection::filterAndSortItems() {
    if (filter == Filter::All) {
        nowSceneCardList = &allSceneCardList;
    } else {
        filteredSceneCardList.clear();
        for (CardData* card : allSceneCardList) {
            if (card->userData && (filter == Filter::Own || card->userData->isFavorite)) {
                filteredSceneCardList.push_back(card);
            }
        }
        nowSceneCardList = &filteredSceneCardList;
    }
    Sort(*nowSceneCardList, sortType, isAscending);
}

// Builds the run again from the existing items: all are switched off, then those of the current
// list are switched on and numbered from 0 in list order. For a list of cards C, A the item of C
// gets 0 and that of A gets 1, whatever their order in sceneCardItemList.
void SceneCardCollection::updateScrollItem() {
    // Taken before the scroll is emptied and refilled, so a focus change reported on the way can't
    // alter which card is looked for.
    const CardData* noted =
        selectedSceneCardItem ? selectedSceneCardItem->SceneCardData() : nullptr;
    if (sceneCardScroll) {
        sceneCardScroll->ClearScrollItem();
    }
    for (const auto& item : sceneCardItemList) {
        if (item) {
            item->Owner().SetActive(false);
        }
    }
    std::vector<engine::RectTransform*> items;
    int remembered = -1;
    for (CardData* card : *nowSceneCardList) {
        const auto found = std::ranges::find_if(sceneCardItemList, [card](const auto& item) {
            return item && item->SceneCardData() &&
                   item->SceneCardData()->sceneCardId == card->sceneCardId;
        });
        if (found == sceneCardItemList.end()) {
            // A card without an item takes no number: the index comes from items.size(), so
            // positions in the scroll and card indexes stay equal.
            continue;
        }
        SceneCardItem& item = **found;
        const int index = static_cast<int>(items.size());
        item.SetCardIndex(index);
        item.Owner().SetActive(true);
        items.push_back(&engine::RectTransform::Of(item.Owner()));
        if (noted && card->sceneCardId == noted->sceneCardId) {
            remembered = index;
        }
    }
    if (sceneCardScroll) {
        sceneCardScroll->SetScrollItemList(items);
    }
    displayUnownMessageIfHavingNothing();
    // Only a card found beyond the first place needs a move. At 0, or at -1 when the filter has
    // dropped the card, the scroll stays where SetScrollItemList left it.
    if (remembered > 0 && sceneCardScroll) {
        sceneCardScroll->SetScrollPosition(static_cast<float>(remembered));
    }
}

// Makes the card of the focused item the selected one and fills the parts around it. A null rect,
// or an object without an item or card data, leaves everything as it was.
void SceneCardCollection::onChangeSelectCard(engine::RectTransform* rect) {
    auto* item = rect ? rect->Owner().GetComponent<SceneCardItem>() : nullptr;
    if (!item || !item->SceneCardData()) {
        return;
    }
    CardData& card = *item->SceneCardData();
    // The same card can be reported again after a sort or filter; comparing ids keeps the preview
    // from fading to the picture it already shows. An empty run clears selectedSceneCard, so the
    // next card is drawn even if it is the former one.
    if (!selectedSceneCard || selectedSceneCard->sceneCardId != card.sceneCardId) {
        if (sceneCardPreview) {
            sceneCardPreview->SetSceneCardAndCrossFade(&card, false);
        }
    }
    if (chapterSceneNumText) {
        chapterSceneNumText->SetTextFromMessageMasterIdFormat("G_collection_scene_card_num_fmt",
                                                              card.chapterSceneNum);
        // An empty run hides the number, so it is switched on again here.
        ShowObject(chapterSceneNumText, true);
    }
    const bool isOwned = card.userData.has_value();
    ShowObject(bgImage, isOwned);
    ShowObject(noBgImage, !isOwned);
    if (isOwned && bgImage) {
        Common::CollectionSpriteManager::Instance().RequestSprite(
            Common::TargetSprite::SceneCard, card.sceneCardId, nullptr,
            Scenes::Common::SetSpriteOnArrival(bgImage));
    }
    showFavorite(&card);
    if (sceneCardFlavor) {
        sceneCardFlavor->SetFlavorText(&card);
    }
    if (flavorButton) {
        flavorButton->Owner().SetActive(!card.flavorTextMsgId.empty());
    }
    if (newImage) {
        newImage->SetActive(item->IsNewCard());
    }
    // Noted last, as the comparison above needs the former card.
    selectedSceneCardItem = item;
    selectedSceneCard = &card;
}

// Null stands for no card and looks like an unowned one: the button can't be pressed and the mark
// is off.
void SceneCardCollection::showFavorite(const CardData* card) {
    const bool isOwned = card && card->userData;
    if (favoriteButton) {
        favoriteButton->SetInteractable(isOwned);
    }
    if (favoriteOnImage) {
        favoriteOnImage->SetActive(isOwned && card->userData->isFavorite);
    }
}

// Does nothing while the run has cards. For an empty run it sets the surroundings itself, as there
// is no item whose focus could do it.
void SceneCardCollection::displayUnownMessageIfHavingNothing() {
    if (!nowSceneCardList->empty()) {
        return;
    }
    ShowObject(chapterSceneNumText, false);
    ShowObject(bgImage, false);
    ShowObject(noBgImage, true);
    if (sceneCardPreview) {
        sceneCardPreview->SetNoCardImage(filter);
    }
    // From here the favourite button does nothing. selectedSceneCardItem is kept, so
    // updateScrollItem can go back to that card when a later filter shows it again.
    selectedSceneCard = nullptr;
    if (newImage) {
        newImage->SetActive(false);
    }
    if (sceneCardFlavor) {
        sceneCardFlavor->SetFlavorText(nullptr);
    }
    showFavorite(nullptr);
}

// Asks the server for the opposite of the present mark. Nothing changes on the screen until the
// answer comes, so the mark shows only what the server has confirmed.
void SceneCardCollection::onPressFavoriteButton() {
    if (!selectedSceneCard || !selectedSceneCard->userData || isChangingFavorite) {
        return;
    }
    isChangingFavorite = true;
    // The answer may come after another card took the focus: it changes the card it was for.
    CardData* card = selectedSceneCard;
    engine::Ref<SceneCardCollection> self(this);
    Zavel::Common::Network::Http::HttpManager::SendRequest<Protocol::SceneCardFavoriteRequest,
                                                           Protocol::SceneCardFavoriteResponse>(
        Protocol::SceneCardFavoriteRequest(card->sceneCardId, !card->userData->isFavorite),
        [self, card](const Protocol::SceneCardFavoriteResponse& answer) {
            if (!self) {
                return;
            }
            self->isChangingFavorite = false;
            // Without the card's part the answer changes nothing: the mark stays as shown.
            if (!answer.afterData) {
                return;
            }
            // The answer replaces the card's whole user data, not just the mark. The run isn't
            // filtered again here, so a card unmarked under Favorite stays in it until the next
            // filter or sort change.
            card->userData = *answer.afterData;
            if (self->selectedSceneCard == card) {
                self->showFavorite(card);
            }
        });
}

// The scroll is emptied first, as it was handed the rects of the objects destroyed below.
void SceneCardCollection::releaseItems() {
    if (sceneCardScroll) {
        sceneCardScroll->ClearScrollItem();
    }
    for (const auto& item : sceneCardItemList) {
        if (item) {
            engine::SceneObject::Destroy(&item->Owner());
        }
    }
    sceneCardItemList.clear();
}

void SceneCardCollection::OnDisable() {
    releaseItems();
    // The chapter's pictures go with its screen; after the visit there is no cache to clear.
    if (auto* sprites = Common::CollectionSpriteManager::Existing()) {
        // Covers the card pictures only; the frames are cached under other targets, which this
        // call doesn't name.
        sprites->ClearCache(Common::TargetSprite::SceneCard);
    }
    if (flavorButton) {
        // Matches the hidden flavour panel with which Initialize starts the next opening.
        flavorButton->SetIsOn(false);
    }
}

// Points the template references at the copy's own parts. A reference added to the class needs a
// line here too, or the copy would go on driving the original's part.
void SceneCardCollection::OnCloned(const engine::CloneMap& map) {
    chapterNameText = map.Remap(chapterNameText);
    chapterSceneNumText = map.Remap(chapterSceneNumText);
    ownCardNumText = map.Remap(ownCardNumText);
    bgImage = map.Remap(bgImage);
    noBgImage = map.Remap(noBgImage);
    sceneCardPreview = map.Remap(sceneCardPreview);
    newImage = map.Remap(newImage);
    templateSceneCardItem = map.Remap(templateSceneCardItem);
    sceneCardScroll = map.Remap(sceneCardScroll);
    sceneCardFlavor = map.Remap(sceneCardFlavor);
    filterRadioButton = map.Remap(filterRadioButton);
    sortTypeRadioButton = map.Remap(sortTypeRadioButton);
    sortButton = map.Remap(sortButton);
    favoriteButton = map.Remap(favoriteButton);
    favoriteOnImage = map.Remap(favoriteOnImage);
    flavorButton = map.Remap(flavorButton);
    backButton = map.Remap(backButton);
    // The copy's parts don't have its listeners yet, so its first Initialize must run wire in
    // full.
    isWired = false;
}

}  // namespace Zavel::Scenes::Collection::SceneCard::Collection
