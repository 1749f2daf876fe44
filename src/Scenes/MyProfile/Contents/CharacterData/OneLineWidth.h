#pragma once

#include <string_view>

namespace engine {
class Text;
}

namespace Zavel::Scenes::MyProfile::Contents::CharacterData {

// The width `text` takes on one line with `widget`'s font settings; 0 without a font.
float OneLineWidth(const engine::Text& widget, std::string_view text);

}  // namespace Zavel::Scenes::MyProfile::Contents::CharacterData
