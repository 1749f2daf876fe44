#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/PuzzleSetup/PuzzleCostMoneyChecker.h"
#include "Scenes/Common/PuzzleSetup/PuzzleSetupItemData.h"
#include "engine/core/clone_map.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Common::PuzzleSetup {

class UIPuzzleSetupItem;

// The setup's puzzle items, a row each, with the description of the item touched last.
class UIPuzzleSetupItemList : public engine::Component {
public:
    using StageInfoPuzzleItem = PuzzleSetupItemData::StageInfoPuzzleItem;
    using PuzzleItem = StageInfoPuzzleItem::PuzzleItem;

    // Locked rows, and the description when every item is locked.
    static constexpr engine::Color DisableColor{1, 1, 1, 100.0f / 255.0f};

    // Built once per popup. The cost checker must outlive the list.
    void Init(const std::vector<StageInfoPuzzleItem>& puzzleItemList,
              const std::optional<std::vector<PuzzleItem>>& takeOverSelectPuzzleItemList,
              PuzzleCostMoneyChecker& puzzleCostMoneyChecker,
              std::function<void(bool)> updateHeaderDrawMoney,
              Zavel::Common::Utility::LoadChecker* checker);

    // The rows switched on, in row order.
    std::vector<PuzzleItem> GetUsePuzzleItemIdList() const;
    // The same by their names, as the start requests carry them.
    std::vector<std::string> GetUsePuzzleItemIdListToString() const;
    // The text of an item's description with its effect put in; an item id it does not know
    // is reported and keeps the text as it is.
    static std::string GetItemDescription(PuzzleItem itemId, const std::string& messageId,
                                          std::int32_t itemEffect);

    const std::vector<engine::Ref<UIPuzzleSetupItem>>& ItemList() const { return itemList; }

    // Template.
    engine::Ref<engine::RectTransform> listElement;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> itemDescriptionText;
    engine::Ref<engine::Image> dotLine;
    engine::Ref<engine::SceneObject> rowRoot;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void changeItemDescriptionText(PuzzleItem itemId, const std::string& messageId,
                                   std::int32_t itemEffect);

    std::vector<engine::Ref<UIPuzzleSetupItem>> itemList;
};

}  // namespace Zavel::Scenes::Common::PuzzleSetup
