#pragma once

namespace Zavel::Scenes::Collection::SceneCard::Collection {

// Which of a chapter's cards its run shows.
enum class Filter { All = 0, Favorite = 1, Own = 2 };

}  // namespace Zavel::Scenes::Collection::SceneCard::Collection
