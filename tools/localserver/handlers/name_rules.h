#pragma once

#include <cstddef>
#include <string_view>

#include "tools/localserver/fixtures.h"

namespace localserver {

// The rules a player's name keeps wherever it is set (the introduction, the profile): the
// NG words and the longest name of introduction.json.

// UTF-8 code points: a name's length counts characters, not bytes.
std::size_t CharacterCount(std::string_view utf8);

struct NickNameCheck {
    bool success = false;
    bool containsNgWord = false;
};
// A name is taken as sent: it must hold something besides spaces (ASCII or ideographic), no
// NG word, and fit the longest name.
NickNameCheck CheckNickName(const Fixtures& fixtures, std::string_view name);

}  // namespace localserver
