/*
 * Builds a NoticeData in one expression, so a test can pass it straight to a call; the limit may
 * be left out.
 */
#pragma once

#include <string>
#include <utility>

#include "Scenes/Common/Notice/NoticeQueue.h"

namespace Zavel::TestSupport {

using NoticeData = Scenes::Common::Notice::NoticeQueue::NoticeData;

inline NoticeData MakeNotice(NoticeData::NoticeType type, std::string text,
                             std::string limitDt = "") {
    NoticeData notice;
    notice.type = type;
    notice.text = std::move(text);
    notice.limitDt = std::move(limitDt);
    return notice;
}

}  // namespace Zavel::TestSupport
