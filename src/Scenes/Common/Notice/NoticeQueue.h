#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "Common/Network/Http/HttpManagerImplement/CommonResponseData.h"
#include "Common/Utility/DateTime.h"

namespace Zavel::Scenes::Common::Notice {

// The order of the server's notices, one shown at a time; the notice manager
// component drives it and shows the banner. Main thread only.
class NoticeQueue {
public:
    using NoticeData = Zavel::Common::Network::Http::HttpManagerImplement::CommonResponseData::
        NoticeDataList::NoticeData;
    enum class State { Play = 0, Pause = 1 };

    // Appends the notice; a mission notice is dropped while the queue (the one
    // on show included) already holds a mission notice.
    void OpenRequest(const NoticeData& request);

    void SetState(State value) { state = value; }
    State GetState() const { return state; }

    // The notice to show now, if nothing is on show and the queue may go on.
    // Notices whose limit has passed by then are dropped unshown.
    std::optional<NoticeData> Next(Zavel::Common::Utility::DateTime now);
    // The notice on show has been hidden again.
    void Closed();

    bool IsEmpty() const { return requestList.empty(); }

    // The check time of the last answer that carried notices; sent back as noticeDt.
    std::int64_t LastCheckDt() const { return lastCheckDt; }
    void SetLastCheckDt(std::int64_t value) { lastCheckDt = value; }

private:
    bool HasExpired(const NoticeData& notice, Zavel::Common::Utility::DateTime now) const;

    std::int64_t lastCheckDt = 0;
    State state = State::Play;
    std::deque<NoticeData> requestList;
    bool isShowing = false;
};

}  // namespace Zavel::Scenes::Common::Notice
