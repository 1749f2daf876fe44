/*
 * Holds the id, title and text of one page as strings and a flag for its image. The image itself
 * is not part of the record: isImageExists only says whether there is one, and it starts as false.
 */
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

    template <class Self = TutorialContentsData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("tutorialContentsId", &Self::tutorialContentsId),
                          Json::Field("titleText", &Self::titleText),
                          Json::Field("contentsText", &Self::contentsText),
                          Json::Field("isImageExists", &Self::isImageExists)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
