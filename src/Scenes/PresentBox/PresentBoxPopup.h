#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "Scenes/PresentBox/PresentItemModel.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/render/sprite.h"

namespace Zavel::Common::Network::Http::Protocol {
struct PresentBoxListResponse;
struct PresentBoxHistoryListResponse;
struct PresentBoxReceivePresentResponse;
}  // namespace Zavel::Common::Network::Http::Protocol
namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}
namespace Zavel::Scenes::Common::Popup {
class ContentsWrapPopup;
}
namespace engine {
class Image;
}

namespace Zavel::Scenes::PresentBox {

class PresentBoxListController;

// What the present box tells its opener when it closes.
struct PresentBoxResultData {
    std::int32_t PresentCount = 0;
};

// The present box: the presents the server keeps for the player, received one by one or all at
// once, and the history of those received. One call is out at a time: while a receive, a
// receive-all or a page load runs, taps on rows, the receive-all button and drags past the end
// do nothing. A call that fails gives the box back to the player.
class PresentBoxPopup : public engine::Component {
public:
    enum class State { Init = 0, Select = 1, Request = 2, Result = 3 };
    static constexpr std::int32_t RefleshListSize = 100;

    // Asks for the first page and opens the box on its answer.
    static void Open(std::function<void()> actionReturnScene,
                     std::function<void(const PresentBoxResultData&)> actionClosePopup);

    State CurrentState() const { return state; }
    std::int32_t PresentCount() const { return presentCount; }
    // The tab's page, once shown.
    PresentBoxListController* ListOf(ListType type) const;

    // Template.
    engine::Ref<engine::SceneObject> objListBase;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> textTitle;
    engine::Ref<Zavel::Common::UIComponents::UIButton> buttonTabPresent;
    engine::Ref<Zavel::Common::UIComponents::UIButton> buttonTabHistory;
    engine::Ref<Zavel::Common::UIComponents::UIButton> buttonAllAcceptance;
    engine::Ref<Zavel::Common::UIComponents::UIButton> buttonClose;
    engine::Ref<engine::Image> imageTabHidePresent;
    engine::Ref<engine::Image> imageTabHideHistory;
    engine::SpritePtr spriteBtnGacha;
    engine::SpritePtr spriteBtnDeckEdit;
    engine::SpritePtr spriteBtnCancel;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    using ListResponse = Zavel::Common::Network::Http::Protocol::PresentBoxListResponse;
    using HistoryResponse = Zavel::Common::Network::Http::Protocol::PresentBoxHistoryListResponse;
    using ReceiveResponse =
        Zavel::Common::Network::Http::Protocol::PresentBoxReceivePresentResponse;

    void init(const ListResponse& response, std::function<void()> actionReturnScene,
              std::function<void(const PresentBoxResultData&)> actionClosePopup);
    engine::Task openTask(ListResponse response);
    void changeTab(ListType target);
    engine::Task historyTask();
    void initPresentList();
    void reloadPresents();
    void onScrollEndPositionPresentList();
    void addPresentList(const ListResponse& response);
    void addHistoryList(const HistoryResponse& response);
    void setPresentCount(std::int32_t count);
    void onSelectedPresentItem(const PresentItemModel& model);
    void showLimitDialog(const char* msgId, bool toGacha);
    // Sends a receive call (one or all) and waits for its answer, in `answer`; a call that
    // failed leaves it empty and the box usable again.
    template <class TReq>
    engine::Task askReceive(TReq request, std::shared_ptr<std::optional<ReceiveResponse>> answer);
    engine::Task receiveTask(PresentItemModel model);
    bool checkErrorReceivePresent(const ReceiveResponse* response, const PresentItemModel& model);
    void receiveAll();
    engine::Task receiveAllTask();
    engine::Task playCardPerformance(const ReceiveResponse& response);
    void jumpToGacha();
    void jumpToDeckEdit();
    void close();
    // A failed call leaves the box usable and closable.
    std::function<void()> recoverOnError();

    std::int32_t presentCount = 0;
    std::int32_t historyCount = 0;
    std::map<ListType, engine::Ref<PresentBoxListController>> dictListController;
    std::function<void()> actionReturnToPreviousScene;
    std::function<void(const PresentBoxResultData&)> actionClosePopup;
    State state = State::Init;
    ListType currentDisplayListType = ListType::Present;
    bool needHistoryRefresh = false;
    bool historyLoading = false;
    engine::Ref<Common::Popup::ContentsWrapPopup> popupImpl;
};

}  // namespace Zavel::Scenes::PresentBox
