#pragma once

#include <string>

namespace localserver {

// The common part's error report: the client runs the process named (by its enum name).
struct ServerError {
    std::string code;
    std::string process;
    std::string message;
};

}  // namespace localserver
