/*
 * Builds the rows of puzzle items from one template row and shows the description of the item last
 * switched. Init clones a row per item, marks those carried over from an earlier selection, and
 * wires each to the shared cost checker, the header update and this list's description text. The
 * rows hold the on/off state themselves, so the getters gather the selection by asking each row at
 * the time of the call.
 */
#include "Scenes/Common/PuzzleSetup/UIPuzzleSetupItemList.h"

#include <algorithm>
#include <utility>

#include "Common/Json/EnumNames.h"
#include "Common/Master/MasterManager.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/PuzzleSetup/SetupDataFault.h"
#include "Scenes/Common/PuzzleSetup/UIPuzzleSetupItem.h"
#include "engine/core/scene_object.h"
#include "engine/text/format.h"
#include "engine/text/number_format.h"
#include "engine/ui/shadow.h"

namespace Zavel::Scenes::Common::PuzzleSetup {

using Zavel::Common::Master::MasterManager;

void UIPuzzleSetupItemList::Init(
    const std::vector<StageInfoPuzzleItem>& puzzleItemList,
    const std::optional<std::vector<PuzzleItem>>& takeOverSelectPuzzleItemList,
    PuzzleCostMoneyChecker& puzzleCostMoneyChecker, std::function<void(bool)> updateHeaderDrawMoney,
    Zavel::Common::Utility::LoadChecker* checker) {
    // The template itself is never shown; it serves only as the source for the clones.
    listElement->Owner().SetActive(false);
    PuzzleCostMoneyChecker* cost = &puzzleCostMoneyChecker;
    engine::Ref<UIPuzzleSetupItemList> self = this;
    for (const StageInfoPuzzleItem& item : puzzleItemList) {
        // With no carried-over list every row starts off. Otherwise a row starts on when its id is
        // in that list.
        const bool isUse =
            takeOverSelectPuzzleItemList &&
            std::find(takeOverSelectPuzzleItemList->begin(), takeOverSelectPuzzleItemList->end(),
                      item.itemId) != takeOverSelectPuzzleItemList->end();
        engine::SceneObject* row =
            engine::SceneObject::Instantiate(listElement->Owner(), rowRoot.Get(), false);
        // The clone is made from the hidden template, so it has to be switched on.
        row->SetActive(true);
        auto* view = row->GetComponent<UIPuzzleSetupItem>();
        view->Init(
            PuzzleSetupItemData(item, isUse),
            [cost](auto type, std::int32_t qty, std::function<void()> onSucces) {
                cost->AddBuyItem(type, qty, onSucces);
            },
            updateHeaderDrawMoney,
            [self](PuzzleItem id, const std::string& messageId, std::int32_t effect) {
                if (self) {
                    self->changeItemDescriptionText(id, messageId, effect);
                }
            },
            checker);
        itemList.push_back(view);
    }

    // An empty item list also gives false here, so it gets the same disabled message and dimmed
    // look as a list of locked items.
    const bool anyUnlocked = std::any_of(puzzleItemList.begin(), puzzleItemList.end(),
                                         [](const auto& item) { return item.isUnlocked; });
    if (anyUnlocked) {
        itemDescriptionText->SetTextFromMessageMasterId("G_puzzleSetup_main_002");
        return;
    }
    itemDescriptionText->SetTextFromMessageMasterId("G_puzzleSetup_itemDisableMsg");
    // The shadow is optional on the text object, so its absence is no error.
    if (auto* shadow = itemDescriptionText->Owner().GetComponent<engine::Shadow>()) {
        shadow->SetEnabled(false);
    }
    itemDescriptionText->SetColor(DisableColor);
    dotLine->SetColor(DisableColor);
}

std::vector<UIPuzzleSetupItemList::PuzzleItem> UIPuzzleSetupItemList::GetUsePuzzleItemIdList()
    const {
    std::vector<PuzzleItem> ids;
    for (const auto& row : itemList) {
        // A row whose object is gone is skipped rather than read.
        if (row && row->ItemData().IsUse) {
            ids.push_back(row->ItemData().Item.itemId);
        }
    }
    return ids;
}

std::vector<std::string> UIPuzzleSetupItemList::GetUsePuzzleItemIdListToString() const {
    std::vector<std::string> names;
    for (const PuzzleItem id : GetUsePuzzleItemIdList()) {
        // An id without a name adds an empty string, so the result has as many entries as the id
        // list.
        names.emplace_back(Zavel::Common::Json::EnumToName(id).value_or(""));
    }
    return names;
}

std::string UIPuzzleSetupItemList::GetItemDescription(PuzzleItem itemId,
                                                      const std::string& messageId,
                                                      std::int32_t itemEffect) {
    const std::string format = MasterManager::Instance().GetMessageMasterText(messageId);
    // There is no default case: each known item returns from inside the switch, and an unknown id
    // falls through to the report below.
    switch (itemId) {
        case PuzzleItem::puzzle_item_score:
            // The effect is stored in tenths here, so 15 goes into the text as 1.5.
            return engine::Format(format,
                                  engine::FormatSingle(static_cast<float>(itemEffect) * 0.1f));
        case PuzzleItem::puzzle_item_combo:
        case PuzzleItem::puzzle_item_time:
            // These effects are stored in thousandths, so 2500 goes in as 2.5.
            return engine::Format(format,
                                  engine::FormatSingle(static_cast<float>(itemEffect) * 0.001f));
        case PuzzleItem::puzzle_item_chest:
        case PuzzleItem::puzzle_item_kind:
            // The effect is already the figure to show and goes in unscaled.
            return engine::Format(format, itemEffect);
        case PuzzleItem::puzzle_item_intimacy:
            // This text is returned as it stands, without the effect figure.
            return format;
    }
    // An item this build does not know keeps its text without the effect figure.
    ReportSetupDataFault("不明な持ち込みアイテム:" + std::to_string(static_cast<int>(itemId)));
    return format;
}

void UIPuzzleSetupItemList::changeItemDescriptionText(PuzzleItem itemId,
                                                      const std::string& messageId,
                                                      std::int32_t itemEffect) {
    itemDescriptionText->SetText(GetItemDescription(itemId, messageId, itemEffect));
}

void UIPuzzleSetupItemList::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    listElement = map.Remap(listElement);
    itemDescriptionText = map.Remap(itemDescriptionText);
    dotLine = map.Remap(dotLine);
    rowRoot = map.Remap(rowRoot);
    // The copied entries refer to the source list's rows. Dropping them keeps the clone from
    // reporting another list's selection; its own rows come from Init.
    itemList.clear();
}

}  // namespace Zavel::Scenes::Common::PuzzleSetup
