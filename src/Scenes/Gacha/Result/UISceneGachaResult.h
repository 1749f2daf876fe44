/*
 * Declares the scene-card form of the result screen, adding two typed panels and an extra handler
 * for moving to another gacha to what the base class provides. Initialize must come before the
 * object is enabled for the animation to start.
 */
#pragma once

#include <functional>
#include <string>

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

// The forward declaration is enough for the Refs below; the downcast in the source file needs the
// full class.
class UISceneGachaResultPanel;

// The result of a scene-card draw.
class UISceneGachaResult : public UIGachaResult {
public:
    // Both handlers are taken by value and moved on to the chosen panel, so this class keeps
    // neither.
    void Initialize(const Zavel::Common::Network::Http::Protocol::GachaLotteryResponse& res,
                    const Data::GachaInfo& gachaInfo,
                    Zavel::Common::Utility::LoadChecker* loadChecker,
                    std::function<void(const Data::GachaPaymentData&)> pressPlayButtonHandler,
                    std::function<void(const std::string&)> pressMoveGachaButtonHandler);

    // Template.
    engine::Ref<UISceneGachaResultPanel> singleResultPanel;
    // Also used when the response holds no cards.
    engine::Ref<UISceneGachaResultPanel> multiResultPanel;

protected:
    engine::Task playResultAnimation() override;
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Result
}  // namespace Zavel::Scenes::Gacha
