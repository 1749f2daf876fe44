/*
 * Runs the prop setting view: Init turns the list answer into models, a slot set and filled
 * widgets, and later taps change those models in place and redraw. What a tap does depends on the
 * shared mode, and isProcessRunning holds back many of the actions while an enhance or favourite
 * request is out. allProps holds the models by sequence number, and the slots and the enhance base
 * share them, so a model that is replaced must be replaced in all of these. Slot edits stay local
 * until close hands them to onClose along with the prop records.
 */
#include "Scenes/DeckEdit/Prop/PropSettingViewController.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>

#include "Common/Dialog/SystemDialog.h"
#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/PropChangeFavoriteResponse.h"
#include "Common/Network/Http/Protocol/PropEnhanceResponse.h"
#include "Common/Network/Http/Protocol/PropListResponse.h"
#include "Common/Network/Http/Protocol/PropSellRequest.h"
#include "Common/Network/Http/Protocol/PropSellResponse.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Prop/PropDetailPopup.h"
#include "Scenes/DeckEdit/ExpGainDataFactory.h"
#include "Scenes/DeckEdit/Prop/CoinIconFactory.h"
#include "Scenes/DeckEdit/Prop/PropFavoriteManager.h"
#include "Scenes/DeckEdit/Prop/PropListController.h"
#include "Scenes/DeckEdit/Prop/PropQtyExtendService.h"
#include "Scenes/DeckEdit/Prop/PropSkillParamManager.h"
#include "Scenes/DeckEdit/Prop/PropTextDataFactory.h"
#include "Scenes/DeckEdit/Prop/UIPropEnhanceModeView.h"
#include "Scenes/DeckEdit/Prop/UIPropMenuBar.h"
#include "Scenes/DeckEdit/Prop/UIPropSlotPanelForSetting.h"
#include "Scenes/DeckEdit/Prop/UISlideAnimationMenu.h"
#include "Scenes/DeckEdit/Sort/DeckEditSortController.h"
#include "Scenes/DeckEdit/Sort/UIDeckEditSortPanel.h"
#include "engine/core/clone_map.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::DeckEdit::Prop {

namespace {

// For members that hold a container of references; OnCloned remaps the single ones directly.
template <class Refs>
void remapEach(Refs& refs, const engine::CloneMap& map) {
    for (auto& ref : refs) {
        ref = map.Remap(ref);
    }
}

using Zavel::Common::Dialog::SystemDialog;
using Zavel::Common::Sounds::InBuildSoundCueName;
using Zavel::Common::Sounds::SoundCueName;
using Zavel::Common::Sounds::SoundManager;
using PropDetailPopupOfView = Scenes::Common::Prop::PropDetailPopup;

void playPropTapCue() {
    SoundManager::Instance()->PlaySe(InBuildSoundCueName::zvl_se_common_tap_001);
}

}  // namespace

