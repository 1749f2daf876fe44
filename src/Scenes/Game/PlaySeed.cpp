/*
 * Keeps one optional seed in a file-local variable that Set replaces and Apply hands to the
 * engine's shared generator.
 */
#include "Scenes/Game/PlaySeed.h"

#include "engine/core/random.h"

namespace Zavel::Scenes::Game {

namespace {
std::optional<std::uint64_t> playSeed;
}  // namespace

void PlaySeed::Set(std::optional<std::uint64_t> seed) {
    playSeed = seed;
}

std::optional<std::uint64_t> PlaySeed::Get() {
    return playSeed;
}

void PlaySeed::Apply() {
    // Zero counts as a seed, since only an empty optional is skipped.
    if (playSeed) {
        engine::Random::SeedShared(*playSeed);
    }
}

}  // namespace Zavel::Scenes::Game
