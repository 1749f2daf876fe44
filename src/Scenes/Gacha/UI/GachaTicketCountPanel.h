#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Image;
}
namespace Zavel::Common::UIComponents {
class UIButton;
namespace UIText {
class UIText;
}
}  // namespace Zavel::Common::UIComponents
namespace Zavel::Common::Network::Http::Protocol::Data {
struct GachaData;
struct GotItemData;
}  // namespace Zavel::Common::Network::Http::Protocol::Data

namespace Zavel::Scenes::Gacha::UI {

// The ticket line: the tickets held, the draws left until the next one, or the tickets a draw
// won (with, in one variant, a button to the gacha they pay for).
class GachaTicketCountPanel : public engine::Component {
public:
    void SetupAsOwnTicketCount(const std::string& ticketId, std::int32_t ticketCount);
    // Hidden for a gacha that rewards no ticket or counts none.
    void SetupAsPlayCountToGetTicket(
        const Zavel::Common::Network::Http::Protocol::Data::GachaData& gachaData);
    // Hidden without tickets won. With a handler the text offers the move and the panel's
    // button runs it.
    void SetupAsAcquiredTicketCount(
        const std::optional<Zavel::Common::Network::Http::Protocol::Data::GotItemData>& itemData,
        std::function<void()> pressMoveGachaButtonHandler);

    // Template.
    engine::Ref<engine::Image> ticketImage;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> ticketCountText;
    engine::Ref<Zavel::Common::UIComponents::UIButton> moveGachaButton;  // may be absent

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void requestTicketSprite(const std::string& ticketId);
};

}  // namespace Zavel::Scenes::Gacha::UI
