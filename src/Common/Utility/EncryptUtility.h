#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/crypto/bytes.h"

namespace Zavel::Common::Utility {

// AES-128-CBC with PKCS#7 under a password: key and IV come from PBKDF2-HMAC-SHA1
// (1,000 iterations, the configured salt). With a random IV the 16 IV bytes lead
// the ciphertext; with the derived IV one password and text always give the
// same ciphertext. Texts are UTF-8; enciphered texts standard Base64.
class EncryptUtility {
public:
    static std::string EncryptString(std::string_view sourceString, std::string_view password,
                                     bool isRandomIV);
    static engine::Bytes EncryptBytes(engine::ByteView srcBytes, std::string_view password,
                                      bool isRandomIV);

    // A failed decryption gives the empty text with isDecrypt false. Text that
    // is not Base64 throws engine::CryptoError.
    static std::string DecryptString(bool& isDecrypt, std::string_view sourceString,
                                     std::string_view password, bool isRandomIV);
    // A cipher failure (bad padding or length) is logged as a warning and gives
    // no bytes with isDecrypt false.
    static engine::Bytes DecryptBytes(bool& isDecrypt, engine::ByteView encBytes,
                                      std::string_view password, bool isRandomIV);

    // The Base64 form with '/' as '_' and '+' as '-', for use in file names.
    static std::string EncryptFileName(std::string_view sourceString, std::string_view password,
                                       bool isRandomIV);
    static std::string DecryptFileName(bool& isDecrypt, std::string_view sourceString,
                                       std::string_view password, bool isRandomIV);

private:
    static void GenerateKeyFromPassword(std::string_view password, int keySize, engine::Bytes& key,
                                        int blockSize, engine::Bytes& iv);
};

}  // namespace Zavel::Common::Utility