// The order matters: the equipped numbers are gathered before the models that need them, the
// models before the slots that share them, and the list gets its props before InitList starts.
void PropSettingViewController::Init(
    const Zavel::Common::Network::Http::Protocol::PropListResponse& data, int selected,
    CloseAction close, Zavel::Common::Utility::LoadChecker* checker) {
    onClose = std::move(close);
    // A view opens in Equip mode, whatever the last one was left in.
    PropSettingModeController::Destroy();
    if (data.skillParamDatas) {
        std::map<std::string, std::vector<PropSkillParamManager::PropSkillParamData>> params;
        for (const auto& [skillId, rows] : *data.skillParamDatas) {
            params[skillId] = rows;
        }
        PropSkillParamManager::Init(std::move(params));
    }
    const auto slotRecord =
        data.propSlotSet.value_or(Zavel::Common::Network::Http::Protocol::Data::PropSlotSetData{});
    charaId = slotRecord.charaId;
    propUser.emplace(data.propUserData.value_or(PropUserModel::PropUserData{}));
    // An answer without growth data keeps the present value. While that is empty, enhanceGain
    // reports the present gauge with nothing added.
    propGrowthDatas = data.propGrowthDatas.value_or(propGrowthDatas);
    qtyExtendData = data.qtyExtendData;
    propEnhanceService.emplace(engine::Ref<engine::Component>(this), this);
    if (data.equippedPropSeqs) {
        // The answer groups the equipped props by card. The groups are joined into one list, since
        // here it only matters whether some card wears the prop.
        for (const auto& [cardId, seqs] : *data.equippedPropSeqs) {
            equippedSeqs.insert(equippedSeqs.end(), seqs.begin(), seqs.end());
        }
    }
    if (data.props) {
        for (const auto& [key, record] : *data.props) {
            const bool equipped = std::find(equippedSeqs.begin(), equippedSeqs.end(),
                                            record.propSeq) != equippedSeqs.end();
            auto model = std::make_shared<PropModel>(
                std::make_shared<PropModel::PropDetailData>(record), equipped);
            // Keyed by the record's own propSeq and not by the key of the answer's map, as all
            // later lookups go by that number.
            allProps[record.propSeq] = std::move(model);
        }
    }
    // The edited slots hold the list's own models, so a prop's marks are one object's.
    settingSlotSet.emplace(slotRecord, true);
    // A second set made from the same record, used only to read which prop each slot was sent
    // with. A slot whose prop is in allProps then gets that shared model; the others stay as
    // settingSlotSet was built.
    const PropSlotSetModel asSent(slotRecord, false);
    for (std::size_t i = 0; i < asSent.PropSlots.size(); ++i) {
        const auto& sent = asSent.PropSlots[i].Prop;
        if (sent && allProps.contains(sent->Data->propSeq)) {
            settingSlotSet->PropSlots[i].SetProp(allProps.at(sent->Data->propSeq));
        }
    }
    // The lower bound is tested before the cast, because a negative int would turn into a huge
    // index. For -1, an index past the end or a locked slot, Init chooses no slot.
    const bool canSelect = selected >= 0 &&
                           static_cast<std::size_t>(selected) < settingSlotSet->PropSlots.size() &&
                           !settingSlotSet->PropSlots[static_cast<std::size_t>(selected)].IsLocked;
    if (canSelect) {
        selectedSlotIndex = selected;
        const auto& slot = settingSlotSet->PropSlots[static_cast<std::size_t>(selected)];
        // What the slot already holds counts as the chosen prop, so a tap on it in the list shows
        // its details instead of trying to set it again.
        selectedPropSeqInList = slot.Prop ? slot.Prop->Data->propSeq : PropNotSelected;
        settingSlotSet->ChangeSelected(selected, true);
    }
    menuBar->InitWith(this, propUser->Data.propQty, propUser->Data.propQtyLimit);
    sellView->InitWith(PropSettingMode::Sell);
    // Hidden once it is initialised, because the view opens in Equip mode.
    sellView->Owner().SetActive(false);
    propListController->InitWith(charaId, this);
    for (const auto& [seq, model] : allProps) {
        propListController->AddDisplayProp(model);
    }
    bindButtons();
    redrawSlots();
    for (const auto& area : coinIconAreas) {
        CoinIconFactory::Create(nullptr, *area);
    }
    StartTask(propListController->InitList(checker));
}

void PropSettingViewController::bindButtons() {
    // The callbacks hold this reference and not a bare `this`: one may be called after the view is
    // gone, and `if (self)` then makes it do nothing.
    engine::Ref<PropSettingViewController> self(this);
    slotPanel->InitWith(this);
    // Back works while a request runs; Enhance waits for its answer.
    enhanceModeView->InitWith(
        [self] {
            if (self) {
                self->onModeChange(PropSettingMode::Equip);
            }
        },
        [self] {
            if (self && !self->isProcessRunning) {
                self->onDecideEnhanceButtonTapped();
            }
        });
    menuBar->sortPanel->InitForView(
        SettingViewType::Prop,
        [self] {
            if (self) {
                self->propListController->SortAndRedraw();
            }
        },
        [self] { return !self || self->isProcessRunning; });
    // Leaving Sell mode is possible at any time; the sell button below tests for a running request
    // first.
    sellBackButton->SetOnClickAction([self] {
        if (self) {
            self->onModeChange(PropSettingMode::Equip);
        }
    });
    sellButton->SetOnClickAction([self] {
        if (self && !self->isProcessRunning) {
            self->onSellButtonTapped();
        }
    });
    // Decide and Back differ only in the flag: Decide passes the edited slots on to onClose, Back
    // passes none.
    decideButton->SetOnClickAction([self] {
        if (self) {
            self->close(true);
        }
    });
    backButton->SetOnClickAction([self] {
        if (self) {
            self->close(false);
        }
    });
}

