#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Scenes::Shop {

class UIShopAgeVerificationDialog;
class UIShopFuboGemDialog;

// The one way into the premium-currency shop: bound through the process-wide purchase
// manager to the store accessor, it checks store billing, finishes earlier purchases, asks the
// age band and shows the products. Its dialogs are made once and live as long as it does.
class FuboGemShopManager : public engine::Component {
public:
    // A new object carrying the manager; its set-up starts at once.
    static FuboGemShopManager* Create();

    bool IsReady() const { return isReady; }
    bool IsSupport() const;
    void CloseWaitConsumeTransaction(std::function<void()> callback);
    // Runs the shop's sequence unless one runs already; then the call is refused and its
    // `closeCallback` runs at once, so that no caller waits for a close that never comes.
    // `withoutHeader`: the puzzle play's shop has no header.
    void Open(std::function<void()> closeCallback, bool withoutHeader);
    // Makes both dialogs now, hidden, so a play's continue does not wait for them.
    void PreloadContents();

    UIShopAgeVerificationDialog* AgeVerificationDialog() const;
    UIShopFuboGemDialog* FuboGemDialog() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Task purchaseSequence(std::function<void()> closeCallback, bool withoutHeader);
    engine::Task productStep(bool withoutHeader);

    bool isReady = false;
    bool isRunning = false;
    bool holdsTouchStop = false;
    engine::Ref<UIShopAgeVerificationDialog> shopAgeVerificationDialog;
    engine::Ref<UIShopFuboGemDialog> shopFuboGemDialog;
};

}  // namespace Zavel::Scenes::Shop
