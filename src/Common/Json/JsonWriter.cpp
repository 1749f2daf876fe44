#include "Common/Json/JsonWriter.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "Common/Json/JsonException.h"
#include "engine/text/unicode_categories.h"
#include "engine/text/utf.h"

namespace Zavel::Common::Json {
namespace {

template <class T>
void AppendChars(std::string& out, T value) {
    std::array<char, 32> buffer{};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), end);
}

template <class T>
void AppendReal(std::string& out, T value) {
    if (!std::isfinite(value)) {
        throw JsonException("json write error : number is not finite");
    }
    if (value == 0 && std::signbit(value)) {
        out += "-0.0";  // "-0" would read back as the integer 0
        return;
    }
    const std::size_t start = out.size();
    AppendChars(out, value);
    // The shortest form of a large whole number has no point ("-51111111111111110000"): past
    // the 64-bit integers it would read back as an integer it overflows, so it is marked real.
    if (std::fabs(static_cast<double>(value)) >= 9.2233720368547758e18 &&
        out.find_first_of(".eE", start) == std::string::npos) {
        out += ".0";
    }
}

bool NeedsEscape(unsigned char c) {
    return c < 0x20 || c == '"' || c == '\\';
}

void AppendUnit(std::string& out, unsigned unit) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) {
        out += kHex[(unit >> shift) & 0x0F];
    }
}

void AppendEscape(std::string& out, unsigned char c) {
    switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            AppendUnit(out, c);
            break;
    }
}

void AppendCodePointEscape(std::string& out, char32_t c) {
    if (c < 0x10000) {
        AppendUnit(out, c);
    } else {
        AppendUnit(out, 0xD800 + ((c - 0x10000) >> 10));
        AppendUnit(out, 0xDC00 + ((c - 0x10000) & 0x3FF));
    }
}

}  // namespace

void JsonWriter::AppendString(std::string& out, std::string_view text) {
    out += '"';
    // The reader walks text elements: a mark right after the opening quote or
    // after an escape would join that character and change its meaning, so
    // such a mark is escaped too.
    bool afterSyntax = true;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (NeedsEscape(c)) {
            out.append(text, start, i - start);
            AppendEscape(out, c);
            start = ++i;
            afterSyntax = true;
            continue;
        }
        if (afterSyntax && c >= 0xCC) {
            const engine::Utf8CodePoint decoded = engine::DecodeUtf8(text, i);
            if (engine::IsCombiningMark(decoded.codePoint)) {
                out.append(text, start, i - start);
                AppendCodePointEscape(out, decoded.codePoint);
                start = i += decoded.length;
                continue;
            }
        }
        afterSyntax = false;
        ++i;
    }
    out.append(text, start, text.size() - start);
    out += '"';
}

void JsonWriter::AppendInteger(std::string& out, std::int64_t value) {
    AppendChars(out, value);
}

void JsonWriter::AppendUnsigned(std::string& out, std::uint64_t value) {
    if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        // The reader takes signed 64-bit numbers only, but numbers in texts too.
        out += '"';
        AppendChars(out, value);
        out += '"';
        return;
    }
    AppendChars(out, value);
}

void JsonWriter::AppendFloat(std::string& out, float value) {
    AppendReal(out, value);
}

void JsonWriter::AppendDouble(std::string& out, double value) {
    AppendReal(out, value);
}

}  // namespace Zavel::Common::Json
