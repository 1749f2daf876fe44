/*
 * Turns a logged error report into one printable line: each field is looked up in the logged body,
 * rendered as text, then escaped.
 */
#include "tools/localserver/client_report.h"

#include <cstdio>

#include "tools/localserver/json_fields.h"
#include "tools/localserver/json_text.h"
#include "tools/localserver/request_log.h"

namespace localserver {
namespace {

// A field as sent: the text of a string, else its JSON.
std::string FieldText(const Json::JsonObject& body, std::string_view key) {
    const Json::JsonValue* value = body.Find(key);
    if (!value) {
        return "?";
    }
    if (const auto* text = value->As<std::string>()) {
        return *text;
    }
    return ToJsonText(*value);
}

// Backslashes are escaped too, so that a real newline (shown as \n) differs from a sent backslash
// and "n" (shown as \\n). Bytes from 0x80 up pass unchanged, which keeps UTF-8 text readable.
std::string Escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        // Where char is signed, UTF-8 bytes are negative and would count as below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\\') {
            out += "\\\\";
        } else if (byte < 0x20 || byte == 0x7f) {
            // An escape such as \x1b takes four characters and the terminator, five of the eight
            // bytes.
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02x", byte);
            out += code;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::optional<std::string> ClientReport(const LoggedRequest& entry) {
    if (entry.path != "client/error/log" || !entry.body) {
        return std::nullopt;
    }
    const Json::JsonObject& body = *entry.body;
    return "client report: " + Escaped(FieldText(body, "errorType")) + " " +
           Escaped(FieldText(body, "tag")) + ": " + Escaped(FieldText(body, "message"));
}

}  // namespace localserver
