/*
 * Drives a bar of tabs by position: a category's numeric value is its tab's index, for switching
 * and for badge counts alike. Init has to run before a press does anything. From then on a press
 * goes through ChangeActiveTab, which redraws the tabs and then passes the category to the stored
 * callback.
 */
#include "Scenes/Mission/MissionTabController.h"

#include <string>
#include <utility>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Mission {

// The shown tab cannot be pressed, so pressing it again does not run the callback a second time.
void MissionTabController::CategoryTab::SetActive(bool isActive) {
    buttonTab->SetInteractable(!isActive);
    imagePanel->SetEnabled(isActive);
}

void MissionTabController::CategoryTab::SetMissionCount(int count) {
    // 99 is still written in digits; from 100 on the text comes from the message master.
    if (count < 100) {
        textBadge->SetText(std::to_string(count));
    } else {
        textBadge->SetTextFromMessageMasterId("G_mission_iconbadge");
    }
    // At zero or below the badge is hidden whole, though its text has still been set.
    objBadge->SetActive(count > 0);
}

void MissionTabController::Init(std::function<void(MissionCategory)> callback) {
    callbackChangeTab = std::move(callback);
    engine::Ref<MissionTabController> self(this);
    for (std::size_t i = 0; i < categoryTab.size(); ++i) {
        const auto category = static_cast<MissionCategory>(i);
        categoryTab[i].buttonTab->SetOnClickAction([self, category] {
            if (self) {
                self->ChangeActiveTab(category);
            }
        });
        categoryTab[i].SetMissionCount(0);
        // Tab 0 keeps its template state: Init selects no tab and does not run the callback, so
        // the first tab is marked as shown by a ChangeActiveTab call.
        if (i > 0) {
            categoryTab[i].SetActive(false);
        }
    }
}

void MissionTabController::ChangeActiveTab(MissionCategory target) {
    for (std::size_t i = 0; i < categoryTab.size(); ++i) {
        categoryTab[i].SetActive(static_cast<MissionCategory>(i) == target);
    }
    // Runs after the redraw, and also for a target without a tab, which leaves the whole bar
    // unselected.
    if (callbackChangeTab) {
        callbackChangeTab(target);
    }
}

void MissionTabController::SetMissionCount(MissionCategory category, int count) {
    const auto index = static_cast<std::size_t>(category);
    // A category beyond the bar is dropped: on a bar of four tabs, value 4 has no badge to set.
    if (index < categoryTab.size()) {
        categoryTab[index].SetMissionCount(count);
    }
}

void MissionTabController::OnCloned(const engine::CloneMap& map) {
    // The copied tabs still refer to the source's objects; without remapping, the clone would
    // drive those instead of its own.
    for (CategoryTab& tab : categoryTab) {
        tab.buttonTab = map.Remap(tab.buttonTab);
        tab.imagePanel = map.Remap(tab.imagePanel);
        tab.objBadge = map.Remap(tab.objBadge);
        tab.textBadge = map.Remap(tab.textBadge);
    }
}

}  // namespace Zavel::Scenes::Mission
