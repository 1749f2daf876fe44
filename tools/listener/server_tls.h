#pragma once

#include <boost/asio/ssl/context.hpp>

#include <string>

namespace listener {

// A TLS server context on a PEM certificate chain and key: TLS 1.2 with forward-secret AEAD
// suites only (no CBC, no RSA key exchange), and TLS 1.3 as OpenSSL offers it. Throws
// boost::system::system_error when the certificate or key is unusable.
boost::asio::ssl::context ServerTls(const std::string& certificateChainPem,
                                    const std::string& keyPem);

}  // namespace listener
