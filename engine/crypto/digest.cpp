#include "engine/crypto/digest.h"

#include <openssl/evp.h>

#include "engine/crypto/openssl_failure.h"

namespace engine {
namespace {

Bytes Digest(const EVP_MD* type, ByteView data) {
    Bytes out(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), out.data(), &length, type, nullptr) != 1) {
        ThrowOpenSslFailure("digest failed");
    }
    out.resize(length);
    return out;
}

}  // namespace

Bytes Sha1(ByteView data) {
    return Digest(EVP_sha1(), data);
}
Bytes Md5(ByteView data) {
    return Digest(EVP_md5(), data);
}

}  // namespace engine
