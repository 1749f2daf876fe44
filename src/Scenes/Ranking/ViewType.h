#pragma once

namespace Zavel::Scenes::Ranking {

// The screens of the Ranking scene the controller switches between.
enum class ViewType { None = 0, Top = 1, Detail = 2, History = 3, CharaHistory = 4 };

}  // namespace Zavel::Scenes::Ranking