void PropSettingViewController::OnPropSlotTapped(int slotIndex) {
    // The cast refuses negative indices too: -1 becomes the largest std::size_t, which is past any
    // slot count.
    if (isProcessRunning || Mode() != PropSettingMode::Equip ||
        static_cast<std::size_t>(slotIndex) >= settingSlotSet->PropSlots.size()) {
        return;
    }
    const PropSlotModel& slot = settingSlotSet->PropSlots[static_cast<std::size_t>(slotIndex)];
    if (slot.IsLocked) {
        SystemDialog::CreateOkDialog(slot.UnlockConditionText.c_str(), nullptr);
        return;
    }
    // The chosen slot tapped again shows what it holds; the chosen prop stays as it was.
    if (slotIndex == selectedSlotIndex) {
        if (slot.Prop) {
            PropDetailPopupOfView::Create(*slot.Prop->Data, false);
        }
        return;
    }
    // Only the target slot changes here. The prop chosen in the list stays chosen, and nothing is
    // put into the slot until a prop is tapped.
    selectedSlotIndex = slotIndex;
    settingSlotSet->ChangeSelected(slotIndex, true);
    redrawSlots();
}

// Works in every mode and while a request runs, since it shows details and changes nothing.
void PropSettingViewController::OnPropSlotLongPressed(int slotIndex) {
    if (static_cast<std::size_t>(slotIndex) >= settingSlotSet->PropSlots.size()) {
        return;
    }
    const PropSlotModel& slot = settingSlotSet->PropSlots[static_cast<std::size_t>(slotIndex)];
    if (!slot.IsLocked && slot.Prop) {
        PropDetailPopupOfView::Create(*slot.Prop->Data, true);
    }
}

// The chosen prop is forgotten, so tapping it again puts it back.
void PropSettingViewController::OnSettingPropSlotRemoveButtonTapped(int slotIndex) {
    if (static_cast<std::size_t>(slotIndex) >= settingSlotSet->PropSlots.size()) {
        return;
    }
    PropSlotModel& slot = settingSlotSet->PropSlots[static_cast<std::size_t>(slotIndex)];
    // Removing is an edit, so unlike the long press it needs Equip mode and no request under way.
    if (isProcessRunning || Mode() != PropSettingMode::Equip || slot.IsLocked || slot.IsEmpty) {
        return;
    }
    slot.RemoveProp();
    selectedPropSeqInList = PropNotSelected;
    redrawSlots();
    redrawList();
}

void PropSettingViewController::OnPropElementTapped(const std::shared_ptr<PropModel>& prop) {
    // Only the number is passed on, so the work is done on the model now in allProps, which an
    // enhance may have replaced.
    onPropTapped(prop->Data->propSeq);
}

void PropSettingViewController::OnPropElementFavoriteButtonTapped(
    const std::shared_ptr<PropModel>& prop) {
    onFavoriteButtonTapped(prop->Data->propSeq);
}

void PropSettingViewController::OnSortComplete(DeckEditSortKey /*sortKey*/, bool /*isDescOrder*/) {
    menuBar->UpdateSortButtonText();
}

void PropSettingViewController::OnSellModeButtonTapped() {
    if (!isProcessRunning) {
        onModeChange(PropSettingMode::Sell);
    }
}

