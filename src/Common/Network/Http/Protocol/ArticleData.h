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

    template <class Self = ArticleData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("articleId", &Self::articleId),
                          Json::Field("titleText", &Self::titleText),
                          Json::Field("contents", &Self::contents)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
