#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Common/Dialog/DialogBase.h"
#include "Common/Network/Http/Protocol/Data/ItemData.h"
#include "engine/core/clone_map.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Common::Dialog {

// One item: title, its small icon, main text, an optional sub text and OK, which destroys it.
class ItemDialog : public Zavel::Common::Dialog::DialogBase {
public:
    // An absent or empty sub text hides its line; `onOkCallback` may be empty.
    static ItemDialog* Create(
        const std::string& titleText,
        const Zavel::Common::Network::Http::Protocol::Data::ItemData& itemData,
        const std::string& mainText, const std::optional<std::string>& subText,
        std::function<void()> onOkCallback);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> titleText;
    engine::Ref<engine::Image> itemImage;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> mainText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> subText;
    engine::Ref<Zavel::Common::UIComponents::UIButton> okButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Common::Dialog
