/*
 * Lists the names of the drawn cards and leads both buttons to one handler that runs a single time
 * per Show. The buttons differ only in the gacha id they pass on. Calling Show again refills the
 * rows and sets a new handler.
 */
#include "Scenes/Gacha/Result/UIGachaDrawResult.h"

#include <utility>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Gacha::Result {

void UIGachaDrawResult::Show(const std::vector<std::string>& cardNames, std::string drawnGachaId,
                             std::string ticketGachaId,
                             std::function<void(const std::string&)> back) {
    for (std::size_t i = 0; i < cardTexts.size(); ++i) {
        // With five rows and three names, rows 0 to 2 show and the other two are hidden; names
        // beyond the last row are dropped.
        const bool shown = i < cardNames.size();
        cardTexts[i]->Owner().SetActive(shown);
        if (shown) {
            cardTexts[i]->SetTextFromMessageMasterId(cardNames[i]);
        }
    }
    onBack = std::move(back);
    engine::Ref<UIGachaDrawResult> self(this);
    // Captures a Ref instead of a bare this, so that an action outliving the component can notice
    // and do nothing.
    auto leaveFor = [self](const std::string& gachaId) {
        // A second tap during the change back finds the handler gone.
        if (self && self->onBack) {
            auto run = std::move(self->onBack);
            // Cleared before the call, so the handler may call Show again without its new handler
            // being wiped afterwards. A moved-from std::function is not guaranteed to be empty,
            // hence the explicit null.
            self->onBack = nullptr;
            run(gachaId);
        }
    };
    backButton->SetOnClickAction([leaveFor, drawnGachaId] { leaveFor(drawnGachaId); });
    moveButton->Owner().SetActive(!ticketGachaId.empty());
    moveButton->SetOnClickAction([leaveFor, ticketGachaId] { leaveFor(ticketGachaId); });
}

void UIGachaDrawResult::OnCloned(const engine::CloneMap& map) {
    for (auto& text : cardTexts) {
        text = map.Remap(text);
    }
    backButton = map.Remap(backButton);
    moveButton = map.Remap(moveButton);
}

}  // namespace Zavel::Scenes::Gacha::Result
