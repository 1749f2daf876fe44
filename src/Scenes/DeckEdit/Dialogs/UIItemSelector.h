/*
 * Shows one item's numbers and passes presses on as requests to change them. InitWith comes first,
 * since it binds the item, the delegate and both buttons. From then on the press handlers write
 * the private hold state and OnUpdate and the click read it. After a successful change the owner
 * has to call Redraw, because the selector keeps no quantities of its own.
 */
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::Network::Http::Protocol::Data {
struct ItemData;
}
namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::DeckEdit {

// One growth item's count in the item-select dialog: minus and plus, a tap changing it by one
// on release and a hold repeating, faster after a while. The count itself is the delegate's.
class UIItemSelector : public engine::Component {
public:
    // Owns the counts and their limits. A false answer means nothing changed, and the selector
    // then plays no sound.
    class IItemSelectorDelegate {
    public:
        virtual ~IItemSelectorDelegate() = default;
        // True when the count changed.
        virtual bool DecreaseItemQty(const std::string& itemId) = 0;
        virtual bool IncreaseItemQty(const std::string& itemId) = 0;
    };

    // In seconds: how long a hold lasts before its repeats speed up, then the wait between repeats
    // before and after that point.
    static constexpr float actionIntervalChangeTime = 1.2f;
    static constexpr float actionIntervalDefault = 0.5f;
    static constexpr float actionIntervalShort = 0.05f;

    void InitWith(const Zavel::Common::Network::Http::Protocol::Data::ItemData& itemData,
                  IItemSelectorDelegate* delegate);
    // The remaining quantity is what is still unchosen, not the total held.
    void Redraw(int selectedQty, int remainingQty);
    const std::string& ItemId() const { return itemId; }

    // Template.
    engine::Ref<engine::SceneObject> itemArea;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> itemNameText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> itemDescText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> userQtyText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> selectedQtyText;
    engine::Ref<Zavel::Common::UIComponents::UIButton> buttonMinus;
    engine::Ref<Zavel::Common::UIComponents::UIButton> buttonPlus;

protected:
    void OnUpdate() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void setUpButton(Zavel::Common::UIComponents::UIButton& button);
    void step(Zavel::Common::UIComponents::UIButton& button, bool byClick);

    // Null until InitWith; steps do nothing without it.
    IItemSelectorDelegate* delegator = nullptr;
    std::string itemId;
    // Seconds since the press; it picks the interval, while the wait below restarts at each
    // repeat.
    float holdTime = 0;
    float actionWaitTime = 0;
    bool isHoldActionProcessStart = false;
    // The button being held, or null, which stops the repeats.
    engine::Ref<Zavel::Common::UIComponents::UIButton> actionButton;
    // Set once a hold has repeated; the following click consumes it and the next press clears it.
    bool isHoldActionInvoked = false;
};

}  // namespace Zavel::Scenes::DeckEdit
