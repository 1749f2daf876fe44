#pragma once

#include <functional>

#include "Scenes/Gacha/Result/UIGachaResult.h"

namespace Zavel::Common::Network::Http::Protocol {
struct GachaLotteryResponse;
}
namespace Zavel::Common::Utility {
class LoadChecker;
}

namespace Zavel::Scenes::Gacha {
namespace Data {
class GachaInfo;
class GachaPaymentData;
}  // namespace Data

namespace Result {

class UICharaGachaResultPanel;
class GetProfileIconPopup;

// The result of a chara-card draw. After the cards and the advice, the profile icons the
// draw unlocked are listed in a popup.
class UICharaGachaResult : public UIGachaResult {
public:
    void Initialize(const Zavel::Common::Network::Http::Protocol::GachaLotteryResponse& res,
                    const Data::GachaInfo& gachaInfo,
                    Zavel::Common::Utility::LoadChecker* loadChecker,
                    std::function<void(const Data::GachaPaymentData&)> pressPlayButtonHandler);
    GetProfileIconPopup* ProfileIconPopup() const;

    // Template.
    engine::Ref<UICharaGachaResultPanel> singleResultPanel;
    engine::Ref<UICharaGachaResultPanel> multiResultPanel;
    float profileIconPopupOpenDelayTime = 1;

protected:
    engine::Task playResultAnimation() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Ref<GetProfileIconPopup> getProfileIconPopup;
};

}  // namespace Result
}  // namespace Zavel::Scenes::Gacha
