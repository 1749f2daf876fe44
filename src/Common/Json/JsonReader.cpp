#include "Common/Json/JsonReader.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "Common/Json/JsonException.h"
#include "Common/Json/JsonNumber.h"
#include "Common/Json/KeyIndex.h"
#include "engine/text/text_elements.h"
#include "engine/text/utf.h"

namespace Zavel::Common::Json {
namespace {

using Members = std::vector<std::pair<std::string, JsonValue>>;

[[noreturn]] void FormatError() {
    throw JsonException("json format error");
}

// Finds a repeated key as members are added: by comparison while an object is
// small, through an index of the members once it grows.
class DuplicateKeyCheck {
public:
    explicit DuplicateKeyCheck(const Members& members) : members(members) {}

    // Whether the key of the last of the first `count` members is new.
    bool LastIsNew(std::size_t count) {
        const auto last = static_cast<std::uint32_t>(count - 1);
        const std::string& key = members[last].first;
        if (count <= kLinearLimit) {
            for (std::size_t i = 0; i < last; ++i) {
                if (members[i].first == key) {
                    return false;
                }
            }
            return true;
        }
        const auto hashAt = [this](std::uint32_t i) { return Hash(members[i].first); };
        if (index.Empty()) {
            index.Rebuild(last, last * 2, hashAt);
        }
        const std::size_t hash = Hash(key);
        if (index.Find(hash, [&](std::uint32_t i) { return members[i].first == key; }) !=
            KeyIndex::kNone) {
            return false;
        }
        index.Add(hash, last);
        return true;
    }

private:
    static constexpr std::size_t kLinearLimit = 16;

    static std::size_t Hash(std::string_view key) { return std::hash<std::string_view>{}(key); }

    const Members& members;
    KeyIndex index;
};

// A lone surrogate has no UTF-8 form; it is kept as its three-byte pattern so
// that the unit survives as the reader found it.
void AppendCodeUnit(std::string& out, char32_t c) {
    if (c >= 0xD800 && c <= 0xDFFF) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
        return;
    }
    engine::AppendUtf8(out, c);
}

class Parser {
public:
    explicit Parser(std::string_view text) : text(text) {}

    void ReadTop(JsonValue& value) {
        if (text.empty()) {
            FormatError();
        }
        SkipWhitespace();
        ReadValue(value);
        if (!value.IsNull() && !value.As<JsonObject>()) {
            FormatError();
        }
    }

private:
    bool AtEnd() const { return pos >= text.size(); }

    std::size_t ElementLength() const {
        // Marks start at U+0300 (lead byte 0xCC): anything below cannot join; nor can the
        // ideographs of U+4000-U+9FFF (lead bytes 0xE4-0xE9), where no mark lies and most
        // Japanese texts start.
        const std::uint8_t next =
            pos + 1 < text.size() ? static_cast<std::uint8_t>(text[pos + 1]) : 0;
        const bool nextJoinsNot = next < 0xCC || (next >= 0xE4 && next <= 0xE9);
        if (nextJoinsNot && static_cast<std::uint8_t>(text[pos]) < 0x80) {
            return 1;
        }
        return engine::TextElementLength(text, pos);
    }

    // The element at pos when it is one ASCII character, else -1 (also at the end).
    int Peek() const {
        if (AtEnd() || static_cast<std::uint8_t>(text[pos]) >= 0x80 || ElementLength() != 1) {
            return -1;
        }
        return text[pos];
    }

    void SkipWhitespace() {
        for (int c = Peek(); c == ' ' || c == '\t' || c == '\n' || c == '\r'; c = Peek()) {
            ++pos;
        }
    }

    // Into `value`, whose strings and lists are written over in place where the text has the
    // same kind there: a text read again into the same value allocates only where it grew.
    void ReadValue(JsonValue& value) {
        const int c = Peek();
        if (c == '{') {
            ReadObject(value);
        } else if (c == '[') {
            ReadArray(value);
        } else if (c == '"') {
            auto* held = std::get_if<std::string>(&value.storage);
            ReadString(held ? *held : value.storage.emplace<std::string>());
        } else if (c == 't') {
            value = ReadWord("true", JsonValue(true));
        } else if (c == 'f') {
            value = ReadWord("false", JsonValue(false));
        } else if (c == 'n') {
            value = ReadWord("null", JsonValue());
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            value = ReadNumber();
        } else {
            FormatError();
        }
    }

    template <class T>
    static T& Held(JsonValue& value) {
        auto* held = std::get_if<T>(&value.storage);
        return held ? *held : value.storage.template emplace<T>();
    }

    void Enter() {
        if (++depth > JsonReader::MaxDepth) {
            throw JsonException("json nesting too deep");
        }
    }

    void ReadObject(JsonValue& into) {
        Enter();
        ++pos;
        Members& members = Held<JsonObject>(into).members;
        std::size_t count = 0;
        SkipWhitespace();
        if (Peek() == '}') {
            ++pos;
            --depth;
            members.clear();
            return;
        }
        DuplicateKeyCheck keys(members);
        for (;;) {
            SkipWhitespace();
            if (count == members.size()) {
                members.emplace_back(std::piecewise_construct, std::tuple<>(), std::tuple<>());
            }
            auto& [key, value] = members[count];
            if (Peek() == '"') {
                ReadString(key);
            } else {
                ReadUnquotedKey(key);
            }
            SkipWhitespace();
            if (Peek() != ':') {
                FormatError();
            }
            ++pos;
            SkipWhitespace();
            ReadValue(value);
            SkipWhitespace();
            ++count;
            if (!keys.LastIsNew(count)) {
                FormatError();
            }
            if (Peek() == '}') {
                ++pos;
                break;
            }
            SkipWhitespace();
            if (Peek() == ',') {
                ++pos;
            }
        }
        --depth;
        members.erase(members.begin() + static_cast<std::ptrdiff_t>(count), members.end());
    }

