/*
 * Makes the display object for a challenge through the shared factory and, on request, hangs it
 * under a parent. PlaceDescription builds on MakeDescription, and both give null for a challenge
 * the factory rejects. Callers must therefore check the result.
 */
#include "Scenes/Game/UI/ChallengeDescription.h"

#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"

// After the play's own headers: see PuzzleChallengeCalculator.h.
#include "Scenes/Common/PuzzleChallenge/PuzzleChallengeDescriptionFactory.h"

namespace Zavel::Scenes::Game::UI {

engine::SceneObject* MakeDescription(
    const ::Zavel::Common::Network::Http::Protocol::Data::StageData::StageChallengeData& challenge,
    DescriptionKind kind) {
    using Factory = Scenes::Common::PuzzleChallenge::PuzzleChallengeDescriptionFactory;
    // Only std::invalid_argument is turned into a log line and null; other exceptions go on to the
    // caller.
    try {
        return Factory::Create(challenge, kind == DescriptionKind::Sub
                                              ? Factory::ViewType::PuzzleSub
                                              : Factory::ViewType::PuzzleResultMain);
    } catch (const std::invalid_argument& e) {
        engine::Log::Error(std::string("Challenge without a description: ") + e.what());
        return nullptr;
    }
}

engine::SceneObject* PlaceDescription(
    const ::Zavel::Common::Network::Http::Protocol::Data::StageData::StageChallengeData& challenge,
    DescriptionKind kind, engine::SceneObject& parent, std::optional<engine::Vec2> edge) {
    engine::SceneObject* made = MakeDescription(challenge, kind);
    if (!made) {
        return nullptr;
    }
    made->SetParent(&parent, false);
    // Pivot and both anchors on one point pin the description there without stretching it with the
    // parent: an edge of (0.5, 1) ties the middle of one side to the middle of the parent's same
    // side. Without an edge the factory's layout stays.
    if (edge) {
        auto& rect = engine::RectTransform::Of(*made);
        rect.SetPivot(*edge);
        rect.SetAnchorMin(*edge);
        rect.SetAnchorMax(*edge);
    }
    return made;
}

}  // namespace Zavel::Scenes::Game::UI
