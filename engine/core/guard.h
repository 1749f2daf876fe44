#pragma once

#include <exception>
#include <string_view>
#include <utility>

#include "engine/core/log.h"

namespace engine {

// Runs `fn`; an exception becomes an unhandled-exception log event naming `where`.
// Returns false when it threw.
template <class Fn>
bool Guarded(std::string_view where, Fn&& fn) {
    try {
        std::forward<Fn>(fn)();
        return true;
    } catch (...) {
        Log::Unhandled(std::current_exception(), where);
        return false;
    }
}

}  // namespace engine
