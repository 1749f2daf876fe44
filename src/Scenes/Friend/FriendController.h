#pragma once

#include <cstdint>
#include <vector>

#include "Common/Network/Http/Protocol/FriendListInfoResponse.h"
#include "Common/Network/IFriendEventHandler.h"
#include "Scenes/Friend/FuncType.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Common::UIComponents {
class UIButton;
namespace UIText {
class UIText;
}
}  // namespace Zavel::Common::UIComponents

namespace Zavel::Scenes::Friend {

class FriendPanelBase;
class RequestNumBadge;

// The friend screen: four tabs, one panel shown at a time, and the panels kept true by the
// friend actions that succeed anywhere while the screen is open.
class FriendController : public engine::Component,
                         public Zavel::Common::Network::IFriendEventHandler {
public:
    engine::Task Initialize(Zavel::Common::Network::Http::Protocol::FriendListInfoResponse res);
    void onPressFriendTabButton(FuncType funcType);
    FriendPanelBase* findPanel(FuncType funcType) const;
    FriendPanelBase* ActivePanel() const;

    void OnAddedFriend() override;
    void OnRemovedFriend(std::int32_t userNo) override;
    void OnApplyedFriend(std::int32_t userNo) override;
    void OnCanceledApply(std::int32_t userNo) override;

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIButton> friendButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> requestButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> applyButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> searchButton;
    std::vector<engine::Ref<FriendPanelBase>> panelList;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> titleText;
    engine::Ref<RequestNumBadge> requestNumBadge;

protected:
    void OnCreate() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    // Marks the panel for reload, or takes a player out of it, when it has been built.
    void reload(FuncType funcType) const;
    void remove(FuncType funcType, std::int32_t userNo) const;

    engine::Ref<FriendPanelBase> activePanel;
};

}  // namespace Zavel::Scenes::Friend
