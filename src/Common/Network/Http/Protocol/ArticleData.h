#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/TutorialContentsData.h"

namespace Zavel::Common::Network::Http::Protocol {

// One article of the guide.
struct ArticleData {
    std::string articleId;
    std::string titleText;
    std::vector<TutorialContentsData> contents;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("articleId", &ArticleData::articleId),
                          Json::Field("titleText", &ArticleData::titleText),
                          Json::Field("contents", &ArticleData::contents)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
