/*
 * Holds one slot's lock state, card and unlock text, the text being composed once at construction
 * for the dialog to show later. No card is expressed by a marker model, not by null, so Content
 * can be read without a test.
 */
#include "Scenes/DeckEdit/SceneCard/SceneCardSlotModel.h"

#include "Common/Dialog/SystemDialog.h"
#include "Common/Master/MasterManager.h"
#include "Scenes/Common/Utility/MessageText.h"

namespace Zavel::Scenes::DeckEdit {

SceneCardSlotModel::SceneCardSlotModel(
    const Zavel::Common::Network::Http::Protocol::Data::SceneCardSlotData& slotData,
    std::shared_ptr<SceneCardModel> card)
    : Content(std::move(card)),
      IsUnlocked(slotData.state !=
                 Zavel::Common::Network::Http::Protocol::Data::SceneCardSlotUnlockState::locked) {
    const auto& text = slotData.unlockConditionText;
    const std::string formatId = text ? text->formatId : "";
    if (text && !text->arg.empty()) {
        const engine::FormatArg args[] = {engine::FormatArg(text->arg)};
        UnlockConditionText = Scenes::Common::Utility::MessageText(formatId, args);
    } else {
        // Without an argument the text is shown as written, "{0}" and all.
        UnlockConditionText =
            formatId.empty()
                ? ""
                : Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(formatId);
    }
    // The card must not be null; an empty slot is built with the marker, whose flag is read here.
    IsEmpty = Content->IsEmptyContent;
}

// IsSelected is left out and falls back to false, whereas assignment copies it.
SceneCardSlotModel::SceneCardSlotModel(const SceneCardSlotModel& slot)
    : UnlockConditionText(slot.UnlockConditionText),
      Content(slot.Content),
      IsUnlocked(slot.IsUnlocked),
      IsEmpty(slot.IsEmpty) {}

void SceneCardSlotModel::OpenUnlockConditionDialog() const {
    const engine::FormatArg args[] = {engine::FormatArg(UnlockConditionText)};
    Zavel::Common::Dialog::SystemDialog::CreateOkDialog(
        Scenes::Common::Utility::MessageText("G_deckEdit_scene_message_0001", args).c_str(),
        nullptr);
}

void SceneCardSlotModel::SetCard(std::shared_ptr<SceneCardModel> card) {
    // Stopping here keeps a card offered to a locked slot from being marked as equipped.
    if (!IsUnlocked) {
        Content = SceneCardModel::EmptyCard();
        return;
    }
    // The one empty marker is shared by every slot; it is never equipped.
    if (!card->IsEmptyContent) {
        card->IsEquipped = true;
    }
    // Read before the move below, which leaves card null.
    IsEmpty = card->IsEmptyContent;
    Content = std::move(card);
}

}  // namespace Zavel::Scenes::DeckEdit
