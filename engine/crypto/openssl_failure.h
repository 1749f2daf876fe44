#pragma once

namespace engine {

// Throws CryptoError(what) after emptying OpenSSL's per-thread error queue, so
// a refused input leaves nothing behind for the next call on the same thread.
[[noreturn]] void ThrowOpenSslFailure(const char* what);

}  // namespace engine
