#pragma once

namespace Zavel::Scenes::MyProfile::ProfileChange {

// The change popups' sort keys and directions. The title popup alone sorts by Serires.
enum class SortType { Get = 0, Charactor = 1, Serires = 2 };
enum class OrderType { Asc = 0, Desc = 1 };

}  // namespace Zavel::Scenes::MyProfile::ProfileChange
