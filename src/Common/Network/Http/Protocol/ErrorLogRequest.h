/*
 * Builds an error report from a severity, a tag for the kind of problem and a free message. Both
 * enums are nested in the struct, and each has a friend EnumNames that supplies the text of its
 * values. Fields exposes the three members to the JSON writer, while GetUrl supplies the path.
 */
#pragma once

#include <array>
#include <string>
#include <tuple>
#include <utility>

#include "Common/Json/EnumNames.h"
#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

// A report to the server's error log (path "client/error/log").
struct ErrorLogRequest : IRequestData {
    enum class ErrorType { Warning = 0, Error = 1, Fatal = 2 };
    // As a friend this is a function of the enclosing namespace, found by argument-dependent
    // lookup because the enum is a member of this struct. A member function would not be found by
    // an unqualified EnumNames call from outside.
    friend constexpr auto EnumNames(ErrorType) {
        return std::array{Json::EnumName{ErrorType::Warning, "Warning"},
                          Json::EnumName{ErrorType::Error, "Error"},
                          Json::EnumName{ErrorType::Fatal, "Fatal"}};
    }

    // The values run from 0 to 18 without gaps, in the same order as the name table below.
    enum class Tag {
        AssetBundleNotFound = 0,
        AssetBundleNameNotFoundFromAssetBundleList = 1,
        AreaMapFuboPositionIdTemplateNotFound = 2,
        CdnDownload404NotFound = 3,
        FuboAnimationIdTemplateNotFound = 4,
        MessageMasterNotFound = 5,
        NotHandleException = 6,
        SoundNotFound = 7,
        StageMapStageClearTextEffectColorInvalidValue = 8,
        StagecharaMissionNotFound = 9,
        StageMapMastAreaListColorInvalidValue = 10,
        StageMapClearCutinBackGroundImageCountShort = 11,
        StageMapStagePositionNotFound = 12,
        StageMapStageNotHardBossNormalStage = 13,
        StageMapStageNotNormalBossSceneStage = 14,
        FooterMenuPickupRankingCountError = 15,
        IAPDuplicateCreateError = 16,
        IAPInvalidProductId = 17,
        SavePrefsDecryptError = 18
    };
    // Overloads the function above by parameter type. The compiler does not demand an entry for
    // each tag, so a new one must be added here by hand. The text is a separate literal: value 3
    // pairs with "CdnDownload404NotFound", and renaming the enumerator alone would leave that text
    // unchanged.
    friend constexpr auto EnumNames(Tag) {
        return std::array{
            Json::EnumName{Tag::AssetBundleNotFound, "AssetBundleNotFound"},
            Json::EnumName{Tag::AssetBundleNameNotFoundFromAssetBundleList,
                           "AssetBundleNameNotFoundFromAssetBundleList"},
            Json::EnumName{Tag::AreaMapFuboPositionIdTemplateNotFound,
                           "AreaMapFuboPositionIdTemplateNotFound"},
            Json::EnumName{Tag::CdnDownload404NotFound, "CdnDownload404NotFound"},
            Json::EnumName{Tag::FuboAnimationIdTemplateNotFound, "FuboAnimationIdTemplateNotFound"},
            Json::EnumName{Tag::MessageMasterNotFound, "MessageMasterNotFound"},
            Json::EnumName{Tag::NotHandleException, "NotHandleException"},
            Json::EnumName{Tag::SoundNotFound, "SoundNotFound"},
            Json::EnumName{Tag::StageMapStageClearTextEffectColorInvalidValue,
                           "StageMapStageClearTextEffectColorInvalidValue"},
            Json::EnumName{Tag::StagecharaMissionNotFound, "StagecharaMissionNotFound"},
            Json::EnumName{Tag::StageMapMastAreaListColorInvalidValue,
                           "StageMapMastAreaListColorInvalidValue"},
            Json::EnumName{Tag::StageMapClearCutinBackGroundImageCountShort,
                           "StageMapClearCutinBackGroundImageCountShort"},
            Json::EnumName{Tag::StageMapStagePositionNotFound, "StageMapStagePositionNotFound"},
            Json::EnumName{Tag::StageMapStageNotHardBossNormalStage,
                           "StageMapStageNotHardBossNormalStage"},
            Json::EnumName{Tag::StageMapStageNotNormalBossSceneStage,
                           "StageMapStageNotNormalBossSceneStage"},
            Json::EnumName{Tag::FooterMenuPickupRankingCountError,
                           "FooterMenuPickupRankingCountError"},
            Json::EnumName{Tag::IAPDuplicateCreateError, "IAPDuplicateCreateError"},
            Json::EnumName{Tag::IAPInvalidProductId, "IAPInvalidProductId"},
            Json::EnumName{Tag::SavePrefsDecryptError, "SavePrefsDecryptError"}};
    }

    ErrorLogRequest() = default;
    ErrorLogRequest(ErrorType errorType, Tag tag, std::string message)
        : errorType(errorType), tag(tag), message(std::move(message)) {}

    std::string GetUrl() const override { return "client/error/log"; }

    // A default report holds Warning, AssetBundleNotFound and an empty message. Nothing marks the
    // tag as unset, so a forgotten tag looks the same as a real AssetBundleNotFound report.
    ErrorType errorType = ErrorType::Warning;
    Tag tag = Tag::AssetBundleNotFound;
    std::string message;

    template <class Self = ErrorLogRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("errorType", &Self::errorType),
                          Json::Field("tag", &Self::tag), Json::Field("message", &Self::message)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
