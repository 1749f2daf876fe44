/*
 * Joins a category's display name to its list of articles. The articles are stored by value in a
 * plain vector, so a category without articles has an empty list and needs no check for a missing
 * one.
 */
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/ArticleData.h"

namespace Zavel::Common::Network::Http::Protocol {

// A category of the guide with its articles.
struct TutorialGuideCategoryArticleData {
    std::string categoryNameText;
    std::vector<ArticleData> articles;

    template <class Self = TutorialGuideCategoryArticleData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("categoryNameText", &Self::categoryNameText),
                          Json::Field("articles", &Self::articles)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
