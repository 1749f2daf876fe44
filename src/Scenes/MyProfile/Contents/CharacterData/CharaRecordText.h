#pragma once

#include <cstdint>
#include <string>

namespace Zavel::Scenes::MyProfile::Contents::CharacterData {

// A record's value as the page and the details popup show it: grouped ("12,345"), inside the
// category's format when it has one.
std::string CharaRecordText(const std::string& recordFormatMsgId, std::int64_t record);

}  // namespace Zavel::Scenes::MyProfile::Contents::CharacterData
