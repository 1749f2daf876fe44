/*
 * Fills the popup's rows and slots from the server's data. A line passes its slots to one shared
 * filler, which walks slots and data together from a start index and runs the initializer of every
 * slot it fills; the returned count lets a caller move the start on for the next line. Slots then
 * write texts, marks and button actions into the objects wired up by the template. Cloning has to
 * come first, because its remapping points these references at the copy's own parts.
 */
#include "Scenes/StageMap/StageMapInfoPopupRows.h"

#include <string>

#include "Common/Dialog/SystemDialog.h"
#include "Common/Master/MasterManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/Utility/SetActiveIfPresent.h"
#include "Scenes/Common/Icon/ItemIconFactory.h"
#include "Scenes/Common/Icon/PlaceIcon.h"
#include "Scenes/StageMap/StageMapMessageText.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::StageMap {
namespace {

using Zavel::Scenes::Common::Icon::ItemIcon;

// Without item data the holder is left as it is. The icon arrives through a callback, so the
// lambda keeps its own copy of the holder reference and does not depend on the caller's argument
// still being there.
void PlaceItemIcon(const engine::Ref<engine::SceneObject>& holder,
                   const std::optional<ItemIcon::ItemData>& item) {
    if (!item) {
        return;
    }
    Zavel::Scenes::Common::Icon::ItemIconFactory::CreateIcon(
        ItemIcon::IconType::S, *item, nullptr, [holder](engine::SceneObject* icon) {
            Zavel::Scenes::Common::Icon::PlaceIcon(holder, icon);
        });
}

// A name and a text in a dialog of their own, each looked up when the button is pressed.
void OpenDetailOnClick(const engine::Ref<Zavel::Common::UIComponents::UIButton>& button,
                       std::string titleId, std::string bodyId) {
    if (button) {
        // The ids are moved into the action, so a later press does not depend on the record they
        // were read from.
        button->SetOnClickAction([titleId = std::move(titleId), bodyId = std::move(bodyId)] {
            Zavel::Common::Dialog::SystemDialog::CreateOkDialog(
                MasterText(titleId).c_str(), MasterText(bodyId).c_str(), nullptr);
        });
    }
}

// A bonus in tenths of a percent shown in whole percent, cut towards zero.
std::string Percent(std::int32_t bonusValue) {
    // Integer division drops the tenths: 125 gives "12", 5 gives "0" and -15 gives "-1".
    return std::to_string(bonusValue / 10);
}

// Slot k takes entry start + k while both exist; the count filled.
template <class Slot, class Data, class Init>
std::size_t FillSlots(const std::vector<engine::Ref<Slot>>& slots, const std::vector<Data>& list,
                      std::size_t start, Init init) {
    std::size_t filled = 0;
    for (const auto& slot : slots) {
        // Ends at the last entry or at the first null slot, so the filled slots form a run from
        // the front without gaps. With 7 entries, a start of 5 and 5 slots, entries 5 and 6 go to
        // slots 0 and 1 and the result is 2. A start at or past the end gives 0.
        if (start + filled >= list.size() || !slot) {
            break;
        }
        init(*slot, list[start + filled]);
        ++filled;
    }
    return filled;
}

}  // namespace

void StageMapInfoPopupAreaReward::Initialize(
    const StageMapInfoData::StageMapClearRewardData& data) {
    PlaceItemIcon(itemIconHolder, data.itemData);
    if (itemNameText && data.itemData) {
        itemNameText->SetTextFromMessageMasterIdFormat(
            "G_stageMap_info_0002", MasterText(data.itemData->name), data.itemData->qty);
        itemNameText->Owner().SetActive(true);
    }
    // Whether this reward was received is the record's own flag; star rewards work it out from the
    // star count instead.
    Zavel::Common::Utility::SetActiveIfPresent(receivedMark, data.isGot);
}

void StageMapInfoPopupAreaReward::OnCloned(const engine::CloneMap& map) {
    // Until remapped, the references of a copied row lead to the template's objects, and filling
    // the copy would change those.
    itemIconHolder = map.Remap(itemIconHolder);
    itemNameText = map.Remap(itemNameText);
    receivedMark = map.Remap(receivedMark);
}

