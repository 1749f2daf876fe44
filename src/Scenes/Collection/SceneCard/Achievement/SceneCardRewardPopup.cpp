/*
 * Builds the achievement popup of one chapter. Create loads the template, makes the popup from it,
 * fills it through setup and only then hands it to the opener's callback. setup clones the
 * template row once for each reward in the record, and from then on each row handles its own
 * receipt. The close button destroys the popup's owner, which an opener can notice through the
 * reference it holds.
 */
#include "Scenes/Collection/SceneCard/Achievement/SceneCardRewardPopup.h"

#include "Common/Network/Http/Protocol/Data/SceneCollectionData.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Collection/SceneCard/Achievement/SceneCardRewardItem.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Utility/MessageText.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Collection::SceneCard::Achievement {

void SceneCardRewardPopup::Create(const CollectionData& collectionData, engine::Component& opener,
                                  std::function<void(SceneCardRewardPopup*)> onOpened) {
    // The load may finish after this call returns, so the lambda holds the record's address;
    // nothing is copied from it until setup reads it.
    const CollectionData* record = &collectionData;
    engine::Ref<engine::Component> keeper(&opener);
    Scenes::Common::ChromeLoads::Current().Template(
        Scenes::Common::Dialog::AssetPath(
            Scenes::Common::Dialog::AssetBundleItem::
                Scenes__Collection__UITemplates__SceneCardAchievement),
        nullptr,
        [record, keeper,
         onOpened = std::move(onOpened)](std::shared_ptr<engine::ObjectTemplateAsset> asset) {
            // Without its opener the callback is not called at all, not even with null, and
            // nothing is instantiated.
            if (!keeper) {
                return;
            }
            engine::SceneObject* made = Scenes::Common::InstantiateTemplate(asset);
            auto* popup = made ? made->GetComponent<SceneCardRewardPopup>() : nullptr;
            if (popup) {
                popup->setup(*record);
            } else if (made) {
                // An instance that lacks the popup component would stay in the scene with no one
                // holding it, so it is destroyed and the callback gets null, as for a failed load.
                engine::SceneObject::Destroy(made);
            }
            if (onOpened) {
                onOpened(popup);
            }
        });
}

void SceneCardRewardPopup::setup(const CollectionData& collectionData) {
    if (templateRewardItem) {
        templateRewardItem->Owner().SetActive(false);
    }
    if (headerText) {
        headerText->SetTextFromMessageMasterId("G_collection_scene_achievement_header");
    }
    // Both ids stay empty when the record has no chapter; the rows are still built.
    std::string partId;
    std::string chapterId;
    if (const auto& chapter = collectionData.seriesPartChapter) {
        partId = chapter->partId;
        chapterId = chapter->chapterId;
        if (titleText) {
            titleText->SetTextFromMessageMasterIdFormat(
                "G_collection_scene_achievement_title_fmt",
                Scenes::Common::Utility::MessageTextOrEmpty(chapter->partTitleMsgId),
                Scenes::Common::Utility::MessageTextOrEmpty(chapter->chapterTitleMsgId));
        }
    }
    if (templateRewardItem && content && collectionData.rewardList) {
        for (const auto& reward : *collectionData.rewardList) {
            // The template row was switched off above so that it doesn't show as an extra entry,
            // hence each copy is switched on here.
            engine::SceneObject* row =
                engine::SceneObject::Instantiate(templateRewardItem->Owner(), &content->Owner());
            row->SetActive(true);
            auto* item = row->GetComponent<SceneCardRewardItem>();
            // The owned count comes from the record, the same number CalcReceivableRewardNum
            // compares with, so the rows with a receive button match the count on the chapter's
            // badge.
            item->Initialize(partId, chapterId, reward, collectionData.ownSceneCardNum, nullptr);
            itemList.emplace_back(item);
        }
    }
    if (closeButton) {
        engine::Ref<SceneCardRewardPopup> self(this);
        closeButton->SetOnClickAction([self] {
            if (self) {
                engine::SceneObject::Destroy(&self->Owner());
            }
        });
    }
}

void SceneCardRewardPopup::OnCloned(const engine::CloneMap& map) {
    headerText = map.Remap(headerText);
    titleText = map.Remap(titleText);
    content = map.Remap(content);
    templateRewardItem = map.Remap(templateRewardItem);
    closeButton = map.Remap(closeButton);
    for (auto& item : itemList) {
        item = map.Remap(item);
    }
}

}  // namespace Zavel::Scenes::Collection::SceneCard::Achievement
