/*
 * Lists a card's voices in a popup built from a downloaded template and destroyed on closing.
 * Create hides the instance, gives it the voice player and starts setup on the caller's component;
 * setup makes the rows, binds the close button and shows the popup a frame later. A press on an
 * unlocked row comes back to the popup, which either passes it to the player or asks for a
 * download first.
 */
#include "Scenes/Collection/CharaCard/VoiceListPopup.h"

#include <stdexcept>

#include "Common/AssetBundle/AssetBundleDownloader.h"
#include "Common/Dialog/SystemDialog.h"
#include "Common/Network/Http/Protocol/Data/CharaCardDetailData.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Collection/CharaCard/VoiceItem.h"
#include "Scenes/Collection/CharaCard/VoicePlayer.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Collection::CharaCard {

VoiceListPopup* VoiceListPopup::Create(const CardData& charaCard,
                                       std::shared_ptr<VoicePlayer> voicePlayer,
                                       engine::Component& taskExecutor) {
    engine::SceneObject* instance = Scenes::Common::Dialog::InstantiateDownloadedTemplate(
        Scenes::Common::Dialog::AssetBundleItem::Scenes__Collection__UITemplates__VoiceList);
    auto* popup = instance->GetComponent<VoiceListPopup>();
    if (!popup) {
        engine::SceneObject::Destroy(instance);
        throw std::runtime_error("the voice list template holds no popup");
    }
    instance->SetActive(false);
    // Set before setup starts, because the row and close actions reach the player through the
    // popup.
    popup->voicePlayer = std::move(voicePlayer);
    // The popup is inactive by now, so the task is started on the caller's component instead of on
    // it.
    taskExecutor.StartTask(popup->setup(charaCard));
    return popup;
}

engine::Task VoiceListPopup::setup(const CardData& charaCard) {
    // The task belongs to another component, so the popup can be gone when it resumes; this
    // reference tells.
    engine::Ref<VoiceListPopup> self(this);
    if (titleText) {
        titleText->SetTextFromMessageMasterId("G_collection_chara_voice_title");
    }
    if (templateVoiceItem) {
        templateVoiceItem->Owner().SetActive(false);
    }
    // A card without a voice list still gets its popup, with the title and no rows.
    if (charaCard.collectionVoiceList && templateVoiceItem && scrollContent) {
        for (const VoiceData& voice : *charaCard.collectionVoiceList) {
            engine::SceneObject* made =
                engine::SceneObject::Instantiate(templateVoiceItem->Owner(), scrollContent.Get());
            auto* item = made->GetComponent<VoiceItem>();
            // The row keeps a reference into the card's own voice list, which is why the card must
            // outlive the popup.
            item->Initialize(charaCard.charaCardId, voice,
                             [self](const std::string& charaCardId, const VoiceData& pressed) {
                                 if (self) {
                                     self->onPressVoiceItem(charaCardId, pressed);
                                 }
                             });
            made->SetActive(true);
            itemList.emplace_back(item);
        }
    }
    if (closeButton) {
        // Copied, so the close action does not read the card record.
        const std::string charaCardId = charaCard.charaCardId;
        closeButton->SetOnClickAction([self, charaCardId] {
            if (!self) {
                return;
            }
            if (self->voicePlayer) {
                // Unloading comes before the destruction, since the player is reached through the
                // popup.
                self->voicePlayer->UnloadVoice(charaCardId);
            }
            engine::SceneObject::Destroy(&self->Owner());
        });
    }
    // Nothing of the list loads yet; the frame lets the items settle before it shows.
    co_await engine::NextFrame{};
    if (self) {
        Owner().SetActive(true);
    }
}

void VoiceListPopup::onPressVoiceItem(const std::string& charaCardId, const VoiceData& voice) {
    // The count takes no voice or card, so a single pending file, whichever it is, brings up the
    // dialog and nothing plays. Only at 0 does the press reach the player.
    if (Zavel::Common::AssetBundle::AssetBundleDownloader::Instance().GetAddDownloadFileCount() >
        0) {
        Zavel::Common::Dialog::SystemDialog::CreateOkDialogFromMessageMasterId(
            "G_collection_dlg_additional_voice_dl_required", nullptr);
        return;
    }
    if (voicePlayer) {
        voicePlayer->PlayVoiceAfterLoad(charaCardId, voice);
    }
}

void VoiceListPopup::OnCloned(const engine::CloneMap& map) {
    titleText = map.Remap(titleText);
    scrollContent = map.Remap(scrollContent);
    templateVoiceItem = map.Remap(templateVoiceItem);
    closeButton = map.Remap(closeButton);
    // Rows already made are remapped too, so that a clone's list names its own rows.
    for (auto& item : itemList) {
        item = map.Remap(item);
    }
}

}  // namespace Zavel::Scenes::Collection::CharaCard
