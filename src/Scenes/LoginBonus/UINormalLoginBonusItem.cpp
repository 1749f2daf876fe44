/*
 * Adds the day number to the base reward view: Init and OnCloned each run the base version first,
 * then deal with the one extra text.
 */
#include "Scenes/LoginBonus/UINormalLoginBonusItem.h"

#include "Common/UIComponents/UIText/UIText.h"

namespace Zavel::Scenes::LoginBonus {

void UINormalLoginBonusItem::Init(const ItemData* itemData, bool isGotItem, std::int32_t dayCount,
                                  const std::string& loadCharaCardImageId,
                                  Zavel::Common::Utility::LoadChecker* checker) {
    UIBaseLoginBonusItem::Init(itemData, isGotItem, dayCount, loadCharaCardImageId, checker);
    dayCountText->SetTextFromMessageMasterIdFormat("G_loginBonus_period_002", dayCount);
}

void UINormalLoginBonusItem::OnCloned(const engine::CloneMap& map) {
    UIBaseLoginBonusItem::OnCloned(map);
    // A cloned item must write to its own day text, so the reference is remapped here.
    dayCountText = map.Remap(dayCountText);
}

}  // namespace Zavel::Scenes::LoginBonus
