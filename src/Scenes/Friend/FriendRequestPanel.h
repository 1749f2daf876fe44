/*
 * Declares the panel for received requests, which fills in the hooks of FriendPanelBase for
 * fetching, row buttons and texts, and adds the replies for one player or for all.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "Scenes/Friend/FriendPanelBase.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}

namespace Zavel::Scenes::Friend {

class RequestNumBadge;

// The requests received: accepted or refused one by one or all at once.
class FriendRequestPanel : public FriendPanelBase {
public:
    // Template.
    engine::Ref<RequestNumBadge> requestNumBadge;
    // Hidden from OnCreate until updateUI finds a list.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> requestNumText;
    engine::Ref<Zavel::Common::UIComponents::UIButton> batchAcceptButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> batchRefuseButton;

protected:
    void OnCreate() override;
    void OnCloned(const engine::CloneMap& map) override;
    engine::Task loadDataFromServer() override;
    void setupItem(FriendItemBase& item) override;
    void updateUI() override;

private:
    void replyRequest(std::int32_t userNo, bool isAccept);
    void onPressBatch(bool isAccept);
    // isIgnoreWarning is false on the first send and true only when the player has agreed to go on
    // despite too few friend slots.
    void replyBatchRequest(std::vector<std::int32_t> userNoList, bool isAccept,
                           bool isIgnoreWarning);
};

}  // namespace Zavel::Scenes::Friend
