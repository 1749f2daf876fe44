#pragma once

#include <cstdint>
#include <string_view>

#include "Common/SingletonComponent.h"
#include "Scenes/Common/Notice/NoticeQueue.h"
#include "Scenes/Common/Notice/UINotice.h"
#include "engine/core/task.h"

namespace Zavel::Scenes::Common::Notice {

// The process-wide queue of the server's notices, shown one at a time on one
// banner. Scene changes pause it; a scene's opening plays it on.
class NoticeManager : public Zavel::Common::SingletonComponent<NoticeManager> {
public:
    using NoticeData = NoticeQueue::NoticeData;
    using State = NoticeQueue::State;

    // The path the banner's template is built under; its bundle comes with the
    // downloaded content, so notices wait until that is on the device.
    static constexpr std::string_view NoticeTemplate = "Scenes/Common/Notice/UITemplates/Notice";

    // Queues the notice and starts showing the queue if it is not running.
    void OpenRequest(const NoticeData& request);
    void SetState(State state) { queue.SetState(state); }
    State GetState() const { return queue.GetState(); }

    // The notice check time of the last answer with notices; sent back as noticeDt.
    std::int64_t LastCheckDt() const { return queue.LastCheckDt(); }
    void SetLastCheckDt(std::int64_t value) { queue.SetLastCheckDt(value); }

    UINotice* Notice() const { return notice.Get(); }

protected:
    void OnCreate() override;

private:
    engine::Task Run();
    engine::Task LoadResources();

    NoticeQueue queue;
    engine::Ref<UINotice> notice;
    engine::TaskHandle openNoticeRoutine;
    bool isLoadedResources = false;
    bool isSafeAreaInsetTop = false;
};

}  // namespace Zavel::Scenes::Common::Notice
