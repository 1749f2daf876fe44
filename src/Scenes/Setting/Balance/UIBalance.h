/*
 * Declares the component for one currency row, filled by a single Initialize call after its
 * template references are set. The counts are passed separately from the item, which supplies only
 * the icon and the name.
 */
#pragma once

#include <cstdint>

#include "Common/Network/Http/Protocol/Data/ItemData.h"
#include "Common/Utility/LoadChecker.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Setting::Balance {

// One currency's row of the balance page: its icon and name, the paid and the free count.
class UIBalance : public engine::Component {
public:
    // The references below are used without a null test, so they must be set first. Paid comes
    // before free, and the shared type would let a swap compile.
    void Initialize(const Zavel::Common::Network::Http::Protocol::Data::ItemData& item,
                    std::int64_t paidCount, std::int64_t freeCount,
                    Zavel::Common::Utility::LoadChecker* checker);

    // Template.
    engine::Ref<engine::SceneObject> itemIconParentObject;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> currencyNameText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> paidLabelText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> freeLabelText;
    // Holds the number only; its caption is in `paidLabelText`.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> paidBalanceText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> freeBalanceText;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Setting::Balance
