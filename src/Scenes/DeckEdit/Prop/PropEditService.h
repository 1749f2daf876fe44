#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Scenes/DeckEdit/ExpGainData.h"
#include "Scenes/DeckEdit/Prop/PropUserModel.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::Network::Http::Protocol {
struct PropEnhanceResponse;
}

namespace Zavel::Scenes::DeckEdit::Prop {

class PropModel;

// What the enhance flow asks of the view it runs for.
class IPropEnhanceViewController {
public:
    virtual ~IPropEnhanceViewController() = default;
    // The request is about to go: the view takes no other action until its answer.
    virtual void OnStartService() = 0;
    // The server's answer applied to the view; returns the enhanced prop's new model.
    virtual std::shared_ptr<PropModel> OnEnhanceComplete(
        const Zavel::Common::Network::Http::Protocol::PropEnhanceResponse& response) = 0;
};

// One prop enhancement: the confirmation with the rank the materials would reach and their
// price, the coin check, "prop/enhance", and the result effect with the prop large. The server
// prices and grows; the totals here only tell the player.
class PropEditService {
public:
    // `caller` is the view's component: nothing reaches `viewController` once it is gone.
    PropEditService(engine::Ref<engine::Component> caller,
                    IPropEnhanceViewController* viewController)
        : caller(std::move(caller)), viewController(viewController) {}

    // `onError` runs after a failed request, once the confirmation has closed.
    void StartEnhancePropFlow(const PropUserModel& user, std::shared_ptr<PropModel> baseProp,
                              std::vector<std::int64_t> materialPropSeqs, std::int64_t costCoin,
                              const ExpGainData& gainData, std::function<void()> onError);

private:
    engine::Ref<engine::Component> caller;
    IPropEnhanceViewController* viewController;
};

}  // namespace Zavel::Scenes::DeckEdit::Prop
