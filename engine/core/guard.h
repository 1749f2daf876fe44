#pragma once

#include <exception>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/log.h"

namespace engine {

// Runs `fn`; an exception becomes an unhandled-exception log event naming `where`.
// Returns false when it threw. `where` may be a text or a callable that makes one: the
// callable form costs nothing unless something throws, which matters in per-frame loops.
template <class Where, class Fn>
bool Guarded(Where&& where, Fn&& fn) {
    try {
        std::forward<Fn>(fn)();
        return true;
    } catch (...) {
        if constexpr (std::is_invocable_v<Where>) {
            Log::Unhandled(std::current_exception(), where());
        } else {
            Log::Unhandled(std::current_exception(), std::string_view(where));
        }
        return false;
    }
}

}  // namespace engine
