/*
 * Turns presses on a minus and a plus button into one-step requests to a delegate, which decides
 * whether the count may change. A press stores its button and zeroes the timers; while one is
 * stored, OnUpdate repeats the step, and a release or a pointer leaving clears it. The click then
 * takes a single step, unless the hold has already repeated. The texts change only through Redraw,
 * never from a step itself.
 */
#include "Scenes/DeckEdit/Dialogs/UIItemSelector.h"

#include "Common/Network/Http/Protocol/Data/ItemData.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "engine/core/clone_map.h"
#include "engine/core/time.h"

namespace Zavel::Scenes::DeckEdit {

using Zavel::Common::UIComponents::UIButton;

void UIItemSelector::InitWith(
    const Zavel::Common::Network::Http::Protocol::Data::ItemData& itemData,
    IItemSelectorDelegate* delegate) {
    // Kept as a plain pointer without ownership, so the delegate has to outlive the presses that
    // reach this selector.
    delegator = delegate;
    itemId = itemData.itemId;
    itemNameText->SetTextFromMessageMasterId(itemData.name);
    itemDescText->SetTextFromMessageMasterId(itemData.description);
    setUpButton(*buttonMinus);
    setUpButton(*buttonPlus);
    Redraw(0, itemData.qty);
}

void UIItemSelector::Redraw(int selectedQty, int remainingQty) {
    userQtyText->SetTextFromMessageMasterIdFormat("G_deckEdit_levelup_count_0001", remainingQty);
    selectedQtyText->SetText(std::to_string(selectedQty));
}

void UIItemSelector::setUpButton(UIButton& button) {
    engine::Ref<UIButton> self = &button;
    button.OnDownAction = [this, self] {
        holdTime = 0;
        actionWaitTime = 0;
        isHoldActionProcessStart = false;
        // Clears what an earlier hold left when its click never came, as when the pointer left the
        // button; otherwise the next tap would be swallowed.
        isHoldActionInvoked = false;
        actionButton = self;
    };
    // The click that ends a hold still comes: isHoldActionInvoked stays for it.
    const auto release = [this] {
        holdTime = 0;
        actionWaitTime = 0;
        isHoldActionProcessStart = false;
        actionButton = nullptr;
    };
    button.OnUpAction = release;
    button.OnExitAction = release;
    button.SetOnClickAction([this, self] {
        if (self) {
            step(*self, true);
        }
    });
}

void UIItemSelector::step(UIButton& button, bool byClick) {
    // The click that ends a hold is dropped once, so letting go adds no step after the repeats.
    if (byClick && isHoldActionInvoked) {
        isHoldActionInvoked = false;
        return;
    }
    if (delegator == nullptr) {
        return;
    }
    // Whatever button is not the minus counts as the plus. A refused change, such as one at a
    // limit, stays silent.
    const bool changed = &button == buttonMinus.Get() ? delegator->DecreaseItemQty(itemId)
                                                      : delegator->IncreaseItemQty(itemId);
    if (changed) {
        Zavel::Common::Sounds::SoundManager::Instance()->PlaySe(
            Zavel::Common::Sounds::InBuildSoundCueName::zvl_se_common_tap_004);
    }
}

// On the engine's clock, so that a test's frames time the repeat.
void UIItemSelector::OnUpdate() {
    UIButton* button = actionButton.Get();
    if (button == nullptr) {
        return;
    }
    const auto delta = static_cast<float>(engine::Time::DeltaTime());
    holdTime += delta;
    actionWaitTime += delta;
    // With the default times a hold steps at about 0.5 s and 1.0 s. At 1.2 s the wait of 0.2 s
    // already exceeds the short interval, so it steps at once and then about every 0.05 s. The
    // wait restarts from zero after a step, so a frame makes one step at most, however long it
    // was.
    const float interval =
        holdTime < actionIntervalChangeTime ? actionIntervalDefault : actionIntervalShort;
    if (actionWaitTime >= interval && !isHoldActionProcessStart) {
        isHoldActionProcessStart = true;
        step(*button, false);
        isHoldActionInvoked = true;
        isHoldActionProcessStart = false;
        actionWaitTime = 0;
    }
}

// Points the copy at its own parts instead of the source's; a reference added to the template
// needs its line here too. The button handlers are set by InitWith, which has to run on the copy.
void UIItemSelector::OnCloned(const engine::CloneMap& map) {
    itemArea = map.Remap(itemArea);
    itemNameText = map.Remap(itemNameText);
    itemDescText = map.Remap(itemDescText);
    userQtyText = map.Remap(userQtyText);
    selectedQtyText = map.Remap(selectedQtyText);
    buttonMinus = map.Remap(buttonMinus);
    buttonPlus = map.Remap(buttonPlus);
}

}  // namespace Zavel::Scenes::DeckEdit
