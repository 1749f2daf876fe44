#pragma once

#include <map>
#include <string>

#include "tools/localserver/call.h"

namespace localserver {

enum class Session { Needed, NotNeeded };
// What a re-send of the same bytes gets: the first answer, or a run of its own.
enum class Resend { FirstAnswer, RunAgain };

struct Handler {
    Session session = Session::Needed;
    void (*run)(Call&) = nullptr;
    Resend resend = Resend::FirstAnswer;
};

// The handlers by path (without leading "/"). Each handler file registers its own at start:
//   const RegisterHandler titleInfoHandler("title/info", Session::NotNeeded, &TitleInfo);
// so adding a request to the server is one new file in handlers/.
class HandlerRegistry {
public:
    static HandlerRegistry& Global();

    void Add(const std::string& path, Handler handler);
    const Handler* Find(const std::string& path) const;

private:
    std::map<std::string, Handler> handlers;
};

struct RegisterHandler {
    RegisterHandler(const char* path, Session session, void (*run)(Call&),
                    Resend resend = Resend::FirstAnswer) {
        HandlerRegistry::Global().Add(path, {session, run, resend});
    }
};

}  // namespace localserver
