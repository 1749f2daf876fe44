/*
 * Reads an RSA private key from PEM through OpenSSL, deciphers single blocks with it and exports
 * its public numbers. OpenSSL objects sit in unique_ptrs with their own deleters, so the throwing
 * paths free them too. The decryption context belongs to the calling thread, not to the key
 * object, so threads that share one key never share a context.
 */
#include "tools/localserver/rsa_private_key.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include "engine/crypto/base64.h"
#include "engine/crypto/openssl_failure.h"

namespace localserver {
namespace {

struct BioFree {
    void operator()(BIO* bio) const { BIO_free(bio); }
};
struct ContextFree {
    void operator()(EVP_PKEY_CTX* context) const { EVP_PKEY_CTX_free(context); }
};
struct BigNumFree {
    void operator()(BIGNUM* number) const { BN_free(number); }
};

// Each worker keeps the decryption context of the last key it used: setting one up (OpenSSL 3
// fetches the algorithm and copies the key) was a good part of opening each request. The
// context holds a reference to its key, so no other key can come to that address meanwhile.
EVP_PKEY_CTX* ThreadContext(EVP_PKEY* key) {
    thread_local std::unique_ptr<EVP_PKEY_CTX, ContextFree> context;
    thread_local const EVP_PKEY* contextKey = nullptr;
    if (context && contextKey == key) {
        return context.get();
    }
    context.reset(EVP_PKEY_CTX_new(key, nullptr));
    // Cleared until the set-up has succeeded: a failed attempt leaves neither a context nor a key
    // to match, and the next call starts over.
    contextKey = nullptr;
    if (!context || EVP_PKEY_decrypt_init(context.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) != 1) {
        context.reset();
        engine::ThrowOpenSslFailure("RSA: decryption refused");
    }
    contextKey = key;
    return context.get();
}

}  // namespace

// Defined here because the header only forward-declares evp_pkey_st.
void RsaPrivateKey::KeyFree::operator()(evp_pkey_st* key) const {
    EVP_PKEY_free(key);
}

RsaPrivateKey RsaPrivateKey::FromPem(std::string_view pem) {
    // The BIO reads the caller's text in place without copying it, so `pem` has to stay valid
    // until the key is parsed.
    std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    EVP_PKEY* read = bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr;
    if (read == nullptr) {
        engine::ThrowOpenSslFailure("RSA: not a private key");
    }
    // Takes ownership before the type check, so that the throw below frees a key of another kind.
    RsaPrivateKey key(read);
    if (EVP_PKEY_is_a(read, "RSA") != 1) {
        engine::ThrowOpenSslFailure("RSA: the private key is not an RSA key");
    }
    return key;
}

engine::Bytes RsaPrivateKey::DecryptPkcs1(engine::ByteView block) const {
    // A PKCS#1 block is exactly as long as the modulus: 256 bytes for a 2048-bit key.
    if (block.size() != SizeBytes()) {
        engine::ThrowOpenSslFailure("RSA: block of the wrong size");
    }
    EVP_PKEY_CTX* context = ThreadContext(key.get());
    std::size_t length = 0;
    // With no output buffer OpenSSL reports only an upper bound. For a 2048-bit key that is 256;
    // the second call then sets `length` to the real size, say 16, and the resize cuts the rest
    // off.
    if (EVP_PKEY_decrypt(context, nullptr, &length, block.data(), block.size()) != 1) {
        engine::ThrowOpenSslFailure("RSA: decryption refused");
    }
    engine::Bytes plain(length);
    if (EVP_PKEY_decrypt(context, plain.data(), &length, block.data(), block.size()) != 1) {
        engine::ThrowOpenSslFailure("RSA: bad block");
    }
    plain.resize(length);
    return plain;
}

std::size_t RsaPrivateKey::SizeBytes() const {
    return static_cast<std::size_t>(EVP_PKEY_get_size(key.get()));
}

std::string RsaPrivateKey::ModulusBase64() const {
    return NumberBase64(OSSL_PKEY_PARAM_RSA_N);
}

std::string RsaPrivateKey::ExponentBase64() const {
    return NumberBase64(OSSL_PKEY_PARAM_RSA_E);
}

std::string RsaPrivateKey::NumberBase64(const char* name) const {
    BIGNUM* raw = nullptr;
    // `raw` starts as null, so OpenSSL allocates the number and the caller has to free it.
    if (EVP_PKEY_get_bn_param(key.get(), name, &raw) != 1) {
        engine::ThrowOpenSslFailure("RSA: key number unreadable");
    }
    std::unique_ptr<BIGNUM, BigNumFree> number(raw);
    engine::Bytes bytes(static_cast<std::size_t>(BN_num_bytes(number.get())));
    // Writes big-endian without leading zeros: the exponent 65537 becomes the bytes 01 00 01, in
    // Base64 "AQAB".
    BN_bn2bin(number.get(), bytes.data());
    return engine::Base64Encode(bytes);
}

}  // namespace localserver
