#pragma once

#include <cstddef>

#include "Common/Network/Http/Protocol/Data/TutorialAdviceId.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Gacha::Result {

class GachaResultPanel;

// What both result screens share: the header, the single-card or the multi-card panel as the
// draw's count asks, and, once the machine switches the screen on, the cards opening one by
// one followed by the screen's advice.
class UIGachaResult : public engine::Component {
public:
    GachaResultPanel* ActivePanel() const;

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> headerText;

protected:
    // Sets the header, hides both panels and picks the one for `cardCount` cards; the caller
    // initialises it and then shows it.
    GachaResultPanel& choosePanel(GachaResultPanel& single, GachaResultPanel& multi,
                                  std::size_t cardCount);
    void markInitialized() { isInitialized = true; }
    // The cards, then each advice in turn; an advice that cannot be fetched is passed over.
    engine::Task openCardsAndAdvise(
        Zavel::Common::Network::Http::Protocol::Data::TutorialAdviceId first,
        Zavel::Common::Network::Http::Protocol::Data::TutorialAdviceId second);
    virtual engine::Task playResultAnimation() = 0;

    void OnEnable() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Ref<GachaResultPanel> activePanel;
    bool isInitialized = false;
};

}  // namespace Zavel::Scenes::Gacha::Result
