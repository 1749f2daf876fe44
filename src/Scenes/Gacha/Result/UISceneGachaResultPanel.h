#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Scenes/Gacha/Result/GachaResultPanel.h"

namespace Zavel::Common::Network::Http::Protocol {
struct GachaLotteryResponse;
}

namespace Zavel::Scenes::Gacha::Result {

class SceneCardImage;
class SceneCardIcon;

// A scene-card draw's cards, the ticket line (tickets won, with a way to the gacha they pay
// for, or the draws left until the next), and play-again buttons that pay with tickets when
// the player holds enough of them.
class UISceneGachaResultPanel : public GachaResultPanel {
public:
    using MoveGachaHandler = std::function<void(const std::string&)>;

    void Initialize(const Zavel::Common::Network::Http::Protocol::GachaLotteryResponse& res,
                    const Data::GachaInfo& gachaInfo,
                    Zavel::Common::Utility::LoadChecker* loadChecker,
                    PlayHandler pressPlayButtonHandler,
                    MoveGachaHandler pressMoveGachaButtonHandler);

    // Template.
    engine::Ref<SceneCardImage> cardImage;
    std::vector<engine::Ref<SceneCardIcon>> cardIconList;
    engine::Ref<UI::GachaTicketCountPanel> ticketCountPanelWithMoveGachaButton;

protected:
    void updateGachaPlayButtons() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    // The multi draw paid in tickets, kept so that a steady frame builds nothing.
    std::optional<PaymentMethod> multiByTickets;
};

}  // namespace Zavel::Scenes::Gacha::Result
