/*
 * Declares the popup that lets the player pick a support and charges the price difference. Callers
 * enter through Open, which creates the instance itself, and receive the result through the
 * callback they pass. The private part splits into loading tasks, price helpers and click
 * handlers, which share the selected row, the cost checker and the last response.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/SupportListResponse.h"
#include "Common/Popup/PopupBase.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/PuzzleSetup/PuzzleCostMoneyChecker.h"
#include "Scenes/PuzzleSetup/SupportSelect/UISupportListItem.h"
#include "engine/core/clone_map.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_rect.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}
namespace Zavel::Scenes::Common::Header {
class Header;
}

namespace Zavel::Scenes::PuzzleSetup::SupportSelect {

// The support candidates for a deck's chara card: the player chooses, changes or drops one,
// each price difference checked against the coins the setup already committed; the choice goes
// back to the opener once, when the popup closes.
class UISupportSelectPopup : public Zavel::Common::Popup::PopupBase {
public:
    using SupportListResponse = Zavel::Common::Network::Http::Protocol::SupportListResponse;
    using SupportData = SupportListResponse::SupportData;

    // Throws std::runtime_error when the downloaded assets hold no such popup.
    static void Open(
        std::string deckCharaCardId, std::optional<SupportData> selectedSupportData,
        SupportListResponse responseData,
        std::function<void(const SupportListResponse&)> upadateSupportListCallback,
        std::int32_t totalNeedCoinForBuy, std::int32_t totalNeedGemForBuy,
        std::function<void(const std::optional<SupportData>&)> setSupportCharaCallback);

    // Empty when nothing is selected; otherwise the data held by the selected row.
    std::optional<SupportData> SelectedSupportData() const;
    // One entry for each support of the last response, in the same order.
    const std::vector<engine::Ref<UISupportListItem>>& SupportList() const { return uiSupportList; }
    const Zavel::Scenes::Common::PuzzleSetup::PuzzleCostMoneyChecker& CostChecker() const {
        return puzzleCostMoneyChecker;
    }

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> titleText;
    engine::Ref<engine::ScrollRect> scrollRect;
    // The template row. Its parent is the container for the copies, and every other child there is
    // destroyed on a rebuild.
    engine::Ref<UISupportListItem> listItem;
    engine::Ref<Zavel::Common::UIComponents::UIButton> reloadButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> closeButton;
    engine::Ref<engine::CanvasGroup> popupCanvasGroup;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Task setup(std::optional<SupportData> selected, std::int32_t totalNeedCoin,
                       std::int32_t totalNeedGem);
    engine::Task buildList();
    engine::Task drawHeaderOnArrival();
    void loadHeader();
    void updateHeaderMoney(bool isCountAnimation);
    // Negative when the candidate is cheaper than the current choice; null stands for no support
    // and counts as 0.
    std::int32_t getSelectSupportCharaCostCoin(const UISupportListItem* candidate) const;
    // True for an equal or lower price whatever the balance.
    bool isUsableSelectSupportChara(const UISupportListItem* candidate) const;
    void onClicksupportSelect(UISupportListItem* row);
    void onClickRelease();
    // Null releases the current choice and leaves the popup open; a different row closes the popup
    // once the cost checker has called back.
    void setSupportChara(UISupportListItem* row);
    void onClickReload();
    void onClickClose();
    void close();

    // Kept for the reload request, which asks for the same card again.
    std::string deckCharaCardId;
    // The list on show. A reload compares its listDt with the new answer and replaces it if they
    // differ.
    SupportListResponse responseData;
    std::function<void(const SupportListResponse&)> upadateSupportListCallback;
    std::function<void(const std::optional<SupportData>&)> setSupportCharaCallback;
    std::vector<engine::Ref<UISupportListItem>> uiSupportList;
    // Null means no support. It points into the current rows, so it has to be released before they
    // are rebuilt.
    engine::Ref<UISupportListItem> selectedSupportListItem;
    // Starts from the opener's totals and is then given price differences, never full prices on
    // top of an earlier choice.
    Zavel::Scenes::Common::PuzzleSetup::PuzzleCostMoneyChecker puzzleCostMoneyChecker;
    // Null until the header has been placed; updateHeaderMoney does nothing before then.
    engine::Ref<Zavel::Scenes::Common::Header::Header> header;
    // Holds back the first display until the header is drawn, while listChecker follows the loads
    // of one set of rows and is made anew by each buildList.
    std::unique_ptr<Zavel::Common::Utility::LoadChecker> setupChecker;
    std::unique_ptr<Zavel::Common::Utility::LoadChecker> listChecker;
    bool isClosed = false;
};

}  // namespace Zavel::Scenes::PuzzleSetup::SupportSelect
