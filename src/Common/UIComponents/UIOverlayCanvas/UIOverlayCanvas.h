#pragma once

#include <cstdint>

#include "engine/core/component.h"

namespace Zavel::Common::UIComponents {

// Gives the overlay canvas beside it its fixed place among the system's overlays: the touch
// effect over notices, notices over the loading overlay, that over fade transitions, and
// those over the back-key notice.
class UIOverlayCanvas : public engine::Component {
public:
    enum class SortOrder : std::int16_t {
        Default = 0,
        AndroidBackKey = 9000,
        FadeTransition = 10000,
        Loading = 20000,
        Notice = 21000,
        TouchEffect = 30000,
        Debug = 32767,
    };
    static constexpr SortOrder DefaultSortOrder = SortOrder::Default;

    // Set on the canvas's template.
    SortOrder sortOrder = DefaultSortOrder;

protected:
    void OnCreate() override;
};

}  // namespace Zavel::Common::UIComponents
