#pragma once

#include <cstdint>
#include <string>

namespace Zavel::Scenes::Collection {

// Told when an achievement of a chapter was received, so that every view of the chapter
// marks it and recounts what is left to receive.
class ICollectionRewardEventHandler {
public:
    virtual ~ICollectionRewardEventHandler() = default;
    virtual void OnGotSceneCardCollectionReward(const std::string& partId,
                                                const std::string& chapterId,
                                                std::int32_t collectNum) = 0;
};

}  // namespace Zavel::Scenes::Collection
