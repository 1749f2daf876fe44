/*
 * Builds an RSA public key from its two numbers and encrypts short data with it through OpenSSL 3.
 * The constructor turns the bytes into big numbers, packs them as parameters and makes the key
 * from those. EncryptPkcs1 then borrows the calling thread's cached context for that key, so
 * threads that share a key never share a context.
 */
#include "engine/crypto/rsa_public_key.h"

#include <algorithm>
#include <climits>

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include "engine/crypto/base64.h"
#include "engine/crypto/crypto_error.h"
#include "engine/crypto/openssl_failure.h"

namespace engine {
namespace {

// These deleters let unique_ptr own the OpenSSL objects, so a throw halfway through a set-up still
// frees what was made.
struct BigNumFree {
    void operator()(BIGNUM* number) const { BN_free(number); }
};
struct ParamBuildFree {
    void operator()(OSSL_PARAM_BLD* build) const { OSSL_PARAM_BLD_free(build); }
};
struct ParamFree {
    void operator()(OSSL_PARAM* params) const { OSSL_PARAM_free(params); }
};
struct ContextFree {
    void operator()(EVP_PKEY_CTX* context) const { EVP_PKEY_CTX_free(context); }
};

using BigNum = std::unique_ptr<BIGNUM, BigNumFree>;

BigNum ToBigNum(ByteView bigEndian, const char* what) {
    // An empty view passes this test too, since all_of is true for an empty range, so one check
    // covers both zero and empty. Leading zero bytes before a non-zero one are accepted.
    if (std::all_of(bigEndian.begin(), bigEndian.end(), [](std::uint8_t b) { return b == 0; })) {
        throw CryptoError(what);
    }
    if (bigEndian.size() > INT_MAX) {
        throw CryptoError("RSA: key number too long");
    }
    BigNum number(BN_bin2bn(bigEndian.data(), static_cast<int>(bigEndian.size()), nullptr));
    if (!number) {
        ThrowOpenSslFailure("RSA: out of memory");
    }
    return number;
}

// Setting up an encryption context (OpenSSL 3 fetches the algorithm and copies the key's
// parameters) costs as much as the encryption itself, so each thread keeps the context of the
// last key it used. The context holds a reference to its key, so while it is kept no other
// key can come to that address.
EVP_PKEY_CTX* ThreadContext(EVP_PKEY* key) {
    thread_local std::unique_ptr<EVP_PKEY_CTX, ContextFree> context;
    thread_local const EVP_PKEY* contextKey = nullptr;
    // A key is matched by address, so a thread that alternates between two keys sets up a context
    // on every call.
    if (context && contextKey == key) {
        return context.get();
    }
    context.reset(EVP_PKEY_CTX_new_from_pkey(nullptr, key, nullptr));
    // Cleared before the steps that can throw and set again only after the last one, so a failed
    // set-up is never taken for a ready context.
    contextKey = nullptr;
    if (!context || EVP_PKEY_encrypt_init(context.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) != 1) {
        context.reset();
        ThrowOpenSslFailure("RSA: encryption setup failed");
    }
    contextKey = key;
    return context.get();
}

}  // namespace

void RsaPublicKey::KeyFree::operator()(evp_pkey_st* key) const {
    EVP_PKEY_free(key);
}

RsaPublicKey::RsaPublicKey(ByteView modulus, ByteView exponent) {
    // The builder keeps pointers to these numbers until OSSL_PARAM_BLD_to_param runs, so both must
    // live past that call.
    const BigNum n = ToBigNum(modulus, "RSA: modulus is zero or empty");
    const BigNum e = ToBigNum(exponent, "RSA: exponent is zero or empty");

    std::unique_ptr<OSSL_PARAM_BLD, ParamBuildFree> build(OSSL_PARAM_BLD_new());
    if (!build || OSSL_PARAM_BLD_push_BN(build.get(), OSSL_PKEY_PARAM_RSA_N, n.get()) != 1 ||
        OSSL_PARAM_BLD_push_BN(build.get(), OSSL_PKEY_PARAM_RSA_E, e.get()) != 1) {
        ThrowOpenSslFailure("RSA: key parameters refused");
    }
    std::unique_ptr<OSSL_PARAM, ParamFree> params(OSSL_PARAM_BLD_to_param(build.get()));
    std::unique_ptr<EVP_PKEY_CTX, ContextFree> context(
        EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    EVP_PKEY* made = nullptr;
    // The null checks come first in this chain, so a failed allocation above ends here and no null
    // reaches the calls that follow.
    if (!params || !context || EVP_PKEY_fromdata_init(context.get()) != 1 ||
        EVP_PKEY_fromdata(context.get(), &made, EVP_PKEY_PUBLIC_KEY, params.get()) != 1) {
        ThrowOpenSslFailure("RSA: public key refused");
    }
    key.reset(made);
}

RsaPublicKey RsaPublicKey::FromBase64(std::string_view modulus, std::string_view exponent) {
    return RsaPublicKey(Base64Decode(modulus), Base64Decode(exponent));
}

std::size_t RsaPublicKey::SizeBytes() const {
    return static_cast<std::size_t>(EVP_PKEY_get_size(key.get()));
}

Bytes RsaPublicKey::EncryptPkcs1(ByteView data) const {
    // PKCS#1 v1.5 needs 11 bytes of its own: 00 02, at least eight random non-zero bytes, 00.
    if (data.size() + 11 > SizeBytes()) {
        throw CryptoError("RSA: data too long for the key");
    }
    EVP_PKEY_CTX* context = ThreadContext(key.get());
    std::size_t length = 0;
    // With a null output this call only reports how much room is needed; the second call encrypts,
    // reading length as the room and writing back the size used.
    if (EVP_PKEY_encrypt(context, nullptr, &length, data.data(), data.size()) != 1) {
        ThrowOpenSslFailure("RSA: encryption failed");
    }
    Bytes out(length);
    if (EVP_PKEY_encrypt(context, out.data(), &length, data.data(), data.size()) != 1) {
        ThrowOpenSslFailure("RSA: encryption failed");
    }
    out.resize(length);
    return out;
}

}  // namespace engine