// In Equip mode the first tap on a prop tries to put it into the chosen slot and a second one
// opens its details. In Sell and Enhance modes a tap adds the prop to the multiple choice or takes
// it off.
void PropSettingViewController::onPropTapped(std::int64_t propSeq) {
    if (isProcessRunning) {
        return;
    }
    if (Mode() != PropSettingMode::Equip) {
        onMultiPropTapped(propSeq);
        return;
    }
    if (propSeq == selectedPropSeqInList) {
        PropDetailPopupOfView::Create(*allProps.at(propSeq)->Data, true);
        return;
    }
    // Must come before the call below, as setPropToSlot uses the index without a range check.
    if (selectedSlotIndex == SlotNotSelected) {
        return;
    }
    // Recorded before the attempt, which may still be refused; a second tap on a refused prop
    // therefore opens its details.
    selectedPropSeqInList = propSeq;
    setPropToSlot(propSeq, selectedSlotIndex);
}

// A prop is never moved between the card's own slots, and a special material never goes in.
void PropSettingViewController::setPropToSlot(std::int64_t propSeq, int slotIndex) {
    const auto equip = propUser->GetEquipState();
    if (!equip.isUnlocked) {
        playPropTapCue();
        SystemDialog::CreateOkDialog(equip.unlockConditionText.c_str(), nullptr);
        return;
    }
    PropSlotModel& slot = settingSlotSet->PropSlots[static_cast<std::size_t>(slotIndex)];
    const auto& prop = allProps.at(propSeq);
    // These refusals give only the tap sound, while a locked equip feature above also explains
    // itself in a dialog.
    if (settingSlotSet->IsContainProp(propSeq) || slot.IsLocked || !prop->IsEnhancable()) {
        playPropTapCue();
        return;
    }
    slot.SetProp(prop);
    SoundManager::Instance()->PlaySe(SoundCueName::zvl_se_menu_scene_set);
    // Every model is gone over, not just the new one, because the prop that was replaced must lose
    // its marks. Putting prop 7 where prop 5 was leaves 7 selected and set, and 5 neither.
    for (auto& [seq, model] : allProps) {
        model->ChangeSelected(seq == propSeq);
        model->ChangeSetStateInSlot(settingSlotSet->IsContainProp(seq));
    }
    redrawSlots();
    redrawList();
}

// Every highlight and choice is cleared on the way; the list keeps its order.
void PropSettingViewController::onModeChange(PropSettingMode mode) {
    selectedPropSeqInList = PropNotSelected;
    // Sell and Enhance share this one list of numbers, so props picked for sale would become
    // materials if it were kept across a change.
    selectedPropSeqs.clear();
    propListController->ResetDisplayPropSelected();
    auto& modes = PropSettingModeController::Instance();
    // Read before ChangeMode overwrites it, because the sell view is told both the old and the new
    // mode.
    const PropSettingMode before = modes.CurrentMode;
    modes.ChangeMode(mode);
    sellView->OnModeChanged(before, mode);
    sellTotalText->SetText("0");
    redrawList();
}

// Only a prop that may be consumed is chosen; a second tap takes it off the choice.
void PropSettingViewController::onMultiPropTapped(std::int64_t propSeq) {
    const auto& prop = allProps.at(propSeq);
    const auto chosen = std::find(selectedPropSeqs.begin(), selectedPropSeqs.end(), propSeq);
    // The state the prop will have after the tap. With 4 and 9 chosen, a tap on 9 gives false and
    // erases it, and a tap on 6 gives true.
    const bool isSelected = chosen == selectedPropSeqs.end();
    const bool enhance = Mode() == PropSettingMode::Enhance;
    // Taking a prop off comes before the checks, so a material can still be removed when the
    // choice already reaches the highest rank and isSelectableAsMaterial would refuse it.
    if (!isSelected) {
        selectedPropSeqs.erase(chosen);
    } else if (enhance ? isSelectableAsMaterial(*prop) : prop->IsConsumable()) {
        selectedPropSeqs.push_back(propSeq);
    } else {
        // A refused prop leaves before the sound, the mark and the redraws.
        return;
    }
    playPropTapCue();
    prop->ChangeSelected(isSelected);
    if (enhance) {
        // Gain and cost are worked out anew from the whole choice on each tap, so no running total
        // has to be kept in step with it.
        enhanceModeView->Redraw(*enhanceBaseProp, enhanceGain(), enhanceCost());
    } else {
        sellTotalText->SetText(std::to_string(sellTotal()));
    }
    redrawList();
}

