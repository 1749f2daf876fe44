#include "Scenes/Gacha/Result/UIGachaDrawResult.h"

#include <utility>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Gacha::Result {

void UIGachaDrawResult::Show(const std::vector<std::string>& cardNames,
                             std::function<void()> back) {
    for (std::size_t i = 0; i < cardTexts.size(); ++i) {
        const bool shown = i < cardNames.size();
        cardTexts[i]->Owner().SetActive(shown);
        if (shown) {
            cardTexts[i]->SetTextFromMessageMasterId(cardNames[i]);
        }
    }
    onBack = std::move(back);
    engine::Ref<UIGachaDrawResult> self(this);
    backButton->SetOnClickAction([self] {
        // A second tap during the change back finds the handler gone.
        if (self && self->onBack) {
            auto run = std::move(self->onBack);
            self->onBack = nullptr;
            run();
        }
    });
}

void UIGachaDrawResult::OnCloned(const engine::CloneMap& map) {
    for (auto& text : cardTexts) {
        text = map.Remap(text);
    }
    backButton = map.Remap(backButton);
}

}  // namespace Zavel::Scenes::Gacha::Result
