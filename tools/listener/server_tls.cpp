/*
 * Builds the server's TLS context from PEM text held in memory: protocol floor and cipher list
 * first, then the certificate chain, then its key. A failure at any of these steps throws, so a
 * caller gets a context only when OpenSSL took them all.
 */
#include "tools/listener/server_tls.h"

#include <openssl/ssl.h>

#include <stdexcept>

namespace listener {

namespace asio = boost::asio;
namespace ssl = asio::ssl;

namespace {

constexpr char kTls12Suites[] =
    "ECDHE-ECDSA-AES128-GCM-SHA256:ECDHE-RSA-AES128-GCM-SHA256:"
    "ECDHE-ECDSA-AES256-GCM-SHA384:ECDHE-RSA-AES256-GCM-SHA384:"
    "ECDHE-ECDSA-CHACHA20-POLY1305:ECDHE-RSA-CHACHA20-POLY1305";

}  // namespace

ssl::context ServerTls(const std::string& certificateChainPem, const std::string& keyPem) {
    ssl::context tls(ssl::context::tls_server);
    tls.set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 |
                    ssl::context::no_sslv3 | ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1 |
                    ssl::context::single_dh_use);
    SSL_CTX* native = tls.native_handle();
    if (SSL_CTX_set_min_proto_version(native, TLS1_2_VERSION) != 1 ||
        SSL_CTX_set_cipher_list(native, kTls12Suites) != 1) {
        throw std::logic_error("OpenSSL refused the server's TLS settings");
    }
    // The order of `kTls12Suites` decides, not the client's: AES-128-GCM wins when both sides
    // offer it.
    SSL_CTX_set_options(native, SSL_OP_CIPHER_SERVER_PREFERENCE);
    tls.use_certificate_chain(asio::buffer(certificateChainPem));
    // The chain goes in first: OpenSSL compares a key with the certificate already loaded, so a
    // mismatched pair fails here and not at a handshake.
    tls.use_private_key(asio::buffer(keyPem), ssl::context::pem);
    return tls;
}

}  // namespace listener
