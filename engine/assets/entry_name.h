#pragma once

#include <string>
#include <string_view>

namespace engine {

// What is wrong with an entry name (empty, too long, a control character), or an empty text
// when nothing is. Writer and reader hold names to the same rule.
std::string EntryNameProblem(std::string_view name);

// Names are looked up without regard to case, as the game asks for them in whatever case its
// catalogues use.
std::string LowerEntryName(std::string_view name);

}  // namespace engine
