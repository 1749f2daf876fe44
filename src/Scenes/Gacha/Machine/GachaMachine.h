#pragma once

#include <functional>
#include <string>

#include "Common/Network/Http/Protocol/Data/GachaType.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Common::Network::Http::Protocol {
struct GachaLotteryResponse;
}
namespace Zavel::Common::Utility {
class LoadChecker;
}
namespace engine {
class SceneObject;
}

namespace Zavel::Scenes::Gacha {
namespace Data {
class GachaInfo;
class GachaPaymentData;
}  // namespace Data
namespace Machine {

// Turns one successful lottery answer into what the player sees: loads the draw's
// performance and its result screen together, fades itself out, hides the main view, plays
// the performance and then shows the result in its place. One machine per card kind.
class GachaMachine : public engine::Component {
public:
    using Response = Zavel::Common::Network::Http::Protocol::GachaLotteryResponse;
    using GachaType = Zavel::Common::Network::Http::Protocol::Data::GachaType;
    using BackHandler = std::function<void(GachaMachine&, const std::string&)>;
    using PlayHandler = std::function<void(const Data::GachaPaymentData&)>;

    virtual GachaType MyGachaType() const = 0;
    // The result's play-again buttons go to `pressPlayButtonHandler`, priced from
    // `gachaInfo`, which must outlive the result. `backToGachaMainHandler` takes the result's
    // way back (once, with the gacha to show), and also the way back when a template of the
    // draw cannot be loaded: the touch block is released and the failure is logged once.
    engine::Task PlayGachaResultPerformance(const Response& res, const Data::GachaInfo& gachaInfo,
                                            PlayHandler pressPlayButtonHandler,
                                            BackHandler backToGachaMainHandler);
    // Destroys the current draw's objects; again, nothing.
    void CleanResultObject();

    // Template.
    float fadeOutTime = 1;
    engine::Ref<engine::SceneObject> machineParent;  // carries a canvas group
    engine::Ref<engine::SceneObject> mainParent;
    engine::Ref<engine::SceneObject> performanceParent;
    engine::Ref<engine::SceneObject> resultParent;
    // The current draw.
    engine::Ref<engine::SceneObject> gachaResultPerformanceGO;
    engine::Ref<engine::SceneObject> gachaResultGO;

protected:
    virtual std::string performanceTemplate() const = 0;
    virtual std::string resultTemplate() const = 0;
    // Sets up the made result screen; false when the template holds none. `leaveFor` leaves
    // the result for the main view of the gacha it is given.
    virtual bool initializeResult(engine::SceneObject& made, const Response& res,
                                  const Data::GachaInfo& gachaInfo,
                                  Zavel::Common::Utility::LoadChecker* loadChecker,
                                  PlayHandler pressPlayButtonHandler,
                                  std::function<void(const std::string&)> leaveFor) = 0;

    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Task changeScreenFromMachineToPerformance(engine::SceneObject* performanceGO,
                                                      engine::SceneObject* resultGO);
    engine::Task changeScreenFromPerformanceToResult();
};

}  // namespace Machine
}  // namespace Zavel::Scenes::Gacha
