#pragma once

#include <string>
#include <utility>
#include <vector>

namespace localserver {

// One HTTP request as read off the connection, and what to send back.
struct IncomingRequest {
    std::string method;
    std::string target;
    std::vector<std::pair<std::string, std::string>> headers;  // in the order received
    std::string body;

    // The value of the first header of that name, in any case; empty when there is none.
    std::string Header(std::string_view name) const;
};

struct OutgoingAnswer {
    int status = 200;
    std::string body;
    double delaySeconds = 0;  // hold the answer this long first
    bool drop = false;        // break the answer off part-way
};

}  // namespace localserver
