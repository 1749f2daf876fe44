/*
 * Holds the guide as a list of categories, each with its own articles, so one answer nests two
 * levels deep. The vector keeps the categories in the order they were added.
 */
#pragma once

#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/TutorialGuideCategoryArticleData.h"

namespace Zavel::Common::Network::Http::Protocol {

// The answer of tutorial/guide.
struct TutorialGuideResponse {
    std::vector<TutorialGuideCategoryArticleData> guideCategoryArticles;

    template <class Self = TutorialGuideResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("guideCategoryArticles", &Self::guideCategoryArticles)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
