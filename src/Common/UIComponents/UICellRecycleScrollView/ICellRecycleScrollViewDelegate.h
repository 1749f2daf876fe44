/*
 * Lets a recycling list ask for its records by index instead of holding them.
 */
#pragma once

#include <cstdint>

#include "Common/UIComponents/UICellRecycleScrollView/IRecycleCellData.h"

namespace Zavel::Common::UIComponents::UICellRecycleScrollView {

// The data side of a recycling list.
class ICellRecycleScrollViewDelegate {
public:
    virtual ~ICellRecycleScrollViewDelegate() = default;
    virtual std::int32_t CalcDrawGridCount() = 0;
    // The list's bind asks with an index from 0 to CalcDrawGridCount() - 1.
    virtual IRecycleCellData* FindCellDataAt(std::int32_t index) = 0;
    virtual void OnGridViewCellSelected(std::int32_t index) = 0;
};

}  // namespace Zavel::Common::UIComponents::UICellRecycleScrollView
