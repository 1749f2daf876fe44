#pragma once

#include <functional>
#include <vector>

#include "Common/InAppPurchase/InAppPurchaseAccessor.h"
#include "Common/Network/Http/Protocol/Data/GemShopPurchaseComplateResultData.h"
#include "Common/SingletonComponent.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Scenes::Shop {

// The process-wide gem purchase manager, kept across scenes so that what it closes for the
// store goes on after the screen that asked has gone. It finishes purchases the store billed
// and the server never confirmed: reports them, and consumes at the store what the server has
// seen.
class FuboGemPurchaseManager : public Common::SingletonComponent<FuboGemPurchaseManager> {
public:
    // The longest wait, in seconds of frame time, for the store's purchases not yet consumed.
    static constexpr double PurchaseAccessorWaitTime = 30;

    // Binds the manager to the store accessor once; `callback` when it is bound.
    void Init(std::function<void()> callback);
    bool IsSupport() const;
    // Reports the purchases not yet consumed and calls `callback` once the server has
    // answered (after the player's OK when some were credited), or at once when the store has
    // none, fails, or does not answer in time. What the server has seen is consumed after.
    void CloseWaitConsumeTransaction(std::function<void()> callback);

protected:
    void OnCreate() override;

private:
    using ResultList = std::vector<
        Zavel::Common::Network::Http::Protocol::Data::GemShopPurchaseComplateResultData>;

    engine::Task recoverWaitConsumeTransaction(std::function<void()> callback);
    engine::Task closeTransactions(ResultList results);

    engine::Ref<Zavel::Common::InAppPurchase::InAppPurchaseAccessor> accessor;
};

}  // namespace Zavel::Scenes::Shop
