/*
 * Reports terms to agree to, a consent flag and a puzzle cleanup type after login. EnumNames
 * supplies the text for the cleanup type, and Fields maps the three members to JSON keys.
 */
#pragma once

#include <array>
#include <optional>
#include <tuple>

#include "Common/Json/EnumNames.h"
#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/LicenseAgreementData.h"

namespace Zavel::Common::Network::Http::Protocol {

// The answer of user/login.
struct LoginResponse {
    enum class PuzzleCleanupType { NONE = 0, NOT_CONSUME = 1, CONSUMED = 2 };
    // Found through the argument's type, because it is a friend of the enclosing struct; an
    // enumerator without a row here has no text.
    friend constexpr auto EnumNames(PuzzleCleanupType) {
        return std::array{Json::EnumName{PuzzleCleanupType::NONE, "NONE"},
                          Json::EnumName{PuzzleCleanupType::NOT_CONSUME, "NOT_CONSUME"},
                          Json::EnumName{PuzzleCleanupType::CONSUMED, "CONSUMED"}};
    }

    std::optional<LicenseAgreementData> requiredToAgreeLicense;
    // Stored apart from requiredToAgreeLicense; nothing in this struct keeps the two in step.
    bool hasAgreedLicenseVersion = false;
    PuzzleCleanupType puzzleCleanupType = PuzzleCleanupType::NONE;

    template <class Self = LoginResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("requiredToAgreeLicense", &Self::requiredToAgreeLicense),
                          Json::Field("hasAgreedLicenseVersion", &Self::hasAgreedLicenseVersion),
                          Json::Field("puzzleCleanupType", &Self::puzzleCleanupType)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
