#pragma once

#include <string>

namespace engine {

// Which certificate authorities a TLS client trusts. The chain and the host
// name are always verified; only the trust anchors can change.
struct TlsTrust {
    // A PEM file of CA certificates, trusted instead of the system's store.
    // Empty: the system's store.
    std::string caFile;
};

}  // namespace engine
