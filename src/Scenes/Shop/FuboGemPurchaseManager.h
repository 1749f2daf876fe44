#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Common/InAppPurchase/InAppPurchaseAccessor.h"
#include "Common/Network/Http/Protocol/Data/GemShopPurchaseComplateResultData.h"
#include "Common/Network/Http/Protocol/GemShopCheckRequest.h"
#include "Common/SingletonComponent.h"
#include "Scenes/Shop/IFuboGemShopPurchaseDelegate.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Scenes::Shop {

// The process-wide gem purchase manager, kept across scenes so that what it closes for the
// store goes on after the screen that asked has gone. It buys a product through the server's
// check, the store and the server's credit, and finishes purchases the store billed and the
// server never confirmed: reports them, and consumes at the store what the server credited.
class FuboGemPurchaseManager : public Zavel::Common::SingletonComponent<FuboGemPurchaseManager>,
                               public IFuboGemShopPurchaseDelegate {
public:
    using AgeVerificationType =
        Zavel::Common::Network::Http::Protocol::GemShopCheckRequest::AgeVerificationType;

    // The longest wait, in seconds of frame time, for the store's purchases not yet consumed.
    static constexpr double PurchaseAccessorWaitTime = 30;
    // After a resume with the store's answer still out, how long (frame time) it may still
    // come before the owned purchases are read instead.
    static constexpr double ResumeGraceTime = 0.5;

    // The longest wait, in seconds of frame time, for one consumption's answer.
    static constexpr double ConsumeWaitTime = 30;
    // The longest wait, in seconds of frame time, for the store's answer to a purchase with no
    // resume seen: past it the game is running with the store silent, and the purchase is
    // taken as after a resume.
    static constexpr double PurchaseAnswerWaitTime = 120;

    // Binds the manager to the store accessor once; `callback` when it is bound, or when the
    // accessor gave the bind up (then without store billing).
    void Init(std::function<void()> callback);
    void SetAgeVerificationType(AgeVerificationType band) { ageVerificationType = band; }

    bool IsSupport() const override;
    bool IsParentalControlWait() const override;
    // The products of the answer that can be bought now, in the server's order: under their
    // limit (below 1: none) and strictly before their end.
    ItemList GetShopItemList(
        const Zavel::Common::Network::Http::Protocol::GemShopListResponse& response) const override;
    // Buys the product: the server's check, the store, the server's credit, and a dialog that
    // tells the outcome; `callback` when the player has closed it. A store that never answers
    // ends in that dialog too; what it billed stays with it for the next recovery.
    void BuyShopItem(const Zavel::Common::Network::Http::Protocol::Data::GemShopItemData& data,
                     std::function<void()> callback) override;
    // Reports the purchases not yet consumed and calls `callback` once the server has
    // answered (after the player's OK when some were credited), or at once when the store has
    // none, fails, or does not answer in time. What the server credited is consumed after.
    // A closing asked for while another runs starts once the other's consumptions are over.
    void CloseWaitConsumeTransaction(std::function<void()> callback) override;

protected:
    void OnCreate() override;
    void OnApplicationPause(bool paused) override;

private:
    using ResultList = std::vector<
        Zavel::Common::Network::Http::Protocol::Data::GemShopPurchaseComplateResultData>;

    engine::Task recoverWaitConsumeTransaction(std::function<void()> callback);
    // A closing waits until no other runs and takes its turn in the same step (so that two
    // waiters never both go on).
    bool isClosingFree() const { return closingUnderWay.expired(); }
    std::shared_ptr<void> takeClosingTurn();
    // Holds `closing` until its consumptions are over.
    engine::Task closeTransactions(ResultList results, std::shared_ptr<void> closing);
    engine::Task purchase(Zavel::Common::Network::Http::Protocol::Data::GemShopItemData data,
                          std::function<void()> callback);

    engine::Ref<Zavel::Common::InAppPurchase::InAppPurchaseAccessor> accessor;
    AgeVerificationType ageVerificationType = AgeVerificationType::none;
    bool isThereWasResumeEvent = false;
    // Alive while a closing runs (a recovery, or a purchase from the store's call on), up to
    // the end of its consumptions.
    std::weak_ptr<void> closingUnderWay;
};

}  // namespace Zavel::Scenes::Shop
