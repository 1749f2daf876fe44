#pragma once

#include <string>

namespace Zavel::Common::Utility {

// The salt of every key derivation and the passwords of the saved preferences
// and of the downloaded bundles.
// They are settings, not code: read once from the content file
// "config/cipher.json" ({"salt":…,"savePrefsPassword":…,"bundlePassword":…}), which holds the
// values that entries written by earlier runs were made with. Never logged.
class CipherSettings {
public:
    // Throw std::runtime_error when the file is missing, unreadable or lacks a value.
    static const std::string& Salt();
    static const std::string& SavePrefsPassword();
    // The password of the content server's bundles ("bundlePassword").
    static const std::string& BundlePassword();
};

}  // namespace Zavel::Common::Utility
