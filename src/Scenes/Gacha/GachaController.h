#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Scenes/Gacha/Data/GachaInfo.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::Network::Http::Protocol {
struct GachaLotteryResponse;
}
namespace Zavel::Common::Utility {
class LoadChecker;
}

namespace Zavel::Scenes::Gacha {

class GachaSceneDataPack;
namespace UI {
class UIGachaMainView;
}
namespace Machine {
class GachaMachine;
}
namespace Data {
class GachaPaymentData;
}

// Owns the Gacha scene's data and the draw: a play button's choice goes through the
// confirmation, the server decides the lottery, its cards are shown, and leaving them (or a
// refused draw's dialog) fetches the list again and brings the main view back.
class GachaController : public engine::Component {
public:
    void Initialize(std::shared_ptr<GachaSceneDataPack> dataPack,
                    Zavel::Common::Utility::LoadChecker* loadChecker);

    const Data::GachaInfo& Info() const { return gachaInfo; }

    // Set in the scene.
    engine::Ref<engine::SceneObject> mainParent;
    std::vector<engine::Ref<Machine::GachaMachine>> gachaMachines;
    // Once created.
    engine::Ref<UI::UIGachaMainView> gachaMainView;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void onPressGachaPlayButton(const Data::GachaPaymentData& paymentData);
    void openGachaDetail(const std::string& gachaId);
    void purchaseGacha(const Data::GachaPaymentData& paymentData);
    void onLotteryAnswer(const Zavel::Common::Network::Http::Protocol::GachaLotteryResponse& res);
    // Fetches the list again, clears every draw's result and shows the gacha's main view.
    void backToGachaMain(const std::string& gachaId);

    std::shared_ptr<GachaSceneDataPack> dataPack;
    Data::GachaInfo gachaInfo;
};

}  // namespace Zavel::Scenes::Gacha
