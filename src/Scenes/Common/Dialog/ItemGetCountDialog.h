/*
 * Declares a dialog that is filled once by Create and keeps no item data: its own fields are
 * references to the parts of its template.
 */
#pragma once

#include <functional>
#include <string>

#include "Common/Dialog/DialogBase.h"
#include "Common/Network/Http/Protocol/Data/ItemType.h"
#include "engine/core/clone_map.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace Zavel::Common::UIComponents {
// A forward declaration is enough for the Ref fields; code that calls the button's methods
// includes its header.
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Common::Dialog {

// An item gained: title, body, the item's icon, its count before and after, and OK, which
// destroys it.
class ItemGetCountDialog : public Zavel::Common::Dialog::DialogBase {
public:
    // `onOkCallback` may be empty.
    static ItemGetCountDialog* Create(
        const std::string& titleText, const std::string& bodyText,
        const std::string& beforeItemQtyText, const std::string& afterItemQtyText,
        Zavel::Common::Network::Http::Protocol::Data::ItemType itemType, const std::string& itemId,
        std::function<void()> onOkCallback);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> titleText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> bodyText;
    // Its sprite is set when the load ends, which may be after Create returns.
    engine::Ref<engine::Image> itemImage;
    // Shown as passed in, so the caller chooses the number format.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> beforeCountText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> afterCountText;
    engine::Ref<Zavel::Common::UIComponents::UIButton> buttonOk;

protected:
    // Points the references above at the clone's own parts.
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Common::Dialog
