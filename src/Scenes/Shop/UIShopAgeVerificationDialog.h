#pragma once

#include <functional>

#include "Common/Network/Http/Protocol/GemShopCheckRequest.h"
#include "Common/Popup/PopupBase.h"
#include "engine/core/clone_map.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Shop {

class UIAgeVerificationButton;

// Asks the player's age band before the gem shop opens; the server holds each band's
// spending limit. Closing it answers `none`; a band counts only once confirmed.
class UIShopAgeVerificationDialog : public Zavel::Common::Popup::PopupBase {
public:
    using AgeVerificationType =
        Zavel::Common::Network::Http::Protocol::GemShopCheckRequest::AgeVerificationType;
    using Callback = std::function<void(AgeVerificationType)>;

    static UIShopAgeVerificationDialog* Create();
    void Init(Callback callback);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> textTitle;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> textMain;
    engine::Ref<Zavel::Common::UIComponents::UIButton> buttonClose;
    engine::Ref<UIAgeVerificationButton> buttonAgeHigh;
    engine::Ref<UIAgeVerificationButton> buttonAgeMiddle;
    engine::Ref<UIAgeVerificationButton> buttonAgeLow;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void confirm(AgeVerificationType band);
    void close(AgeVerificationType band);

    Callback closeCallback;
};

}  // namespace Zavel::Scenes::Shop
