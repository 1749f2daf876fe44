#pragma once

#include <functional>
#include <optional>

#include "Common/Network/Http/Protocol/Data/GachaData.h"
#include "Common/Network/Http/Protocol/Data/GachaPaymentMethodData.h"
#include "Scenes/Gacha/UI/UIGachaPanelBase.h"
#include "engine/core/clone_map.h"
#include "engine/core/object.h"

namespace engine {
class SceneObject;
}

namespace Zavel::Scenes::Gacha::Data {
class GachaInfo;
class GachaPaymentData;
}  // namespace Zavel::Scenes::Gacha::Data

namespace Zavel::Scenes::Gacha::UI {

class GachaPlayButton;
class GachaTicketCountPanel;

// The scene-card gachas' play buttons, paid in tickets once the player holds enough, the
// fixed-rare balloon over the multi and the draws left until the next reward ticket.
class UISceneGachaPanel : public UIGachaPanelBase {
public:
    using GachaRecord = Zavel::Common::Network::Http::Protocol::Data::GachaData;
    using PlayHandler = std::function<void(const Data::GachaPaymentData&)>;

    // On each new selection: what follows the gacha alone.
    void ShowGacha(const GachaRecord* gacha);
    // Every frame while the panel shows, so the buttons follow the balances.
    void UpdateGachaPlayButtons(const GachaRecord* gacha, const Data::GachaInfo& gachaInfo,
                                const PlayHandler& pressPlayGachaButtonHandler);

    // Template.
    engine::Ref<GachaTicketCountPanel> ticketCountPanel;
    engine::Ref<engine::SceneObject> fixedRareCardPopup;

protected:
    const char* flickDescMsgId() const override { return "G_gacha_main_flick_desc_scene_gacha"; }
    void OnCloned(const engine::CloneMap& map) override;

private:
    std::optional<Zavel::Common::Network::Http::Protocol::Data::GachaPaymentMethodData>
        multiByTickets;
};

}  // namespace Zavel::Scenes::Gacha::UI