// Only a prop with rank still to gain, in an open slot, and never a special material; it waits
// for a running request's answer.
void PropSettingViewController::OnSettingPropSlotEnhanceButtonTapped(int slotIndex) {
    if (isProcessRunning || Mode() != PropSettingMode::Equip ||
        static_cast<std::size_t>(slotIndex) >= settingSlotSet->PropSlots.size()) {
        return;
    }
    const PropSlotModel& slot = settingSlotSet->PropSlots[static_cast<std::size_t>(slotIndex)];
    if (slot.IsLocked || !slot.Prop) {
        return;
    }
    // The slot's own model is shared, not copied, so the enhance view and the slot show the same
    // object.
    enhanceBaseProp = slot.Prop;
    const auto enhance = propUser->GetEnhanceState();
    if (!enhance.isUnlocked) {
        SystemDialog::CreateOkDialog(enhance.unlockConditionText.c_str(), nullptr);
        return;
    }
    // Asked before IsEnhancable so that a prop at its highest rank gets a message; the refusal
    // after it is silent.
    if (enhanceBaseProp->IsMaxRank()) {
        SystemDialog::CreateOkDialogFromMessageMasterId("G_prop_levelup_dialog_0001", nullptr);
        return;
    }
    if (!enhanceBaseProp->IsEnhancable()) {
        return;
    }
    // Drawn with the base alone, as no material is chosen yet and the mode change below clears any
    // earlier choice.
    enhanceModeView->Redraw(*enhanceBaseProp);
    onModeChange(PropSettingMode::Enhance);
}

// The base and what may not be consumed are refused silently; once the materials chosen reach
// the highest rank no more are taken, so only the last one may pass it.
bool PropSettingViewController::isSelectableAsMaterial(const PropModel& prop) const {
    // The null test has to come first, because the rest of the condition and enhanceGain read
    // through the base.
    if (!enhanceBaseProp || prop.Data->propSeq == enhanceBaseProp->Data->propSeq ||
        !prop.IsConsumable()) {
        return false;
    }
    // The gain is that of the materials chosen so far, without `prop`. If the base lacks 100 exp
    // to the top and 90 are chosen, a material worth 50 is still taken; at 140 the next one is
    // refused.
    if (enhanceGain().ResultExpGaugeData.GetLevelDataState().IsMax()) {
        SystemDialog::CreateOkDialogFromMessageMasterId("G_prop_levelup_dialog_0001", nullptr);
        return false;
    }
    return true;
}

// Summed in 64 bits; the factory cuts the gain at the rank limit, so `GainExp` is what the
// base can take.
ExpGainData PropSettingViewController::enhanceGain() const {
    // The base is read without a test, so a caller must have one set.
    const ExpGaugeData current = enhanceBaseProp->GetCurrentRankExpGaugeData();
    if (propGrowthDatas.empty()) {
        return ExpGainData(current);
    }
    std::int64_t gain = 0;
    for (const std::int64_t seq : selectedPropSeqs) {
        // `at` throws for a number that is not in allProps. forgetProps keeps the choice valid by
        // clearing it whenever props are erased.
        gain += allProps.at(seq)->GetGainExpBy(*enhanceBaseProp);
    }
    return ExpGainDataFactory::CreateExpGainData(current.GetLevelDataState(), current.Exp, gain,
                                                 propGrowthDatas);
}

std::int64_t PropSettingViewController::enhanceCost() const {
    std::int64_t cost = 0;
    for (const std::int64_t seq : selectedPropSeqs) {
        const auto& material = allProps.at(seq)->Data->materialData;
        // A prop without material data adds nothing: costs of 100, none and 250 give 350.
        cost += material ? material->costCoinQty : 0;
    }
    return cost;
}

