/*
 * Switches the friend screen between its list, request, apply and search panels and keeps them in
 * step with friend events. Initialize opens the list from data already received, then wires the
 * tabs and registers for events. A tab press hides the active panel, shows the chosen one and
 * starts its own initialisation. Friend events either remove one row at once or mark a panel for
 * reloading.
 */
#include "Scenes/Friend/FriendController.h"

#include "Common/Network/FriendNetworkMsgManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Tutorial/TutorialManager.h"
#include "Scenes/Friend/FriendListPanel.h"
#include "Scenes/Friend/RequestNumBadge.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Friend {

using Zavel::Common::Network::Http::Protocol::Data::TutorialAdviceId;

void FriendController::OnCreate() {
    Component::OnCreate();
    // All panels start hidden, so the one made active later is the only one on show.
    for (const auto& panel : panelList) {
        if (panel) {
            panel->Owner().SetActive(false);
        }
    }
    titleText->SetTextFromMessageMasterId("G_friendList_title");
}

engine::Task FriendController::Initialize(
    Zavel::Common::Network::Http::Protocol::FriendListInfoResponse res) {
    engine::Ref<FriendController> self(this);
    if (FriendPanelBase* panel = findPanel(FuncType::List)) {
        panel->Owner().SetActive(true);
        activePanel = panel;
        // The list panel takes the friends from the response given to this method, whereas a panel
        // opened by a tab starts with the overload that takes no data.
        if (auto* list = dynamic_cast<FriendListPanel*>(panel)) {
            co_await list->Initialize(
                res.friendList.value_or(std::vector<FriendListPanel::FriendData>{}),
                res.friendNumMax);
        }
    }
    // The controller can be destroyed during the wait above, so nothing of it may be touched
    // before this test.
    if (!self) {
        co_return;
    }
    const auto wire = [self](const engine::Ref<Zavel::Common::UIComponents::UIButton>& button,
                             FuncType funcType) {
        button->SetOnClickAction([self, funcType] {
            if (self) {
                self->onPressFriendTabButton(funcType);
            }
        });
    };
    // Wired after the list has finished, so these handlers cannot switch panels while it is still
    // initialising.
    wire(friendButton, FuncType::List);
    wire(requestButton, FuncType::Request);
    wire(applyButton, FuncType::Apply);
    wire(searchButton, FuncType::Search);
    requestNumBadge->SetRequestNum(res.requestNum);
    Zavel::Common::Network::FriendNetworkMsgManager::Instance()->AddEventHandler(this);
    Scenes::Common::Tutorial::TutorialManager::TryCreateTutorialAdvicePopup(
        TutorialAdviceId::tutorial_035, [](const auto*) {}, [] {});
}

FriendPanelBase* FriendController::ActivePanel() const {
    return activePanel.Get();
}

FriendPanelBase* FriendController::findPanel(FuncType funcType) const {
    for (const auto& panel : panelList) {
        if (panel && panel->GetFuncType() == funcType) {
            // The first match wins if two panels share a type.
            return panel.Get();
        }
    }
    return nullptr;
}

void FriendController::onPressFriendTabButton(FuncType funcType) {
    FriendPanelBase* panel = findPanel(funcType);
    // Pressing the active tab again does nothing, so the panel is not initialised twice in a row.
    // A type without a panel leaves the current one in place.
    if (panel == nullptr || panel == activePanel.Get()) {
        return;
    }
    if (activePanel) {
        activePanel->Owner().SetActive(false);
    }
    panel->Owner().SetActive(true);
    activePanel = panel;
    StartTask(panel->Initialize());
}

void FriendController::reload(FuncType funcType) const {
    // Sets a flag and fetches nothing itself. A panel not yet initialised is skipped, as it has no
    // loaded list to go stale.
    if (FriendPanelBase* panel = findPanel(funcType); panel && panel->IsInitialized()) {
        panel->IsRequiredReload = true;
    }
}

void FriendController::remove(FuncType funcType, std::int32_t userNo) const {
    if (FriendPanelBase* panel = findPanel(funcType); panel && panel->IsInitialized()) {
        panel->RemoveFriendItem(userNo);
    }
}

void FriendController::OnAddedFriend() {
    // The event carries no user number, so no single row can be picked out and all three lists are
    // marked instead.
    reload(FuncType::List);
    reload(FuncType::Apply);
    reload(FuncType::Request);
}

void FriendController::OnRemovedFriend(std::int32_t userNo) {
    remove(FuncType::List, userNo);
}

void FriendController::OnApplyedFriend(std::int32_t userNo) {
    // A user number is enough to remove a row but not to build one. For user 42, the apply panel
    // is marked for reloading while row 42 leaves the search panel at once.
    reload(FuncType::Apply);
    remove(FuncType::Search, userNo);
}

void FriendController::OnCanceledApply(std::int32_t userNo) {
    remove(FuncType::Apply, userNo);
}

void FriendController::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    friendButton = map.Remap(friendButton);
    requestButton = map.Remap(requestButton);
    applyButton = map.Remap(applyButton);
    searchButton = map.Remap(searchButton);
    // Iterates by non-const reference so that the remapped Ref is written back into the list.
    for (auto& panel : panelList) {
        panel = map.Remap(panel);
    }
    titleText = map.Remap(titleText);
    requestNumBadge = map.Remap(requestNumBadge);
}

}  // namespace Zavel::Scenes::Friend
