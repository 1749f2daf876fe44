#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Scenes/DeckEdit/Prop/PropSlotSetModel.h"
#include "Scenes/DeckEdit/Prop/PropUserModel.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class SceneObject;
}
namespace Zavel::Common::Network::Http::Protocol {
struct PropListResponse;
}
namespace Zavel::Common::UIComponents {
class UIButton;
namespace UIText {
class UIText;
}
}  // namespace Zavel::Common::UIComponents

namespace Zavel::Scenes::DeckEdit {
class DeckEditSortDialog;
class UIDeckEditSortPanel;
}  // namespace Zavel::Scenes::DeckEdit

namespace Zavel::Scenes::DeckEdit::Prop {

class UIPropCell;

// A chara card's three prop slots over the sorted list of every owned prop. The player selects
// a slot, then taps a prop to put it there; the edits stay in the view until Decide hands them
// back (back hands none). Every owned prop goes back either way, as the server last told it.
class PropSettingViewController : public engine::Component {
public:
    static constexpr std::size_t SlotCount = 3;
    static constexpr int SlotNotSelected = -1;
    static constexpr std::int64_t PropNotSelected = -1;
    using AllProps = std::map<std::int64_t, PropModel::PropDetailData>;
    using CloseAction =
        std::function<void(std::optional<PropSlotSetModel> slots, const AllProps& allProps)>;

    void Init(const Zavel::Common::Network::Http::Protocol::PropListResponse& data,
              int selectedSlotIndex, CloseAction onClose);

    const PropSlotSetModel& SettingSlotSet() const { return *settingSlotSet; }
    // The props the list shows, in order.
    const std::vector<std::int64_t>& DisplayedPropSeqs() const { return displayedSeqs; }
    int SelectedSlotIndex() const { return selectedSlotIndex; }

    // Template.
    std::array<engine::Ref<Zavel::Common::UIComponents::UIButton>, SlotCount> slotButtons;
    std::array<engine::Ref<Zavel::Common::UIComponents::UIText::UIText>, SlotCount> slotTexts;
    std::array<engine::Ref<Zavel::Common::UIComponents::UIButton>, SlotCount> removeButtons;
    engine::Ref<UIPropCell> cellTemplate;
    engine::Ref<engine::SceneObject> emptyObject;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> qtyText;
    engine::Ref<UIDeckEditSortPanel> sortPanel;
    engine::Ref<Zavel::Common::UIComponents::UIButton> decideButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> backButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void bindButtons();
    void onSlotTapped(int slotIndex);
    void onSlotLongPressed(int slotIndex);
    void onRemoveTapped(int slotIndex);
    void onPropTapped(std::int64_t propSeq);
    void setPropToSlot(std::int64_t propSeq, int slotIndex);
    void onSortButtonTapped();
    bool isDisabled(const PropModel& prop) const;
    void redrawSlots();
    void sortProps();
    void rebuildList();
    void redrawList();
    void close(bool withSlots);

    std::map<std::int64_t, std::shared_ptr<PropModel>> allProps;
    std::optional<PropSlotSetModel> settingSlotSet;
    std::optional<PropUserModel> propUser;
    std::string charaId;
    std::vector<std::shared_ptr<PropModel>> displayProps;
    std::vector<std::int64_t> displayedSeqs;
    std::vector<engine::Ref<UIPropCell>> cells;
    std::shared_ptr<DeckEditSortDialog> sortDialog;
    int selectedSlotIndex = SlotNotSelected;
    std::int64_t selectedPropSeqInList = PropNotSelected;
    CloseAction onClose;
};

}  // namespace Zavel::Scenes::DeckEdit::Prop
