#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/Data/GrowthDefineData.h"
#include "Common/Network/Http/Protocol/Data/PropQtyExtendData.h"
#include "Scenes/DeckEdit/Prop/IPropListControllerDelegate.h"
#include "Scenes/DeckEdit/Prop/IPropMenuBarDelegate.h"
#include "Scenes/DeckEdit/Prop/IPropSlotForSettingDelegate.h"
#include "Scenes/DeckEdit/Prop/PropEditService.h"
#include "Scenes/DeckEdit/Prop/PropFavoriteManager.h"
#include "Scenes/DeckEdit/Prop/PropSettingModeController.h"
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
namespace Zavel::Common::Utility {
class LoadChecker;
}
namespace Zavel::Common::UIComponents {
class UIButton;
namespace UIText {
class UIText;
}
}  // namespace Zavel::Common::UIComponents

namespace Zavel::Scenes::DeckEdit::Prop {

class PropListController;
class UIPropMenuBar;
class UIPropSlotPanelForSetting;
class UIPropEnhanceModeView;
class UISlideAnimationMenu;

// A chara card's three prop slots over the sorted list of every owned prop. In Equip mode the
// player selects a slot, then taps a prop to put it there; the edits stay in the view until
// Decide hands them back (back, or a failed request, hands none). In Sell mode the slots are
// masked and the props chosen are sold at once; the possession limit is raised for gems at
// once too. In Enhance mode a slotted prop takes the
// props chosen as its materials, for coins. Every owned prop goes back either way, as the
// server last told it.
class PropSettingViewController : public engine::Component,
                                  public IPropEnhanceViewController,
                                  public IPropListControllerDelegate,
                                  public IPropMenuBarDelegate,
                                  public IPropSlotForSettingDelegate {
public:
    static constexpr int SlotNotSelected = -1;
    static constexpr std::int64_t PropNotSelected = -1;
    using AllProps = std::map<std::int64_t, PropModel::PropDetailData>;
    using CloseAction =
        std::function<void(std::optional<PropSlotSetModel> slots, const AllProps& allProps)>;

    void Init(const Zavel::Common::Network::Http::Protocol::PropListResponse& data,
              int selectedSlotIndex, CloseAction onClose,
              Zavel::Common::Utility::LoadChecker* checker);

    const PropSlotSetModel& SettingSlotSet() const { return *settingSlotSet; }
    int SelectedSlotIndex() const { return selectedSlotIndex; }
    PropSettingMode Mode() const { return PropSettingModeController::Instance().CurrentMode; }
    // The props chosen in Sell or Enhance mode, in the order they were chosen.
    const std::vector<std::int64_t>& SelectedPropSeqs() const { return selectedPropSeqs; }
    // The prop Enhance mode works on; null before the first.
    const PropModel* EnhanceBaseProp() const { return enhanceBaseProp.get(); }

    void OnStartService() override;
    std::shared_ptr<PropModel> OnEnhanceComplete(
        const Zavel::Common::Network::Http::Protocol::PropEnhanceResponse& response) override;

    void OnPropElementTapped(const std::shared_ptr<PropModel>& prop) override;
    void OnPropElementFavoriteButtonTapped(const std::shared_ptr<PropModel>& prop) override;
    void OnSortComplete(DeckEditSortKey sortKey, bool isDescOrder) override;
    std::size_t GetAllPropQty() const override { return allProps.size(); }
    void OnSellModeButtonTapped() override;
    void OnQtyLimitExtendButtonTapped() override;
    void OnPropSlotTapped(int slotIndex) override;
    void OnPropSlotLongPressed(int slotIndex) override;
    void OnSettingPropSlotEnhanceButtonTapped(int slotIndex) override;
    void OnSettingPropSlotRemoveButtonTapped(int slotIndex) override;

    // Template.
    engine::Ref<UIPropSlotPanelForSetting> slotPanel;
    engine::Ref<PropListController> propListController;
    engine::Ref<UIPropMenuBar> menuBar;
    // Each takes a coin icon beside a price: the sale's total, the enhancement's cost.
    std::array<engine::Ref<engine::SceneObject>, 2> coinIconAreas;
    engine::Ref<UISlideAnimationMenu> sellView;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> sellTotalText;
    engine::Ref<Zavel::Common::UIComponents::UIButton> sellButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> sellBackButton;
    engine::Ref<UIPropEnhanceModeView> enhanceModeView;
    engine::Ref<Zavel::Common::UIComponents::UIButton> decideButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> backButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void bindButtons();
    void onPropTapped(std::int64_t propSeq);
    void setPropToSlot(std::int64_t propSeq, int slotIndex);
    void onModeChange(PropSettingMode mode);
    void onMultiPropTapped(std::int64_t propSeq);
    std::int64_t sellTotal() const;
    void onSellButtonTapped();
    void sell(std::int64_t total);
    void onSold(const std::vector<std::int64_t>& soldSeqs);
    void forgetProps(const std::vector<std::int64_t>& seqs);
    bool isSelectableAsMaterial(const PropModel& prop) const;
    ExpGainData enhanceGain() const;
    std::int64_t enhanceCost() const;
    void onDecideEnhanceButtonTapped();
    void onFavoriteButtonTapped(std::int64_t propSeq);
    void onFavoriteChanged(const PropFavoriteManager::Response& response);
    void redrawQty();
    void redrawSlots();
    // The list again from every owned prop, sorted.
    void rebuildList(bool withResetScroll);
    // The cells in view drawn again, the list in its order.
    void redrawList();
    void close(bool withSlots);

    std::map<std::int64_t, std::shared_ptr<PropModel>> allProps;
    std::optional<PropSlotSetModel> settingSlotSet;
    std::optional<PropUserModel> propUser;
    std::vector<Zavel::Common::Network::Http::Protocol::Data::GrowthDefineData> propGrowthDatas;
    std::optional<Zavel::Common::Network::Http::Protocol::Data::PropQtyExtendData> qtyExtendData;
    // Seqs the server lists as equipped on any card.
    std::vector<std::int64_t> equippedSeqs;
    std::shared_ptr<PropModel> enhanceBaseProp;
    std::optional<PropEditService> propEnhanceService;
    std::string charaId;
    std::vector<std::int64_t> selectedPropSeqs;
    bool isProcessRunning = false;
    // One report a view of a favourite answer's bad keys, not one a line.
    bool isFavoriteKeyReported = false;
    int selectedSlotIndex = SlotNotSelected;
    std::int64_t selectedPropSeqInList = PropNotSelected;
    CloseAction onClose;
};

}  // namespace Zavel::Scenes::DeckEdit::Prop
