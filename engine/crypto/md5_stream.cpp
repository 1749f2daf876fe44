/*
 * Computes one MD5 digest in steps over an OpenSSL context: the constructor starts it, Update
 * feeds it and Finish closes it. An OpenSSL call that does not return 1 ends in a CryptoError.
 */
#include "engine/crypto/md5_stream.h"

#include <openssl/evp.h>

#include "engine/crypto/openssl_failure.h"

namespace engine {

void Md5Stream::ContextFree::operator()(evp_md_ctx_st* made) const {
    EVP_MD_CTX_free(made);
}

Md5Stream::Md5Stream() : context(EVP_MD_CTX_new()) {
    if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1) {
        ThrowOpenSslFailure("digest setup failed");
    }
}

Md5Stream::~Md5Stream() = default;

void Md5Stream::Update(ByteView data) {
    if (EVP_DigestUpdate(context.get(), data.data(), data.size()) != 1) {
        ThrowOpenSslFailure("digest failed");
    }
}

Bytes Md5Stream::Finish() {
    // Room for OpenSSL's largest digest; the resize below trims it to the length reported.
    Bytes out(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context.get(), out.data(), &length) != 1) {
        ThrowOpenSslFailure("digest failed");
    }
    out.resize(length);
    return out;
}

}  // namespace engine
