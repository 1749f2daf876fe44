/*
 * Sets up one row of the voice list in its unlocked or its locked form. The unlocked path binds
 * the name and the play button and returns; the locked path binds no action and only writes the
 * unlock condition.
 */
#include "Scenes/Collection/CharaCard/VoiceItem.h"

#include "Common/Network/Http/Protocol/Data/CharaCardCollectionVoiceData.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Collection::CharaCard {

namespace {

using Zavel::Common::Network::Http::Protocol::Data::VoiceUnlockConditionType;

}  // namespace

void VoiceItem::Initialize(const std::string& charaCardId, const VoiceData& voice,
                           PressHandler handler) {
    if (ownedBlock) {
        ownedBlock->SetActive(voice.isUnlocked);
    }
    if (unownedBlock) {
        unownedBlock->SetActive(!voice.isUnlocked);
    }
    if (voice.isUnlocked) {
        if (voiceName) {
            voiceName->SetTextFromMessageMasterId(voice.voiceListMsgId);
        }
        if (playButton) {
            // The id is copied and the handler moved into the action, but the voice is held by
            // reference, so its record must stay in place as long as the button can be pressed.
            playButton->SetOnClickAction([charaCardId, &voice, handler = std::move(handler)] {
                if (handler) {
                    handler(charaCardId, voice);
                }
            });
        }
        return;
    }
    if (!unownedText) {
        return;
    }
    // The value goes into the message for its type: a chara_card_rank condition of 3 formats the
    // rank message with 3. A new condition type needs its own case, or the row keeps the
    // template's text.
    switch (voice.unlockConditionType) {
        case VoiceUnlockConditionType::chara_card_rank:
            unownedText->SetTextFromMessageMasterIdFormat(
                "G_collection_chara_voice_unlock_card_rank", voice.unlockConditionValue);
            break;
        case VoiceUnlockConditionType::chara_card_use_point:
            unownedText->SetTextFromMessageMasterIdFormat(
                "G_collection_chara_voice_unlock_use_point", voice.unlockConditionValue);
            break;
        default:
            // The template's text.
            break;
    }
}

// Each clone must show and hide its own blocks, so every scene reference is remapped.
void VoiceItem::OnCloned(const engine::CloneMap& map) {
    playButton = map.Remap(playButton);
    ownedBlock = map.Remap(ownedBlock);
    voiceName = map.Remap(voiceName);
    unownedBlock = map.Remap(unownedBlock);
    unownedText = map.Remap(unownedText);
}

}  // namespace Zavel::Scenes::Collection::CharaCard