// A failed request closes the view without its slot edits, as every failed request of it does.
void PropSettingViewController::onDecideEnhanceButtonTapped() {
    if (!enhanceBaseProp) {
        return;
    }
    engine::Ref<PropSettingViewController> self(this);
    // The service leads the flow from here. isProcessRunning is not set by this tap but in
    // OnStartService, and OnEnhanceComplete clears it.
    propEnhanceService->StartEnhancePropFlow(*propUser, enhanceBaseProp, selectedPropSeqs,
                                             enhanceCost(), enhanceGain(), [self] {
                                                 if (self) {
                                                     self->close(false);
                                                 }
                                             });
}

void PropSettingViewController::OnStartService() {
    isProcessRunning = true;
}

// The view stays in Enhance mode on the new model, ready for the next materials; the list is
// rebuilt from what is left and keeps its scroll.
std::shared_ptr<PropModel> PropSettingViewController::OnEnhanceComplete(
    const Zavel::Common::Network::Http::Protocol::PropEnhanceResponse& response) {
    // Cleared before the early return, so that an answer without the updated prop still leaves the
    // view usable.
    isProcessRunning = false;
    if (!response.updated) {
        return nullptr;
    }
    const std::int64_t baseSeq = response.updated->propSeq;
    // The new model is built from a bare record, so its equipped state is looked up again in the
    // numbers gathered by Init.
    const bool equipped =
        std::find(equippedSeqs.begin(), equippedSeqs.end(), baseSeq) != equippedSeqs.end();
    auto updated = std::make_shared<PropModel>(
        std::make_shared<PropModel::PropDetailData>(*response.updated), equipped);
    // The slot, the map entry and enhanceBaseProp each hold a pointer to the old model, so all
    // three are switched. One left behind would go on showing the old rank.
    for (PropSlotModel& slot : settingSlotSet->PropSlots) {
        if (slot.Prop && slot.Prop->Data->propSeq == baseSeq) {
            slot.SetProp(updated);
        }
    }
    allProps[baseSeq] = updated;
    enhanceBaseProp = updated;
    std::vector<std::int64_t> consumed =
        response.consumePropSeqs.value_or(std::vector<std::int64_t>{});
    // If the base were among the consumed numbers, forgetProps would erase the model just stored
    // and lower the count for it.
    std::erase(consumed, baseSeq);
    // Called even when nothing was consumed, because it also clears the choice of materials.
    forgetProps(consumed);
    enhanceModeView->Redraw(*updated);
    redrawSlots();
    redrawQty();
    // The list still holds the old base model and the consumed props, so it needs the new set and
    // not just a redraw.
    rebuildList(false);
    return updated;
}

// Summed in 64 bits: many dear props must not wrap the total below the coin cap.
std::int64_t PropSettingViewController::sellTotal() const {
    std::int64_t total = 0;
    for (const std::int64_t seq : selectedPropSeqs) {
        total += allProps.at(seq)->Data->sellPrice;
    }
    return total;
}

// The server prices the sale itself; the total only tells the player and checks the cap.
void PropSettingViewController::onSellButtonTapped() {
    if (selectedPropSeqs.empty()) {
        SystemDialog::CreateOkDialogFromMessageMasterId("G_prop_sell_no_item_msg", nullptr);
        return;
    }
    const std::int64_t total = sellTotal();
    const auto& texts = PropTextDataFactory::Instance();
    // Checked before the confirmation, so the player is not asked about a sale whose coins would
    // not fit.
    if (!propUser->IsAcquirableMoreCoin(total)) {
        SystemDialog::CreateOkDialog(texts.CreateText(PropMsgId::G_prop_sell_coinLimit_msg).c_str(),
                                     nullptr);
        return;
    }
    const std::int64_t coins = propUser->GetTotalFuboCoin();
    // The count, the coins now and the coins after: 3 props worth 200 together with 1,000 coins
    // held give 3, 1000 and 1200.
    const engine::FormatArg args[] = {static_cast<std::int64_t>(selectedPropSeqs.size()), coins,
                                      coins + total};
    engine::Ref<PropSettingViewController> self(this);
    SystemDialog::CreateYesNoDialog(
        texts.CreateText(PropMsgId::G_prop_sell_confirm_msg, args).c_str(),
        [self, total] {
            if (self) {
                // The total was captured with the question, so the request carries the figure the
                // player agreed to.
                self->sell(total);
            }
        },
        nullptr);
}

