/*
 * Hands notices out first in, first out. Next marks the front notice as showing but leaves it in
 * the list, and Closed removes it, so a notice handed out must be followed by Closed before Next
 * gives another.
 */
#include "Scenes/Common/Notice/NoticeQueue.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Zavel::Scenes::Common::Notice {

using Zavel::Common::Utility::DateTime;

void NoticeQueue::OpenRequest(const NoticeData& request) {
    const auto isMission = [](const NoticeData& n) {
        return n.type == NoticeData::NoticeType::mission;
    };
    if (isMission(request) && std::any_of(requestList.begin(), requestList.end(), isMission)) {
        return;
    }
    requestList.push_back(request);
}

std::optional<NoticeQueue::NoticeData> NoticeQueue::Next(DateTime now) {
    if (isShowing || state == State::Pause) {
        return std::nullopt;
    }
    // Limits are checked as a notice reaches the front, not while it waits further back.
    while (!requestList.empty() && HasExpired(requestList.front(), now)) {
        requestList.pop_front();
    }
    if (requestList.empty()) {
        return std::nullopt;
    }
    isShowing = true;
    return requestList.front();
}

void NoticeQueue::Closed() {
    // Without the isShowing check, a stray call would drop a waiting notice that was never shown.
    if (isShowing && !requestList.empty()) {
        requestList.pop_front();
    }
    isShowing = false;
}

bool NoticeQueue::HasExpired(const NoticeData& notice, DateTime now) const {
    if (notice.limitDt.empty()) {
        return false;
    }
    const auto limit = DateTime::Parse(notice.limitDt);
    if (!limit) {
        // Shown rather than lost: the limit cannot be told.
        engine::Log::Error("notice limit is not a date and time: " + notice.limitDt);
        return false;
    }
    // A notice is still valid at the exact moment of its limit.
    return now > *limit;
}

}  // namespace Zavel::Scenes::Common::Notice
