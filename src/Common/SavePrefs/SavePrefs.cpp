/*
 * Keeps preference entries as text in the engine's shared stored settings. The header's Set and
 * Get templates convert between values and JSON and leave the text to Store and Load here. Writes,
 * reads and deletes all build the entry name with getKeyString, which is what makes them meet on
 * the same entry.
 */
#include "Common/SavePrefs/SavePrefs.h"

#include "Common/Error/ServerLog.h"
#include "Common/Utility/CipherSettings.h"
#include "Common/Utility/EncryptUtility.h"
#include "engine/core/log.h"
#include "engine/crypto/crypto_error.h"
#include "engine/storage/stored_settings.h"

namespace Zavel::Common::SavePrefs {
namespace {

using Error::ServerLog;
using Utility::EncryptUtility;

engine::StoredSettings& Settings() {
    return engine::StoredSettings::Shared();
}

void ReportDecryptError() {
    ServerLog::SendError(ServerLog::Request::Tag::SavePrefsDecryptError, "savePrefs decript error.",
                         ServerLog::ExcludeType::TagAndMessageEqual);
}

}  // namespace

bool SavePrefs::HasKey(SaveKey key) {
    return Settings().HasKey(getKeyString(key));
}

void SavePrefs::DeleteKey(SaveKey key) {
    Settings().DeleteKey(getKeyString(key));
}

void SavePrefs::DeleteAll() {
    for (const auto& entry : EnumNames(SaveKey{})) {
        DeleteKey(entry.value);
    }
}

std::string SavePrefs::getKeyString(SaveKey key) {
    // Entries are looked up by the enciphered name, so a changed password orphans what is already
    // stored.
    return encrypt(Json::EnumToName(key).value_or(""));
}

std::string SavePrefs::encrypt(std::string_view data) {
    return EncryptUtility::EncryptString(data, Utility::CipherSettings::SavePrefsPassword(), false);
}

std::string SavePrefs::decrypt(std::string_view data) {
    bool isDecrypt = false;
    std::string plain = EncryptUtility::DecryptString(
        isDecrypt, data, Utility::CipherSettings::SavePrefsPassword(), false);
    // Failure shows in two ways: as this flag, reported here, or as a CryptoError, which passes
    // through to Load.
    if (!isDecrypt) {
        ReportDecryptError();
    }
    return plain;
}

void SavePrefs::Store(SaveKey key, const std::string& json) {
    Settings().SetString(getKeyString(key), encrypt(json));
    Settings().Save();
}

std::optional<std::string> SavePrefs::Load(SaveKey key) {
    const std::string name = getKeyString(key);
    const std::string stored = Settings().GetString(name);
    // An entry that holds the empty text counts as absent too, so HasKey can be true where Load
    // gives nothing.
    if (stored.empty()) {
        return std::nullopt;
    }
    try {
        return decrypt(stored);
    } catch (const engine::CryptoError&) {
        // Not Base64, so not written by this store: drop it for good, or it
        // would fail again at every start.
        ReportDecryptError();
        Settings().DeleteKey(name);
        // Deleting alone does not flush; this makes the removal last.
        Settings().Save();
        return std::nullopt;
    }
}

void SavePrefs::LogFormatError(SaveKey key) {
    engine::Log::Error("fail to SavePrefs JSON format error. [SaveKey=" +
                       std::string(Json::EnumToName(key).value_or("")) + "].");
}

}  // namespace Zavel::Common::SavePrefs
