/*
 * Declares the component that UIDropItemList clones for a chest entry. It keeps its own copy of
 * the item, which serves both the tap dialog and GetItemData, so the chest entry need not outlive
 * SetItemData.
 */
#pragma once

#include <functional>

#include "Common/Network/Http/Protocol/Data/ChestItemData.h"
#include "Common/Network/Http/Protocol/Data/ItemData.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Common/Utility/LoadChecker.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/ui/image.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Common::PuzzleResult::UIComponents {

// One dropped item: a treasure box that opens on its item; a tap shows the item's dialog.
class UIDropItem : public engine::Component {
public:
    using ChestItemData = Zavel::Common::Network::Http::Protocol::Data::ChestItemData;
    using ItemData = Zavel::Common::Network::Http::Protocol::Data::ItemData;

    // Reads the image, text, new-icon and button references without a null test, so the template
    // has to have them set.
    void SetItemData(const ChestItemData& dropItemData,
                     Zavel::Common::Utility::LoadChecker* checker);
    // Runs `endCallback` once the box stands open.
    engine::Task PlayOpenTreasureBoxAnimation(std::function<void()> endCallback);
    // Takes effect on an opening that is already running, because PlayOpenTreasureBoxAnimation
    // clears the flag when it starts.
    void SkipAnimation() { isSkipAnimation = true; }

    // The reference points into this component: it ends with it, and its content changes with the
    // next SetItemData.
    const ItemData& GetItemData() const { return itemData; }

    // Template.
    engine::Ref<engine::Image> itemImage;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> qtyText;
    engine::Ref<engine::Image> newIconImage;
    engine::Ref<Zavel::Common::Animation::AnimationPlayer> animationPlayer;
    engine::Ref<Zavel::Common::UIComponents::UIButton> button;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void openItemDialog() const;

    // Default-constructed until SetItemData is called.
    ItemData itemData;
    bool isSkipAnimation = false;
};

}  // namespace Zavel::Scenes::Common::PuzzleResult::UIComponents
