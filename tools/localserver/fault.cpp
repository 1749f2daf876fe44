/*
 * Translates between the text form of a fault and the Fault value. One table of names serves both
 * directions, so a new kind needs a row there. A kind that takes an argument also needs its own
 * case in Parse, whose default refuses arguments, and a branch in Describe.
 */
#include "tools/localserver/fault.h"

#include <array>
#include <charconv>
#include <sstream>
#include <utility>

namespace localserver {
namespace {

constexpr std::array kNames{
    std::pair{Fault::Kind::Status, std::string_view("status")},
    std::pair{Fault::Kind::Delay, std::string_view("delay")},
    std::pair{Fault::Kind::NotBase64, std::string_view("not-base64")},
    std::pair{Fault::Kind::BadJson, std::string_view("bad-json")},
    std::pair{Fault::Kind::Null, std::string_view("null")},
    std::pair{Fault::Kind::EmptyObject, std::string_view("empty-object")},
    std::pair{Fault::Kind::NoCommon, std::string_view("no-common")},
    std::pair{Fault::Kind::Error, std::string_view("error")},
    std::pair{Fault::Kind::Result, std::string_view("result")},
    std::pair{Fault::Kind::Drop, std::string_view("drop")},
    std::pair{Fault::Kind::Omit, std::string_view("omit")},
};

// The number must fill the whole text: "503" is read, while "503x", " 503" and an empty text fail.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// Splits at the first ':' (the message of an error fault may hold more of them).
std::pair<std::string_view, std::string_view> Cut(std::string_view text) {
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) {
        return {text, {}};
    }
    return {text.substr(0, colon), text.substr(colon + 1)};
}

}  // namespace

std::optional<Fault> Fault::Parse(std::string_view text) {
    Fault fault;
    auto [name, rest] = Cut(text);
    bool known = false;
    for (const auto& [kind, kindName] : kNames) {
        if (kindName == name) {
            fault.kind = kind;
            known = true;
        }
    }
    if (!known) {
        return std::nullopt;
    }
    switch (fault.kind) {
        case Kind::Status:
            if (!ParseNumber(rest, fault.status) || fault.status < 100 || fault.status > 599) {
                return std::nullopt;
            }
            break;
        case Kind::Delay:
            // Written as a negated comparison so that "nan", which from_chars accepts for a
            // double, is refused too; a plain `< 0` would let it pass.
            if (!ParseNumber(rest, fault.delaySeconds) || !(fault.delaySeconds >= 0)) {
                return std::nullopt;
            }
            break;
        case Kind::Error: {
            // Two cuts take the process and the code, and the rest stays whole. "error:P:C:a:b"
            // gives process "P", code "C" and message "a:b". The message may be empty, the other
            // two may not.
            auto [process, afterProcess] = Cut(rest);
            auto [code, message] = Cut(afterProcess);
            if (process.empty() || code.empty()) {
                return std::nullopt;
            }
            fault.process = process;
            fault.code = code;
            fault.message = message;
            break;
        }
        case Kind::Result:
        case Kind::Omit:
            if (rest.empty()) {
                return std::nullopt;
            }
            // Not cut any further, so a ':' in the name becomes part of it.
            fault.code = rest;
            break;
        default:
            // These kinds take no argument: "null:x" is refused, while "null:" passes because
            // nothing follows the colon.
            if (!rest.empty()) {
                return std::nullopt;
            }
    }
    return fault;
}

std::string Fault::Describe() const {
    std::string text;
    for (const auto& [k, name] : kNames) {
        if (k == kind) {
            text = name;
        }
    }
    if (kind == Kind::Status) {
        text += ":" + std::to_string(status);
    } else if (kind == Kind::Delay) {
        // A stream prints 40 as "40" and 0.5 as "0.5", where std::to_string would pad them to six
        // decimals.
        std::ostringstream seconds;
        seconds << delaySeconds;
        text += ":" + seconds.str();
    } else if (kind == Kind::Error) {
        text += ":" + process + ":" + code;
    } else if (kind == Kind::Result || kind == Kind::Omit) {
        text += ":" + code;
    }
    return text;
}

}  // namespace localserver
