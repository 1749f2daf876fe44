/*
 * Builds the card grid once from a downloaded template and then only shows or hides it. Create
 * instantiates the popup and starts setup as a task on it; setup clones the template item for each
 * card and waits for the pictures before the window appears. Show and Hide toggle the owner, so
 * the items are kept between openings.
 */
#include "Scenes/Collection/CharaCard/List/CharaCardListPopup.h"

#include <stdexcept>

#include "Common/Network/Http/Protocol/Data/CharaCollectionData.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Collection/CharaCard/List/CharaCardItem.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Collection::CharaCard::List {

CharaCardListPopup* CharaCardListPopup::Create(const std::vector<CollectionData>& collectionList,
                                               SelectHandler selectCollectionHandler) {
    engine::SceneObject* instance = Scenes::Common::Dialog::InstantiateDownloadedTemplate(
        Scenes::Common::Dialog::AssetBundleItem::Scenes__Collection__UITemplates__CharaCardList);
    auto* popup = instance->GetComponent<CharaCardListPopup>();
    if (!popup) {
        // The instance already exists at this point, so it is destroyed before the throw rather
        // than left behind.
        engine::SceneObject::Destroy(instance);
        throw std::runtime_error("the chara card list template holds no popup");
    }
    // The handler is taken by value and so lives in the task's frame, while the list is taken by
    // reference and not copied.
    popup->StartTask(popup->setup(collectionList, std::move(selectCollectionHandler)));
    return popup;
}

engine::Task CharaCardListPopup::setup(const std::vector<CollectionData>& collectionList,
                                       SelectHandler handler) {
    // Taken before the wait, so that setup can tell afterwards whether the popup still exists.
    engine::Ref<CharaCardListPopup> self(this);
    if (templateCardItem) {
        templateCardItem->Owner().SetActive(false);
    }
    if (windowBlock) {
        windowBlock->SetActive(false);
    }
    if (titleText) {
        titleText->SetTextFromMessageMasterId("G_collection_chara_list_title");
    }
    // Lives in the task's frame across the wait below, since the items hand its address to their
    // picture requests.
    Zavel::Common::Utility::LoadChecker checker;
    if (templateCardItem && content) {
        for (const CollectionData& collection : collectionList) {
            if (!collection.charaCardList) {
                continue;
            }
            for (const auto& card : *collection.charaCardList) {
                engine::SceneObject* made =
                    engine::SceneObject::Instantiate(templateCardItem->Owner(), &content->Owner());
                auto* item = made->GetComponent<CharaCardItem>();
                // The template was hidden above, so each clone is switched on explicitly.
                made->SetActive(true);
                // The handler is copied, not moved, because every item needs one.
                item->Initialize(collection, card, handler, &checker);
                itemList.emplace_back(item);
            }
        }
    }
    // Only owned cards request a picture: of 3 cards with 2 owned, 2 requests are given the
    // checker.
    co_await checker.AllLoadWait();
    if (!self) {
        co_return;
    }
    if (closeButton) {
        closeButton->SetOnClickAction([self] {
            if (self) {
                self->Hide();
            }
        });
    }
    if (windowBlock) {
        windowBlock->SetActive(true);
    }
}

void CharaCardListPopup::Show() {
    Owner().SetActive(true);
}

void CharaCardListPopup::Hide() {
    // Opened again at the top of the list.
    if (content) {
        // Only y is reset; x keeps its value.
        engine::Vec2 position = content->AnchoredPosition();
        position.y = 0;
        content->SetAnchoredPosition(position);
    }
    Owner().SetActive(false);
}

void CharaCardListPopup::OnCloned(const engine::CloneMap& map) {
    windowBlock = map.Remap(windowBlock);
    titleText = map.Remap(titleText);
    content = map.Remap(content);
    templateCardItem = map.Remap(templateCardItem);
    closeButton = map.Remap(closeButton);
    for (auto& item : itemList) {
        item = map.Remap(item);
    }
}

}  // namespace Zavel::Scenes::Collection::CharaCard::List
