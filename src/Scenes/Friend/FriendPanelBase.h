#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Common/Network/Http/Protocol/Data/FriendData.h"
#include "Scenes/Friend/FuncType.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace engine {
class SceneObject;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Friend {

class FriendItemBase;

// One tab's list of players: fetched the first time the tab shows (and again only when marked
// for reload), one row per player in the server's order.
class FriendPanelBase : public engine::Component {
public:
    using FriendData = Zavel::Common::Network::Http::Protocol::Data::FriendData;

    // Loads the list when needed, builds the rows, waits for their images, draws the counts.
    engine::Task Initialize();
    // Takes one player (or several) out of the rows and the list, then redraws the counts.
    void RemoveFriendItem(std::int32_t userNo);
    void RemoveFriendItems(const std::vector<std::int32_t>& userNoList);

    FuncType GetFuncType() const { return funcType; }
    bool IsInitialized() const { return isInitialized && friendDataList.has_value(); }
    bool IsRequiredReload = false;
    const std::optional<std::vector<FriendData>>& FriendDataList() const { return friendDataList; }
    const std::vector<engine::Ref<FriendItemBase>>& FriendItemList() const {
        return friendItemList;
    }

    // Template.
    FuncType funcType = FuncType::List;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> commentText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> noDataText;
    engine::Ref<engine::SceneObject> contentTransform;
    engine::Ref<FriendItemBase> templateFriendItem;

protected:
    void OnCreate() override;
    void OnCloned(const engine::CloneMap& map) override;
    virtual engine::Task loadDataFromServer() = 0;
    virtual void setupItem(FriendItemBase&) {}
    virtual void updateUI() {}

    // The count for the texts: the list's length, 0 without a list.
    int count() const;
    // Shows the empty text when the list is there and empty.
    void showNoData();
    void onPressShowProfileButton(const FriendData& data);
    void removeOne(std::int32_t userNo);

    std::optional<std::vector<FriendData>> friendDataList;
    std::vector<engine::Ref<FriendItemBase>> friendItemList;
    bool isInitialized = false;

private:
    engine::Task initializeListItems();
};

}  // namespace Zavel::Scenes::Friend
