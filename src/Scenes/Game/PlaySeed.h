#pragma once

#include <cstdint>
#include <optional>

namespace Zavel::Scenes::Game {

// The one source of the seed a play gives the engine's shared generator: set by `--seed` or a
// test, so that two plays with one seed draw alike. Unset, the generator keeps its start-up seed.
class PlaySeed {
public:
    static void Set(std::optional<std::uint64_t> seed);
    static std::optional<std::uint64_t> Get();
    // Seeds the shared generator when a seed is set.
    static void Apply();
};

}  // namespace Zavel::Scenes::Game
