#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace localserver {

struct SharedAnswerPart;

// The enciphered text of both directions: gzip of the UTF-8 text, AES-128-CBC with PKCS#7
// under the 16 ASCII characters of `key` and a fresh IV, Base64 of IV followed by ciphertext.
std::string EncipherText(std::string_view plain, std::string_view key);
// The same for an answer that holds the shared part at `partAt`: the part's own gzip member,
// made once, goes between those of the text before and after it.
std::string EncipherAnswer(std::string_view answer, const SharedAnswerPart& part,
                           std::size_t partAt, std::string_view key);

// Throws engine::CryptoError or engine::CompressionError for text that is not Base64, too
// short, badly padded under this key, not gzip, or inflating past maxPlainBytes.
std::string DecipherText(std::string_view enciphered, std::string_view key,
                         std::size_t maxPlainBytes);

}  // namespace localserver
