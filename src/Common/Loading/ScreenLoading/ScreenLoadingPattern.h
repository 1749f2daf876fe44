#pragma once

namespace Zavel::Common::Loading::ScreenLoading {

// The loading screen of a scene change; also ScreenLoading::Pattern.
enum class Pattern { None = 0, Normal = 1, Tips = 2 };

}  // namespace Zavel::Common::Loading::ScreenLoading
