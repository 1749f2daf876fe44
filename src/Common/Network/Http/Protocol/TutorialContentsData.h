#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol {

// One page of an advice or a guide article.
struct TutorialContentsData {
    std::string tutorialContentsId;
    std::string titleText;
    std::string contentsText;
    bool isImageExists = false;

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("tutorialContentsId", &TutorialContentsData::tutorialContentsId),
            Json::Field("titleText", &TutorialContentsData::titleText),
            Json::Field("contentsText", &TutorialContentsData::contentsText),
            Json::Field("isImageExists", &TutorialContentsData::isImageExists)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
