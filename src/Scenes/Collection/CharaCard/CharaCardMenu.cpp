#include "Scenes/Collection/CharaCard/CharaCardMenu.h"

#include <algorithm>

#include "Common/Network/Http/Protocol/Data/CharaCollectionData.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UISelectableScrollList/UISelectableScrollList.h"
#include "Scenes/Collection/CharaCard/CharaCardImage.h"
#include "Scenes/Collection/CharaCard/CharaCardItem.h"
#include "Scenes/Collection/CollectionSaveData.h"
#include "Scenes/Collection/Common/CollectionSpriteManager.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Collection::CharaCard {

namespace {

using Zavel::Common::Network::Http::Protocol::Data::CharaCardDetailData;
using Zavel::Common::UIComponents::UISelectableScrollList;

bool IsOwned(const CharaCardDetailData& card) {
    return card.userInfo.has_value();
}

const CharaCardDetailData* FindCard(const std::vector<CharaCardDetailData>& cards,
                                    const std::string& charaCardId) {
    const auto found = std::ranges::find(cards, charaCardId, &CharaCardDetailData::charaCardId);
    return found != cards.end() ? &*found : nullptr;
}

// The card a collection's item shows: the main deck's card in the centred collection, else
// the remembered one when owned, else the first owned; with nothing owned the remembered
// one, else none.
const CharaCardDetailData* ChosenCard(const std::vector<CharaCardDetailData>& cards,
                                      const std::string* mainCardId,
                                      const std::optional<std::string>& rememberedId) {
    if (mainCardId) {
        if (const auto* card = FindCard(cards, *mainCardId)) {
            return card;
        }
    }
    const CharaCardDetailData* remembered = rememberedId ? FindCard(cards, *rememberedId) : nullptr;
    if (remembered && IsOwned(*remembered)) {
        return remembered;
    }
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

void CharaCardMenu::OnCreate() {
    for (const auto& item : charaCardTemplateItemList) {
        if (item) {
            item->Owner().SetActive(false);
        }
    }
}

void CharaCardMenu::Initialize(std::vector<CollectionData> collections,
                               std::shared_ptr<CollectionSaveData> save,
                               const std::optional<std::string>& selectCharaCardId,
                               Zavel::Common::Utility::LoadChecker* checker) {
    collectionList = std::move(collections);
    saveData = std::move(save);
    std::string centredCollectionId = saveData->charaCollectionId;
    bool isCentredByMainCard = false;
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
        CharaCardItem* item = makeItem(charaCardItemList.size());
        if (!item) {
            break;
        }
        item->Owner().SetActive(true);
        item->SetCharaCard(collection, card, checker);
        charaCardItemList.emplace_back(item);
        if (!defaultItem || isCentred) {
            defaultItem = item;
        }
    }
    if (scrollList && !charaCardItemList.empty()) {
        std::vector<engine::RectTransform*> rects;
        int defaultIndex = 0;
        for (const auto& item : charaCardItemList) {
            if (item.Get() == defaultItem) {
                defaultIndex = static_cast<int>(rects.size());
            }
            rects.push_back(&engine::RectTransform::Of(item->Owner()));
        }
        scrollList->SetScrollItemList(rects, defaultIndex);
        engine::Ref<CharaCardMenu> self(this);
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
    const auto found = std::ranges::find_if(charaCardItemList, [selected](const auto& item) {
        return item && selected && &item->Owner() == &selected->Owner();
    });
    if (found == charaCardItemList.end()) {
        return;
    }
    CharaCardItem* item = found->Get();
    const CharaCardDetailData* card = item->DisplayCardData();
    if (!card || !IsOwned(*card) || !frontCharaCardImage ||
        frontCharaCardImage->DisplayCardData() == card) {
        return;
    }
    if (backCharaCardImage) {
        backCharaCardImage->SetupCharaCard(frontCharaCardImage->DisplayCardData(), 0);
    }
    frontCharaCardImage->SetupCharaCard(card, charaImageFadeTime);
    saveData->charaCollectionId = item->Collection()->collectionId;
    selectedCharaCardItem = item;
}

void CharaCardMenu::selectCharaCard(CharaCardItem* item) {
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

void CharaCardMenu::setShowMenu(bool isShow) {
    for (const auto& part : hideMenuPartsList) {
        if (part) {
            part->SetActive(isShow);
        }
    }
    if (showMenuButton) {
        showMenuButton->Owner().SetActive(!isShow);
    }
}

void CharaCardMenu::bindButtons() {
    engine::Ref<CharaCardMenu> self(this);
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
    for (auto& part : hideMenuPartsList) {
        part = map.Remap(part);
    }
}

}  // namespace Zavel::Scenes::Collection::CharaCard
