#pragma once

#include <string>

namespace Zavel::Common::Utility {

// The salt of every key derivation and the password of the saved preferences.
// They are settings, not code: read once from the content file
// "config/cipher.json" ({"salt":…,"savePrefsPassword":…}), which holds the
// values that entries written by earlier runs were made with. Never logged.
class CipherSettings {
public:
    // Throw std::runtime_error when the file is missing, unreadable or lacks a value.
    static const std::string& Salt();
    static const std::string& SavePrefsPassword();
};

}  // namespace Zavel::Common::Utility
