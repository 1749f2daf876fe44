#include "engine/text/format.h"

#include <type_traits>

#include "engine/text/format_error.h"
#include "engine/text/number_format.h"
#include "engine/text/utf.h"

namespace engine {
namespace {

// Indices and alignments this large are certainly mistakes in a message text.
constexpr int kItemNumberLimit = 1'000'000;

class ItemParser {
public:
    ItemParser(std::string_view format, std::span<const FormatArg> args)
        : format(format), args(args) {}

    std::string Run() {
        std::string out;
        out.reserve(format.size());
        while (pos < format.size()) {
            const char c = format[pos];
            if (c == '}') {
                if (Peek(1) != '}') {
                    Fail("'}' without '{' (write \"}}\" for a brace)");
                }
                out += '}';
                pos += 2;
            } else if (c == '{') {
                if (Peek(1) == '{') {
                    out += '{';
                    pos += 2;
                } else {
                    ++pos;
                    AppendItem(out);
                }
            } else {
                out += c;
                ++pos;
            }
        }
        return out;
    }

private:
    [[noreturn]] void Fail(std::string_view reason) const { FailAt(pos, reason); }

    [[noreturn]] void FailAt(std::size_t offset, std::string_view reason) const {
        throw FormatError("format \"" + std::string(format) + "\" at offset " +
                          std::to_string(offset) + ": " + std::string(reason));
    }

    char Peek(std::size_t ahead = 0) const {
        return pos + ahead < format.size() ? format[pos + ahead] : '\0';
    }

    void SkipSpaces() {
        while (Peek() == ' ') {
            ++pos;
        }
    }

    int ReadNumber(std::string_view what) {
        if (Peek() < '0' || Peek() > '9') {
            Fail("expected " + std::string(what));
        }
        int value = 0;
        while (Peek() >= '0' && Peek() <= '9') {
            value = value * 10 + (Peek() - '0');
            if (value >= kItemNumberLimit) {
                Fail(std::string(what) + " too large");
            }
            ++pos;
        }
        return value;
    }

    // Reads from just after the '{' to just after the closing '}'.
    void AppendItem(std::string& out) {
        const std::size_t itemStart = pos - 1;
        const int index = ReadNumber("an argument index");
        SkipSpaces();
        int alignment = 0;
        if (Peek() == ',') {
            ++pos;
            SkipSpaces();
            const bool left = Peek() == '-';
            if (left) {
                ++pos;
            }
            alignment = ReadNumber("an alignment");
            alignment = left ? -alignment : alignment;
            SkipSpaces();
        }
        std::string_view pattern;
        if (Peek() == ':') {
            const std::size_t start = ++pos;
            while (pos < format.size() && format[pos] != '}') {
                if (format[pos] == '{') {
                    Fail("'{' inside a format pattern");
                }
                ++pos;
            }
            pattern = format.substr(start, pos - start);
        }
        if (pos >= format.size()) {
            Fail("unclosed '{'");
        }
        if (format[pos] != '}') {
            Fail("expected ',', ':' or '}' in a format item");
        }
        if (static_cast<std::size_t>(index) >= args.size()) {
            FailAt(itemStart, "argument " + std::to_string(index) + " missing (" +
                                  std::to_string(args.size()) + " given)");
        }
        std::string text;
        try {
            text = FormatOne(args[static_cast<std::size_t>(index)], pattern);
        } catch (const FormatError& error) {
            FailAt(itemStart, error.what());
        }
        ++pos;
        const std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
        const std::size_t length = Utf16Length(text);
        const std::size_t padding = width > length ? width - length : 0;
        if (alignment > 0) {
            out.append(padding, ' ');
        }
        out += text;
        if (alignment < 0) {
            out.append(padding, ' ');
        }
    }

    static std::string FormatOne(const FormatArg& arg, std::string_view pattern) {
        return std::visit(
            [pattern](const auto& value) -> std::string {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, std::string>) {
                    return value;
                } else if constexpr (std::is_same_v<T, bool>) {
                    return value ? "True" : "False";
                } else {
                    return FormatNumber(value, pattern);
                }
            },
            arg.Get());
    }

    std::string_view format;
    std::span<const FormatArg> args;
    std::size_t pos = 0;
};

}  // namespace

std::string Format(std::string_view format, std::span<const FormatArg> args) {
    return ItemParser(format, args).Run();
}

}  // namespace engine
