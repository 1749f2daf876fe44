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
    // `cardNames` are message ids; back runs once.
    void Show(const std::vector<std::string>& cardNames, std::function<void()> onBack);

    // Template.
    std::vector<engine::Ref<Zavel::Common::UIComponents::UIText::UIText>> cardTexts;
    engine::Ref<Zavel::Common::UIComponents::UIButton> backButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    std::function<void()> onBack;
};

}  // namespace Zavel::Scenes::Gacha::Result
