/*
 * Checks a nickname against the introduction fixture's limits. CheckNickName joins three tests
 * (blank, NG word and length) into one verdict and reports the NG word separately, so that a
 * caller can tell that reason apart.
 */
#include "tools/localserver/handlers/name_rules.h"

#include <algorithm>

#include "tools/localserver/json_fields.h"

namespace localserver {

std::size_t CharacterCount(std::string_view utf8) {
    // Bytes of the form 10xxxxxx continue a character, so counting the others counts characters:
    // "é" is the bytes C3 A9 and counts as 1.
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

namespace {

bool ContainsNgWord(const Fixtures& fixtures, std::string_view name) {
    return std::ranges::any_of(
        ItemsOf(ArrayAt(fixtures.introduction, "ngWords")), [name](const Json::JsonValue& word) {
            const std::string* text = word.As<std::string>();
            // An empty word would be found in every name, so it is skipped. The match is exact,
            // including case.
            return text != nullptr && !text->empty() && name.find(*text) != std::string_view::npos;
        });
}

bool IsBlank(std::string_view name) {
    constexpr std::string_view kIdeographicSpace = "\u3000";
    while (!name.empty()) {
        if (name.front() == ' ' || name.front() == '\t') {
            name.remove_prefix(1);
        } else if (name.starts_with(kIdeographicSpace)) {
            name.remove_prefix(kIdeographicSpace.size());
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

NickNameCheck CheckNickName(const Fixtures& fixtures, std::string_view name) {
    // Raised to zero because a negative limit would become a huge one in the unsigned cast below.
    const std::int64_t maxLength = std::max<std::int64_t>(
        IntegerAt(fixtures.introduction, "nickNameMaxLength").value_or(10), 0);
    NickNameCheck check;
    check.containsNgWord = ContainsNgWord(fixtures, name);
    check.success = !IsBlank(name) && !check.containsNgWord &&
                    CharacterCount(name) <= static_cast<std::size_t>(maxLength);
    return check;
}

}  // namespace localserver
