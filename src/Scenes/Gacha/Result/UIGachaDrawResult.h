#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents {
class UIButton;
namespace UIText {
class UIText;
}
}  // namespace Zavel::Common::UIComponents

namespace Zavel::Scenes::Gacha::Result {

// The cards of one draw, one row each (as many as the rows hold), and the way back to the
// main view. Stands in for the card views of the result screens until those land.
class UIGachaDrawResult : public engine::Component {
public:
    // `cardNames` are message ids. Back, or the move to the gacha a won ticket pays for (shown
    // only with one), runs once, with the gacha to show: the drawn one or the ticket's.
    void Show(const std::vector<std::string>& cardNames, std::string drawnGachaId,
              std::string ticketGachaId, std::function<void(const std::string&)> onBack);

    // Template.
    std::vector<engine::Ref<Zavel::Common::UIComponents::UIText::UIText>> cardTexts;
    engine::Ref<Zavel::Common::UIComponents::UIButton> backButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> moveButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    std::function<void(const std::string&)> onBack;
};

}  // namespace Zavel::Scenes::Gacha::Result
