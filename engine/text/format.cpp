#include "engine/text/format.h"

#include <type_traits>

#include "engine/text/format_error.h"
#include "engine/text/format_fault.h"
#include "engine/text/number_format.h"
#include "engine/text/utf.h"

namespace engine {
namespace {

// Indices and alignments this large are certainly mistakes in a message text.
constexpr int kItemNumberLimit = 1'000'000;

// What a format item says, once its closing brace has been read.
struct Item {
    int index = 0;
    int alignment = 0;
    std::string_view pattern;
};

// Walks the format once. Whatever does not fit is copied as written and the first such
// fault is kept, so that a server text with a stray brace or an extra slot still shows.
class ItemParser {
public:
    ItemParser(std::string_view format, std::span<const FormatArg> args)
        : format(format), args(args) {}

    FormattedText Run() {
        std::string out;
        out.reserve(format.size());
        while (pos < format.size()) {
            const char c = format[pos];
            if ((c == '{' || c == '}') && Peek(1) == c) {
                out += c;
                pos += 2;
            } else if (c == '}') {
                Note(pos, "'}' without '{' (write \"}}\" for a brace)");
                out += c;
                ++pos;
            } else if (c == '{') {
                AppendItem(out);
            } else {
                out += c;
                ++pos;
            }
        }
        return {std::move(out), std::move(fault)};
    }

private:
    void Note(std::size_t offset, std::string_view reason) {
        if (!fault) {
            fault = "format \"" + std::string(format) + "\" at offset " + std::to_string(offset) +
                    ": " + std::string(reason);
        }
    }

    char Peek(std::size_t ahead = 0) const {
        return pos + ahead < format.size() ? format[pos + ahead] : '\0';
    }

    void SkipSpaces() {
        while (Peek() == ' ') {
            ++pos;
        }
    }

    // A number below the limit, or the reason there is none.
    std::optional<int> ReadNumber(std::string_view what, std::string& reason) {
        if (Peek() < '0' || Peek() > '9') {
            reason = "expected " + std::string(what);
            return std::nullopt;
        }
        int value = 0;
        while (Peek() >= '0' && Peek() <= '9') {
            value = value * 10 + (Peek() - '0');
            if (value >= kItemNumberLimit) {
                reason = std::string(what) + " too large";
                return std::nullopt;
            }
            ++pos;
        }
        return value;
    }

    // Reads from just after the '{' to just after the closing '}'; on a fault, says why and
    // leaves `pos` where the fault is.
    std::optional<Item> ReadItem(std::string& reason) {
        Item item;
        const auto index = ReadNumber("an argument index", reason);
        if (!index) {
            return std::nullopt;
        }
        item.index = *index;
        SkipSpaces();
        if (Peek() == ',') {
            ++pos;
            SkipSpaces();
            const bool left = Peek() == '-';
            if (left) {
                ++pos;
            }
            const auto alignment = ReadNumber("an alignment", reason);
            if (!alignment) {
                return std::nullopt;
            }
            item.alignment = left ? -*alignment : *alignment;
            SkipSpaces();
        }
        if (Peek() == ':') {
            const std::size_t start = ++pos;
            while (pos < format.size() && format[pos] != '}') {
                if (format[pos] == '{') {
                    reason = "'{' inside a format pattern";
                    return std::nullopt;
                }
                ++pos;
            }
            item.pattern = format.substr(start, pos - start);
        }
        if (pos >= format.size()) {
            reason = "unclosed '{'";
            return std::nullopt;
        }
        if (format[pos] != '}') {
            reason = "expected ',', ':' or '}' in a format item";
            return std::nullopt;
        }
        ++pos;
        return item;
    }

    // At a '{' that is not doubled. A malformed item keeps its '{' as a literal brace and the
    // walk goes on just after it, so a slot further on is still filled; a well-formed item
    // that cannot be filled stays as written.
    void AppendItem(std::string& out) {
        const std::size_t itemStart = pos++;
        std::string reason;
        const std::optional<Item> item = ReadItem(reason);
        if (!item) {
            Note(pos, reason);
            out += '{';
            pos = itemStart + 1;
            return;
        }
        const std::string_view written = format.substr(itemStart, pos - itemStart);
        if (static_cast<std::size_t>(item->index) >= args.size()) {
            Note(itemStart, "argument " + std::to_string(item->index) + " missing (" +
                                std::to_string(args.size()) + " given)");
            out += written;
            return;
        }
        std::string text;
        try {
            text = FormatOne(args[static_cast<std::size_t>(item->index)], item->pattern);
        } catch (const FormatError& error) {
            Note(itemStart, error.what());
            out += written;
            return;
        }
        const int alignment = item->alignment;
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
    std::optional<std::string> fault;
};

}  // namespace

FormattedText FormatWithFault(std::string_view format, std::span<const FormatArg> args) {
    return ItemParser(format, args).Run();
}

std::string Format(std::string_view format, std::span<const FormatArg> args) {
    return ItemParser(format, args).Run().text;
}

}  // namespace engine
