#pragma once

#include "Common/Popup/PopupBase.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}

namespace Zavel::Scenes::Common::StoreReviewPopup {

// Asks for a review in the app store: write opens the game's store page, not now does nothing
// more; both close it. The server alone decides when to ask; nothing is kept here.
class StoreReviewPopup : public Zavel::Common::Popup::PopupBase {
public:
    // Returns at once; nothing opens, with one report, when the template is missing.
    static void Open();

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIButton> writeButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> notWriteButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Common::StoreReviewPopup