    void ReadUnquotedKey(std::string& key) {
        const std::size_t start = pos;
        for (;;) {
            if (AtEnd()) {
                FormatError();
            }
            const int c = Peek();
            if (c == ' ' || c == ',' || c == ':' || c == '"' || c == '\t' || c == '\n' ||
                c == '\r') {
                key.assign(text.substr(start, pos - start));
                return;
            }
            pos += ElementLength();
        }
    }

    void ReadArray(JsonValue& into) {
        Enter();
        ++pos;
        JsonArray& array = Held<JsonArray>(into);
        std::size_t count = 0;
        for (;;) {
            SkipWhitespace();
            if (AtEnd()) {
                FormatError();
            }
            const int c = Peek();
            if (c == ']') {
                ++pos;
                if (AtEnd()) {
                    FormatError();
                }
                break;
            }
            if (c == ',') {
                ++pos;
                continue;
            }
            if (count == array.size()) {
                array.emplace_back();
            }
            ReadValue(array[count]);
            ++count;
        }
        --depth;
        array.resize(count);
    }

    // The first `c` in [from, to), else `to`.
    std::size_t Find(char c, std::size_t from, std::size_t to) const {
        const void* at = std::memchr(text.data() + from, c, to - from);
        return at ? static_cast<std::size_t>(static_cast<const char*>(at) - text.data()) : to;
    }

    // Runs of plain bytes are found by the library's block scans. The next quote is searched
    // for again only once the reader has passed it (an escaped quote), so that a text of
    // many escapes is still read in one pass.
    void ReadString(std::string& out) {
        ++pos;
        out.clear();
        std::size_t quote = Find('"', pos, text.size());
        for (;;) {
            const std::size_t start = pos;
            if (quote < pos) {
                quote = Find('"', pos, text.size());
            }
            pos = Find('\\', pos, quote);
            out.append(text, start, pos - start);
            if (AtEnd()) {
                FormatError();
            }
            const std::size_t length = ElementLength();
            if (length != 1) {
                // A quote or backslash that carries marks is an ordinary element.
                out.append(text, pos, length);
                pos += length;
                continue;
            }
            if (text[pos] == '"') {
                ++pos;
                if (AtEnd()) {
                    FormatError();
                }
                return;
            }
            ++pos;
            ReadEscape(out);
        }
    }

    void ReadEscape(std::string& out) {
        const int c = Peek();
        if (AtEnd()) {
            FormatError();
        }
        pos += ElementLength();
        switch (c) {
            case '"':
            case '\\':
            case '/':
                out += static_cast<char>(c);
                break;
            case 'r':
                out += '\r';
                break;
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'u':
                ReadUnicodeEscape(out);
                break;
            default:
                // "b", "f" and any other element are dropped with the backslash.
                break;
        }
    }

    unsigned ReadHex4() {
        unsigned value = 0;
        for (int i = 0; i < 4; ++i) {
            const int c = Peek();
            unsigned digit = 0;
            if (c >= '0' && c <= '9') {
                digit = static_cast<unsigned>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                digit = static_cast<unsigned>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                digit = static_cast<unsigned>(c - 'A' + 10);
            } else {
                FormatError();
            }
            value = value * 16 + digit;
            ++pos;
        }
        return value;
    }

    void ReadUnicodeEscape(std::string& out) {
        const unsigned unit = ReadHex4();
        if (unit < 0xD800 || unit > 0xDBFF) {
            // A lone low surrogate stays that one unit (its three-byte form).
            AppendCodeUnit(out, unit);
            return;
        }
        if (AtEnd()) {
            FormatError();
        }
        pos += ElementLength();  // normally the backslash; not checked
        if (Peek() != 'u') {
            FormatError();
        }
        ++pos;
        const unsigned low = ReadHex4();
        if (low < 0xDC00 || low > 0xDFFF) {
            FormatError();
        }
        engine::AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
    }

    JsonValue ReadWord(std::string_view word, JsonValue value) {
        for (char c : word) {
            if (Peek() != c) {
                FormatError();
            }
            ++pos;
        }
        if (AtEnd()) {
            FormatError();
        }
        return value;
    }

    JsonValue ReadNumber() {
        const std::size_t start = pos;
        bool isDouble = false;
        for (;;) {
            if (AtEnd()) {
                FormatError();
            }
            const int c = Peek();
            if (c == '.' || c == 'e' || c == 'E') {
                isDouble = true;
            } else if (!(c == '+' || c == '-' || (c >= '0' && c <= '9'))) {
                break;
            }
            ++pos;
        }
        const std::string_view run = text.substr(start, pos - start);
        if (isDouble) {
            if (auto value = ParseJsonDouble(run)) {
                return JsonValue(*value);
            }
        } else if (auto value = ParseJsonInteger(run)) {
            return JsonValue(*value);
        }
        FormatError();
    }

    std::string_view text;
    std::size_t pos = 0;
    int depth = 0;
};

}  // namespace

JsonValue JsonReader::Read(std::string_view text) {
    JsonValue value;
    Parser(text).ReadTop(value);
    return value;
}

void JsonReader::Read(std::string_view text, JsonValue& into) {
    Parser(text).ReadTop(into);
}

}  // namespace Zavel::Common::Json
