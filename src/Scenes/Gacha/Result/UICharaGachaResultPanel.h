#pragma once

#include <vector>

#include "Scenes/Gacha/Result/GachaResultPanel.h"

namespace Zavel::Common::Network::Http::Protocol {
struct GachaLotteryResponse;
}

namespace Zavel::Scenes::Gacha::Result {

class CharaCardImage;
class CharaCardIcon;

// A chara-card draw's cards, the tickets the player holds for the gacha, and the play-again
// buttons: the multi one only while the player holds twice the single price.
class UICharaGachaResultPanel : public GachaResultPanel {
public:
    void Initialize(const Zavel::Common::Network::Http::Protocol::GachaLotteryResponse& res,
                    const Data::GachaInfo& gachaInfo,
                    Zavel::Common::Utility::LoadChecker* loadChecker,
                    PlayHandler pressPlayButtonHandler);

    // Template.
    engine::Ref<CharaCardImage> cardImage;
    std::vector<engine::Ref<CharaCardIcon>> cardIconList;

protected:
    void updateGachaPlayButtons() override;
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Gacha::Result
