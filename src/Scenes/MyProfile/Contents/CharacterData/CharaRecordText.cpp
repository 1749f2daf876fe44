/*
 * Turns a record's number into display text, grouping its digits first and then placing them in
 * the category's message.
 */
#include "Scenes/MyProfile/Contents/CharacterData/CharaRecordText.h"

#include "Scenes/Common/Utility/MessageText.h"
#include "engine/text/format_arg.h"
#include "engine/text/number_format.h"

namespace Zavel::Scenes::MyProfile::Contents::CharacterData {

std::string CharaRecordText(const std::string& recordFormatMsgId, std::int64_t record) {
    std::string grouped = engine::FormatNumber(record, "#,0");
    // A category without a format shows the number alone, 12345 as 12,345.
    if (recordFormatMsgId.empty()) {
        return grouped;
    }
    const engine::FormatArg args[] = {engine::FormatArg(grouped)};
    return Scenes::Common::Utility::MessageText(recordFormatMsgId, args);
}

}  // namespace Zavel::Scenes::MyProfile::Contents::CharacterData
