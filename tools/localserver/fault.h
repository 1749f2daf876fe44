#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace localserver {

// An answer that a test asks for in place of the normal one (README.md, "Fault injection").
struct Fault {
    enum class Kind {
        Status,
        Delay,
        NotBase64,
        BadJson,
        Null,
        EmptyObject,
        NoCommon,
        Error,
        Result,
        Drop,
        Omit
    };

    Kind kind = Kind::Status;
    int status = 500;
    double delaySeconds = 0;
    // For Error: the common part's error report. The process is any name, known or not. For
    // Result: the `resultCode` name, in `code`. For Omit: the response field left out, in `code`.
    std::string process;
    std::string code;
    std::string message;
    // How many more calls get it; negative: every call until cleared.
    int remaining = -1;

    // "status:503", "delay:40", "not-base64", "bad-json", "null", "empty-object",
    // "no-common", "error:PROCESS:CODE:MESSAGE", "result:NAME", "drop" or "omit:FIELD";
    // `remaining` stays every call.
    static std::optional<Fault> Parse(std::string_view text);
    // The same form, for the log.
    std::string Describe() const;
};

}  // namespace localserver
