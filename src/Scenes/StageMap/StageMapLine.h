#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace engine {
class Image;
}

namespace Zavel::Scenes::StageMap {

// A road line from the stage that opens a stage to that stage. Its object grows from its
// local origin to the right: its width is its length, its turn the direction.
class StageMapLine : public engine::Component {
public:
    static constexpr double kGrowSeconds = 1.0;

    void Initialize(engine::Vec2 begin, engine::Vec2 end, bool isHardMap, bool isOpened,
                    bool isNewOpened);
    bool IsOpendLine() const { return isOpened; }
    bool IsNewOpenLine() const { return isNewOpened; }
    void ShowLine();
    // Grows from its begin stage to its end stage in one second.
    engine::Task PlayNewLineShow();

    // Template.
    engine::Ref<engine::Image> lineImage;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void resetPosition(float lengthRate);

    engine::Vec2 begin{};
    engine::Vec2 end{};
    bool isOpened = false;
    bool isNewOpened = false;
};

}  // namespace Zavel::Scenes::StageMap
