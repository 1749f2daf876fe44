#pragma once

#include <optional>
#include <string>

namespace Zavel::Scenes::Gacha::Data {

// The item ids of paid coins and paid gems from the title-info answer; none
// before it arrived, so that nothing counts as paid then.
std::optional<std::string> PaidCoinItemId();
std::optional<std::string> PaidGemItemId();

}  // namespace Zavel::Scenes::Gacha::Data
