/*
 * Turns a map of settings into checksummed, line-based text and back. Encoding escapes tabs and
 * line breaks, so a raw tab can only separate fields and a raw line break can only end a line.
 * Decoding relies on this: it checks the header, the closing line break and the checksum over the
 * raw bytes, and only then splits the body into entries and unescapes them. The first problem
 * found ends decoding without entries.
 */
#include "engine/storage/settings_format.h"

#include <zlib.h>

#include <charconv>
#include <utility>

namespace engine {
namespace {

constexpr std::string_view kHeader = "zavel-settings 1";
constexpr std::string_view kHeaderPrefix = "zavel-settings ";
constexpr std::string_view kChecksumPrefix = "crc32 ";
constexpr std::size_t kChecksumDigits = 8;

std::uint32_t Checksum(std::string_view text) {
    return static_cast<std::uint32_t>(
        crc32_z(0, reinterpret_cast<const Bytef*>(text.data()), text.size()));
}

std::string Hex8(std::uint32_t value) {
    std::string digits(kChecksumDigits, '0');
    // Fills from the right, four bits a step, and keeps the leading zeros that ParseChecksumLine's
    // fixed width needs: 0x1a2b becomes "00001a2b".
    for (std::size_t i = kChecksumDigits; i-- > 0; value >>= 4) {
        digits[i] = "0123456789abcdef"[value & 0xf];
    }
    return digits;
}

void AppendEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
            // The backslash needs escaping too, or a text holding a backslash and the letter t
            // would come back as a tab.
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
}

std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // Steps onto the character after the backslash; a backslash at the very end has none,
        // which makes the text invalid.
        if (++i == text.size()) {
            return std::nullopt;
        }
        switch (text[i]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                return std::nullopt;
        }
    }
    return out;
}

// to_chars ignores the locale and picks the shortest float text that reads back to the same value,
// such as "0.1" for 0.1f. The buffer has room for any int32 or float in that form.
template <typename Number>
std::string FormatNumber(Number value) {
    char buffer[32];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used up: "12x" stops at the x and is refused, as is a number out of
    // range.
    if (error != std::errc() || stop != end || text.empty()) {
        return std::nullopt;
    }
    return value;
}

struct TaggedValue {
    char tag;
    std::string text;
};

// The tag carries the type through the text: the int 1 and the float 1 both become "1" and differ
// only in 'i' and 'f'.
TaggedValue Tagged(const StoredValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        return {'s', *text};
    }
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        return {'i', FormatNumber(*number)};
    }
    return {'f', FormatNumber(std::get<float>(value))};
}

// Returns false when the tag is unknown or the text is not a value of its type.
bool Untag(std::string_view tag, std::string text, StoredValue& value) {
    if (tag == "s") {
        value = std::move(text);
        return true;
    }
    if (tag == "i") {
        if (auto number = ParseNumber<std::int32_t>(text)) {
            value = *number;
            return true;
        }
    } else if (tag == "f") {
        if (auto number = ParseNumber<float>(text)) {
            value = *number;
            return true;
        }
    }
    return false;
}

SettingsDecodeResult Fail(std::string problem) {
    return {std::nullopt, std::move(problem)};
}

// The checksum line, or nothing when it is missing or malformed.
std::optional<std::uint32_t> ParseChecksumLine(std::string_view line) {
    if (!line.starts_with(kChecksumPrefix)) {
        return std::nullopt;
    }
    std::string_view digits = line.substr(kChecksumPrefix.size());
    // from_chars would accept fewer digits, so the width is checked separately.
    if (digits.size() != kChecksumDigits) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (error != std::errc() || stop != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::string EncodeSettings(const StoredEntries& entries) {
    std::string text(kHeader);
    text += '\n';
    // The map iterates in key order, so the lines come out sorted however the entries were added.
    for (const auto& [key, value] : entries) {
        TaggedValue tagged = Tagged(value);
        text += tagged.tag;
        text += '\t';
        AppendEscaped(text, key);
        text += '\t';
        AppendEscaped(text, tagged.text);
        text += '\n';
    }
    // Taken before the checksum line is appended, so it covers the header and the entries, line
    // breaks included.
    std::uint32_t checksum = Checksum(text);
    text += kChecksumPrefix;
    text += Hex8(checksum);
    text += '\n';
    return text;
}

SettingsDecodeResult DecodeSettings(std::string_view text) {
    if (text.empty()) {
        return Fail("the file is empty");
    }
    std::size_t headerEnd = text.find('\n');
    std::string_view header = text.substr(0, headerEnd);
    if (header != kHeader) {
        return Fail(header.starts_with(kHeaderPrefix) ? "unsupported format version"
                                                      : "not a settings file");
    }
    if (text.back() != '\n') {
        return Fail("the file is cut short");
    }
    std::string_view withoutLastBreak = text.substr(0, text.size() - 1);
    // With no earlier line break, rfind gives npos and adding 1 wraps it to 0. A lone header line
    // therefore gets 0, which is not above its headerEnd of 16, and is refused. In a store without
    // entries the checksum line starts at 17.
    std::size_t checksumStart = withoutLastBreak.rfind('\n') + 1;
    if (checksumStart <= headerEnd) {
        return Fail("the file is cut short");
    }
    auto stored = ParseChecksumLine(withoutLastBreak.substr(checksumStart));
    if (!stored) {
        return Fail("the checksum line is missing");
    }
    if (*stored != Checksum(text.substr(0, checksumStart))) {
        return Fail("the checksum does not match");
    }

    StoredEntries entries;
    // Either empty or ending in a line break, as it stops right before the checksum line, so the
    // search for '\n' in the loop always finds one.
    std::string_view body = text.substr(headerEnd + 1, checksumStart - headerEnd - 1);
    while (!body.empty()) {
        std::size_t lineEnd = body.find('\n');
        std::string_view line = body.substr(0, lineEnd);
        body.remove_prefix(lineEnd + 1);

        std::size_t tagEnd = line.find('\t');
        // A missing first tab makes this search start at npos and fail as well. For tag "i", key
        // "volume" and value "7", the tabs are at 1 and 8.
        std::size_t keyEnd = line.find('\t', tagEnd == line.npos ? line.npos : tagEnd + 1);
        if (keyEnd == line.npos || line.find('\t', keyEnd + 1) != line.npos) {
            return Fail("an entry is malformed");
        }
        auto key = Unescape(line.substr(tagEnd + 1, keyEnd - tagEnd - 1));
        auto valueText = Unescape(line.substr(keyEnd + 1));
        if (!key || !valueText) {
            return Fail("an entry has a bad escape");
        }
        StoredValue value;
        if (!Untag(line.substr(0, tagEnd), std::move(*valueText), value)) {
            return Fail("an entry has a bad type or value");
        }
        // emplace does not overwrite, so a repeated key shows up as a failed insert.
        if (!entries.emplace(std::move(*key), std::move(value)).second) {
            return Fail("a key appears twice");
        }
    }
    return {std::move(entries), {}};
}

}  // namespace engine
