/*
 * Keeps a tab's records and its rows in step. Initialize has the subclass fetch the records,
 * clones one row for each, waits for their loads and then lets updateUI draw the texts. Later
 * removals take a player out of both lists without a new request and redraw through the same
 * updateUI.
 */
#include "Scenes/Friend/FriendPanelBase.h"

#include <algorithm>
#include <memory>

#include "Common/UIComponents/UIText/UIText.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/Profile/OtherProfilePopupOpener.h"
#include "Scenes/Friend/FriendItemBase.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Friend {

void FriendPanelBase::OnCreate() {
    Component::OnCreate();
    // The template stays in the content as the source for clones, so it has to be hidden or it
    // would show as an extra row.
    if (templateFriendItem && templateFriendItem->Owner().ActiveSelf()) {
        templateFriendItem->Owner().SetActive(false);
    }
    if (noDataText) {
        noDataText->Owner().SetActive(false);
    }
}

engine::Task FriendPanelBase::Initialize() {
    if (isInitialized && !IsRequiredReload) {
        co_return;
    }
    // A list that is already present is used as it is, which lets a subclass supply the records
    // beforehand; only the reload mark forces a new fetch.
    if (!friendDataList || IsRequiredReload) {
        co_await loadDataFromServer();
        IsRequiredReload = false;
    }
    co_await initializeListItems();
    updateUI();
    isInitialized = true;
}

engine::Task FriendPanelBase::initializeListItems() {
    for (const auto& row : friendItemList) {
        if (row) {
            engine::SceneObject::Destroy(&row->Owner());
        }
    }
    friendItemList.clear();
    auto checker = std::make_shared<Zavel::Common::Utility::LoadChecker>();
    engine::SceneObject& rowTemplate = templateFriendItem->Owner();
    // Without a list this loops over nothing. value_or returns a temporary, so data refers to an
    // element that is gone once the loop ends.
    for (const FriendData& data : friendDataList.value_or(std::vector<FriendData>{})) {
        engine::SceneObject* copy =
            engine::SceneObject::Instantiate(rowTemplate, contentTransform.Get(), false);
        // The clone inherits the inactive state that OnCreate gave the template.
        copy->SetActive(true);
        auto* row = copy->GetComponent<FriendItemBase>();
        row->InitializeItem(data, checker.get());
        setupItem(*row);
        friendItemList.emplace_back(row);
    }
    co_await checker->AllLoadWait();
}

// Rows and records are searched separately by userNo, and a player missing from either is simply
// skipped. It does not redraw, so that a batch needs only one updateUI at its end.
void FriendPanelBase::removeOne(std::int32_t userNo) {
    const auto row =
        std::find_if(friendItemList.begin(), friendItemList.end(),
                     [userNo](const auto& item) { return item && item->UserNo() == userNo; });
    if (row != friendItemList.end()) {
        engine::SceneObject::Destroy(&(*row)->Owner());
        friendItemList.erase(row);
    }
    if (friendDataList) {
        const auto record =
            std::find_if(friendDataList->begin(), friendDataList->end(),
                         [userNo](const FriendData& data) { return data.userNo == userNo; });
        if (record != friendDataList->end()) {
            friendDataList->erase(record);
        }
    }
}

void FriendPanelBase::RemoveFriendItem(std::int32_t userNo) {
    removeOne(userNo);
    updateUI();
}

void FriendPanelBase::RemoveFriendItems(const std::vector<std::int32_t>& userNoList) {
    for (const std::int32_t userNo : userNoList) {
        removeOne(userNo);
    }
    updateUI();
}

int FriendPanelBase::count() const {
    return friendDataList ? static_cast<int>(friendDataList->size()) : 0;
}

void FriendPanelBase::showNoData() {
    if (noDataText) {
        // A list that was never received keeps the text hidden, so a missing answer is not
        // presented as having no entries.
        noDataText->Owner().SetActive(friendDataList && friendDataList->empty());
    }
}

void FriendPanelBase::onPressShowProfileButton(const FriendData& data) {
    Scenes::Common::Profile::OtherProfilePopupOpener::Current().Open(data.userNo);
}

void FriendPanelBase::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    commentText = map.Remap(commentText);
    noDataText = map.Remap(noDataText);
    contentTransform = map.Remap(contentTransform);
    templateFriendItem = map.Remap(templateFriendItem);
}

}  // namespace Zavel::Scenes::Friend