// A failed sale closes the view without its slot edits, as every failed request of it does.
void PropSettingViewController::sell(std::int64_t total) {
    namespace Protocol = Zavel::Common::Network::Http::Protocol;
    engine::Ref<PropSettingViewController> self(this);
    Zavel::Common::Network::Http::RequestOption option;
    option.ErrorCallback = [self] {
        if (self) {
            self->close(false);
        }
    };
    Zavel::Common::Network::Http::HttpManager::SendRequest<Protocol::PropSellRequest,
                                                           Protocol::PropSellResponse>(
        {selectedPropSeqs, total},
        [self](const Protocol::PropSellResponse& response) {
            if (self) {
                // An answer without the sold numbers counts as an empty list: no prop leaves, but
                // the choice is cleared and the result is shown.
                self->onSold(response.soldPropSeqs.value_or(std::vector<std::int64_t>{}));
            }
        },
        std::move(option));
}

// The count drops by what the server sold, not by what was chosen.
void PropSettingViewController::onSold(const std::vector<std::int64_t>& soldSeqs) {
    // Must run first, because the count and the list drawn below are read from what it changes.
    forgetProps(soldSeqs);
    sellTotalText->SetText("0");
    redrawQty();
    rebuildList(true);
    SystemDialog::CreateOkDialog(
        PropTextDataFactory::Instance().CreateText(PropMsgId::G_prop_sell_result_msg).c_str(),
        nullptr);
}

// Props the server took away leave the list and the count; the choice is cleared.
void PropSettingViewController::forgetProps(const std::vector<std::int64_t>& seqs) {
    for (const std::int64_t seq : seqs) {
        // `erase` returns how many entries went, so an unknown or repeated number does not lower
        // the count again: for 5, 5 and 8 with only 5 held it falls by one.
        if (allProps.erase(seq) > 0) {
            propUser->Data.propQty = std::max(0, propUser->Data.propQty - 1);
        }
    }
    selectedPropSeqs.clear();
    // The highlight is kept in each model, so emptying the list of numbers alone would leave the
    // props marked.
    for (auto& [seq, model] : allProps) {
        model->ChangeSelected(false);
    }
}

// The holdings are the answer's once the result is closed; a failed request closes the view
// without its slot edits, as every failed request of it does.
void PropSettingViewController::OnQtyLimitExtendButtonTapped() {
    // When the list answer brought no extension data there is no step or price to offer, and the
    // button does nothing.
    if (isProcessRunning || !qtyExtendData) {
        return;
    }
    engine::Ref<PropSettingViewController> self(this);
    PropQtyExtendService::OpenDialog(
        propUser->Data, *qtyExtendData,
        [self](const PropUserModel::PropUserData& updated) {
            if (self) {
                // The whole holdings model is replaced, so later checks of gems and coins use the
                // answer's figures as well as its limit.
                self->propUser.emplace(updated);
                self->redrawQty();
            }
        },
        [self] {
            if (self) {
                self->close(false);
            }
        });
}

void PropSettingViewController::redrawQty() {
    menuBar->SetPropQtyTexts(propUser->Data.propQty, propUser->Data.propQtyLimit);
}

void PropSettingViewController::redrawSlots() {
    slotPanel->Redraw(*settingSlotSet, *propUser);
}

void PropSettingViewController::rebuildList(bool withResetScroll) {
    PropListController::Props props;
    props.reserve(allProps.size());
    for (const auto& [seq, model] : allProps) {
        props.push_back(model);
    }
    // Hands the list a fresh set of props, which is needed after some were removed or replaced;
    // redrawList passes none and serves when only marks changed.
    propListController->RedrawList(withResetScroll, props);
}

// Marks change in place: the list keeps its order and its scroll.
void PropSettingViewController::redrawList() {
    propListController->RedrawList(false);
}

