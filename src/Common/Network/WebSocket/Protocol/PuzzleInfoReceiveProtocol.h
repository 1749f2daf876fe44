/*
 * Carries the shared state of a puzzle: total score, big block, fever, supports, and the current
 * and next user by number.
 */
#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::WebSocket::Protocol {

struct PuzzleInfoReceiveProtocol {
    // Names its user by userNo, whereas the SupportData sent in PuzzleDataSendProtocol names a
    // charaCardId; size is in both.
    struct SupportSource {
        std::int32_t userNo = 0;
        std::int32_t size = 0;

        template <class Self = SupportSource>
        static constexpr auto Fields() {
            return std::tuple{Json::Field("userNo", &Self::userNo),
                              Json::Field("size", &Self::size)};
        }
    };

    std::int64_t totalScore = 0;
    std::int32_t bigFuboSize = 0;
    // An integer, as in PuzzleDataSendProtocol, unlike isFever below, which is a bool.
    std::int32_t bigFuboBurst = 0;
    bool isFever = false;
    std::int32_t feverGauge = 0;
    // Empty by default, so a handler has to cope with no entries at all.
    std::vector<SupportSource> supportList;
    std::int32_t currentUserNo = 0;
    std::int32_t nextUserNo = 0;

    template <class Self = PuzzleInfoReceiveProtocol>
    static constexpr auto Fields() {
        // The keys repeat the member names exactly; renaming a member leaves the message format
        // alone as long as its string stays.
        return std::tuple{Json::Field("totalScore", &Self::totalScore),
                          Json::Field("bigFuboSize", &Self::bigFuboSize),
                          Json::Field("bigFuboBurst", &Self::bigFuboBurst),
                          Json::Field("isFever", &Self::isFever),
                          Json::Field("feverGauge", &Self::feverGauge),
                          Json::Field("supportList", &Self::supportList),
                          Json::Field("currentUserNo", &Self::currentUserNo),
                          Json::Field("nextUserNo", &Self::nextUserNo)};
    }
};

}  // namespace Zavel::Common::Network::WebSocket::Protocol
