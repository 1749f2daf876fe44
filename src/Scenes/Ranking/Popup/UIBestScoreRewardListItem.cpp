/*
 * Fills one row of the score rewards from a threshold, an item and a flag. Init writes into the
 * parts the row refers to, and OnCloned must have pointed those at the copy's own parts before a
 * cloned row is filled.
 */
#include "Scenes/Ranking/Popup/UIBestScoreRewardListItem.h"

#include "Common/Master/MasterManager.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Icon/ItemIconFactory.h"
#include "Scenes/Common/Icon/PlaceIcon.h"
#include "engine/core/clone_map.h"
#include "engine/text/number_format.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Ranking::Popup {

namespace Icon = Zavel::Scenes::Common::Icon;

void UIBestScoreRewardListItem::Init(std::int32_t score, const ItemData& item, bool isAchieved) {
    imageIcon->SetEnabled(false);
    // The callback holds its own copy of the reference, so it does not need the row itself when
    // the icon is handed over.
    engine::Ref<engine::Image> holder = imageIcon;
    Icon::ItemIconFactory::CreateIcon(
        Icon::ItemIcon::IconType::S, item, nullptr,
        [holder](engine::SceneObject* icon) { Icon::FitIconToHolder(holder, icon); });
    // The threshold is grouped by thousands and a zero still prints: 12500 gives "12,500", 0 gives
    // "0".
    textTargetScore->SetTextFromMessageMasterIdFormat("G_ranking_dialog_0006",
                                                      engine::FormatNumber(score, "#,0"));
    textItemCount->SetTextFromMessageMasterIdFormat(
        "G_ranking_dialog_0019",
        Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(item.name), item.qty);
    objAchieved->SetActive(isAchieved);
}

// Without this a copied row would go on writing to the template's parts.
void UIBestScoreRewardListItem::OnCloned(const engine::CloneMap& map) {
    imageIcon = map.Remap(imageIcon);
    textItemCount = map.Remap(textItemCount);
    textTargetScore = map.Remap(textTargetScore);
    objAchieved = map.Remap(objAchieved);
}

}  // namespace Zavel::Scenes::Ranking::Popup
