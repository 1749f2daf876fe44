#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Scenes::Shop {

// The premium-currency shop's manager, as far as the title needs it: bound through the
// process-wide purchase manager to the store accessor, it tells whether the device has store
// billing and closes what purchases are still open before the player goes on.
class FuboGemShopManager : public engine::Component {
public:
    // A new object carrying the manager; its set-up starts at once.
    static FuboGemShopManager* Create();

    bool IsReady() const { return isReady; }
    bool IsSupport() const;
    void CloseWaitConsumeTransaction(std::function<void()> callback);
    // Opens the gem shop over the current screen (from a play's continue offer when
    // `fromContinue`); `onClose` runs when it closes. The shop's own screens are not built yet:
    // it closes at once, having sold nothing.
    void Open(std::function<void()> onClose, bool fromContinue);

protected:
    void OnCreate() override;

private:
    bool isReady = false;
};

}  // namespace Zavel::Scenes::Shop
