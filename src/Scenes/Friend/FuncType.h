#pragma once

namespace Zavel::Scenes::Friend {

// The friend screen's tabs and their panels.
enum class FuncType { List = 0, Request = 1, Apply = 2, Search = 3 };

}  // namespace Zavel::Scenes::Friend
