#pragma once

#include <functional>
#include <memory>

namespace Zavel::Scenes::Common::Header {

// The shops the header's plus buttons and the screens short of currency open. The app's one
// opens the real shops; tests put in one that records what was asked.
class HeaderShops {
public:
    virtual ~HeaderShops() = default;
    virtual void OpenHeartTradeShopDialog();
    virtual void OpenCoinTradeShopDialog();
    // The gem shop's purchase sequence with the header shown.
    virtual void OpenFuboGemShop();
    // The same, then `onClose` once the shop has closed.
    virtual void OpenFuboGemShopWithClose(std::function<void()> onClose);

    static HeaderShops& Current();
    // Null puts the app's one back.
    static void Set(std::shared_ptr<HeaderShops> shops);
};

}  // namespace Zavel::Scenes::Common::Header
