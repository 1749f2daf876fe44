#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "engine/text/number_format.h"

namespace engine {

// One argument of a composite format; converts implicitly from numbers, bools
// and texts. Texts are UTF-8 and copied, so an argument list may outlive the
// strings it was built from.
class FormatArg {
public:
    // The text comes first: in the other order GCC 12 with sanitizers warns,
    // wrongly, that copies read an uninitialised string.
    using Value = std::variant<std::string, std::int64_t, std::uint64_t, double, bool>;

    template <FormattableInteger T>
    FormatArg(T number) {
        if constexpr (std::signed_integral<T>) {
            value = static_cast<std::int64_t>(number);
        } else {
            value = static_cast<std::uint64_t>(number);
        }
    }
    FormatArg(double number) : value(number) {}
    FormatArg(bool flag) : value(flag) {}
    FormatArg(std::string text) : value(std::move(text)) {}
    FormatArg(std::string_view text) : value(std::string(text)) {}
    FormatArg(const char* text) : value(std::string(text)) {}
    // A single char is ambiguous (a byte of UTF-8 or a small number): pass a text.
    FormatArg(char) = delete;

    const Value& Get() const { return value; }

private:
    Value value;
};

}  // namespace engine