void StageMapInfoPopupStarReward::Initialize(const StageMapStarRewardData& data,
                                             std::int32_t haveStarCount) {
    PlaceItemIcon(itemIconHolder, data.itemData);
    if (itemCountText && data.itemData) {
        itemCountText->SetTextFromMessageMasterIdFormat("G_stageMap_info_0005", data.itemData->qty);
        itemCountText->Owner().SetActive(true);
    }
    if (starNeedCountText) {
        starNeedCountText->SetTextFromMessageMasterIdFormat("G_stageMap_info_0004", data.starCount);
        starNeedCountText->Owner().SetActive(true);
    }
    // Equality counts as reached: with 10 stars held, the rewards for 5 and 10 are marked and the
    // one for 15 is not.
    Zavel::Common::Utility::SetActiveIfPresent(receivedMark, haveStarCount >= data.starCount);
    // The dialog's title and body both come from the item, so a reward without one gets no press
    // action.
    if (data.itemData) {
        OpenDetailOnClick(button, data.itemData->name, data.itemData->description);
    }
}

void StageMapInfoPopupStarReward::OnCloned(const engine::CloneMap& map) {
    itemIconHolder = map.Remap(itemIconHolder);
    itemCountText = map.Remap(itemCountText);
    starNeedCountText = map.Remap(starNeedCountText);
    receivedMark = map.Remap(receivedMark);
    button = map.Remap(button);
}

std::size_t StageMapInfoPopupStarRewardLine::Initialize(
    const std::vector<StageMapStarRewardData>& list, std::size_t dataStartIndex,
    std::int32_t totalStarCount) {
    // The total goes unchanged to every slot filled, since each reward is measured against all
    // stars held and not against a share per line.
    return FillSlots(
        rewardList, list, dataStartIndex,
        [totalStarCount](StageMapInfoPopupStarReward& slot, const StageMapStarRewardData& data) {
            slot.Initialize(data, totalStarCount);
        });
}

void StageMapInfoPopupStarRewardLine::OnCloned(const engine::CloneMap& map) {
    // The list's entries need remapping one by one, or this line would fill the slots of the line
    // it was copied from.
    for (auto& slot : rewardList) {
        slot = map.Remap(slot);
    }
}

void StageMapInfoPopupChallengeBonus::Initialize(const StageMapInfoData::BonusSceneCardData& data) {
    // One flag drives both looks in opposite directions, so an initialized slot shows one of them.
    // A slot past the end of the data never gets here and keeps both hidden, as the template built
    // them.
    Zavel::Common::Utility::SetActiveIfPresent(possessionObject, data.isGot);
    Zavel::Common::Utility::SetActiveIfPresent(disableObject, !data.isGot);
    // Both looks receive the number, so the text is right whichever of them is visible.
    for (const auto& text : {possessionBonusPercentText, disableBonusPercentText}) {
        if (text) {
            text->SetText(Percent(data.bonusValue));
        }
    }
    OpenDetailOnClick(button, data.sceneCardNameMsgId, data.skillDescriptionMsgid);
}

void StageMapInfoPopupChallengeBonus::OnCloned(const engine::CloneMap& map) {
    emptyObject = map.Remap(emptyObject);
    possessionObject = map.Remap(possessionObject);
    disableObject = map.Remap(disableObject);
    possessionBonusPercentText = map.Remap(possessionBonusPercentText);
    disableBonusPercentText = map.Remap(disableBonusPercentText);
    button = map.Remap(button);
}

std::size_t StageMapInfoPopupChallengeBonusLine::Initialize(
    const std::vector<StageMapInfoData::BonusSceneCardData>& list, std::size_t dataStartIndex) {
    return FillSlots(
        bonusSceneCardList, list, dataStartIndex,
        [](StageMapInfoPopupChallengeBonus& slot,
           const StageMapInfoData::BonusSceneCardData& data) { slot.Initialize(data); });
}

void StageMapInfoPopupChallengeBonusLine::OnCloned(const engine::CloneMap& map) {
    for (auto& slot : bonusSceneCardList) {
        slot = map.Remap(slot);
    }
}

}  // namespace Zavel::Scenes::StageMap
