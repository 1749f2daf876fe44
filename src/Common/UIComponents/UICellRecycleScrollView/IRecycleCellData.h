#pragma once

namespace Zavel::Common::UIComponents::UICellRecycleScrollView {

// Marks a record a recycling cell can show.
class IRecycleCellData {
public:
    virtual ~IRecycleCellData() = default;
};

}  // namespace Zavel::Common::UIComponents::UICellRecycleScrollView
