/*
 * Fills one rank's row, showing either the bonus text or the reached mark.
 */
#include "Scenes/DeckEdit/Dialogs/UICharaCardEachRankUpBonus.h"

#include "Common/UIComponents/UIText/UIText.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::DeckEdit {

void UICharaCardEachRankUpBonus::InitWith(int rank, const std::string& msgId, bool isAcquired) {
    rankText->SetTextFromMessageMasterIdFormat("G_commno_fromat_rank_label", rank);
    bonusText->SetTextFromMessageMasterId(msgId);
    // Both are set on each call, so a row can be filled again with another state.
    bonusText->Owner().SetActive(!isAcquired);
    acquiredImage->SetActive(isAcquired);
}

// Keeps a copied row from writing into its original.
void UICharaCardEachRankUpBonus::OnCloned(const engine::CloneMap& map) {
    rankText = map.Remap(rankText);
    bonusText = map.Remap(bonusText);
    acquiredImage = map.Remap(acquiredImage);
}

}  // namespace Zavel::Scenes::DeckEdit