// One tap, one request: the view waits for its answer. A failed request leaves the mark as it
// was and the switches working.
void PropSettingViewController::onFavoriteButtonTapped(std::int64_t propSeq) {
    if (Mode() != PropSettingMode::Equip || isProcessRunning) {
        return;
    }
    const auto found = allProps.find(propSeq);
    if (found == allProps.end() || !found->second->IsEnhancable()) {
        return;
    }
    // Set before sending, in case a callback runs before TrySendRequest returns. Set afterwards,
    // it could stay true with no answer left to clear it.
    isProcessRunning = true;
    auto& favorites = PropFavoriteManager::Instance();
    engine::Ref<PropSettingViewController> self(this);
    // Asks for the opposite of the present mark, which itself changes only when the answer
    // arrives. The request is tried only if the reservation was accepted.
    const bool sent = favorites.ReserveChangeFavorite(propSeq, !found->second->Data->isFavorite) &&
                      favorites.TrySendRequest(
                          [self](const PropFavoriteManager::Response& response) {
                              if (self) {
                                  self->onFavoriteChanged(response);
                              }
                          },
                          [self] {
                              if (self) {
                                  self->isProcessRunning = false;
                              }
                          });
    // No request went out, so no callback will clear the flag.
    if (!sent) {
        isProcessRunning = false;
    }
}

// The list keeps its order until the next sort.
void PropSettingViewController::onFavoriteChanged(const PropFavoriteManager::Response& response) {
    isProcessRunning = false;
    if (!response.propFavorite) {
        return;
    }
    for (const auto& [key, isFavorite] : *response.propFavorite) {
        std::int64_t seq = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), seq);
        // from_chars stops at the first character that is no digit without reporting an error, so
        // the end is tested too: "12a" yields 12 and only the second test refuses it. An empty key
        // or a number too large sets the error.
        if (error != std::errc{} || end != key.data() + key.size()) {
            if (!isFavoriteKeyReported) {
                // Reported once per view; the bad entry is skipped and the others still apply.
                isFavoriteKeyReported = true;
                engine::Log::Error("prop favourite answer: a key that is no prop seq: " + key);
            }
            continue;
        }
        if (const auto prop = allProps.find(seq); prop != allProps.end()) {
            // A slot holding this prop shares the model, so the mark changes there as well.
            prop->second->Data->isFavorite = isFavorite;
        }
    }
    redrawList();
}

void PropSettingViewController::close(bool withSlots) {
    // Done before onClose, after which the view's owner may take it down; the mode and the
    // listener pointers must not carry over to the next view.
    PropSettingModeController::Destroy();
    menuBar->sortPanel->DestroySortDialog();
    AllProps records;
    for (const auto& [seq, model] : allProps) {
        // A copy of each record, so the receiver does not depend on the models. The records go out
        // on every close, even without the slots, because sales, enhancements and favourites have
        // already been answered by the server.
        records.emplace(seq, *model->Data);
    }
    if (onClose) {
        // An empty optional tells the receiver that the slot edits are dropped, as on Back or
        // after a failed enhance, sale or extension.
        onClose(withSlots ? std::optional<PropSlotSetModel>(*settingSlotSet) : std::nullopt,
                records);
    }
}

// A clone's members still refer to the original's widgets, so each is swapped for its counterpart
// in the clone. A widget reference added to the class needs a line here too, or the clone would
// drive the original's widget.
void PropSettingViewController::OnCloned(const engine::CloneMap& map) {
    slotPanel = map.Remap(slotPanel);
    enhanceModeView = map.Remap(enhanceModeView);
    propListController = map.Remap(propListController);
    menuBar = map.Remap(menuBar);
    remapEach(coinIconAreas, map);
    sellView = map.Remap(sellView);
    sellTotalText = map.Remap(sellTotalText);
    sellButton = map.Remap(sellButton);
    sellBackButton = map.Remap(sellBackButton);
    decideButton = map.Remap(decideButton);
    backButton = map.Remap(backButton);
}

}  // namespace Zavel::Scenes::DeckEdit::Prop
