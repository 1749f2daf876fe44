#pragma once

namespace engine {
class SceneObject;
}
namespace Zavel::Common::Utility {
class LoadChecker;
}

namespace Zavel::Scenes::DeckEdit::Prop {

// The small icon of the free coin, as the display items name it, beside a price.
class CoinIconFactory {
public:
    // The icon comes under `parent` keeping its own local layout; `checker` (may be null)
    // counts its load. An icon that arrives after `parent` is gone is dropped.
    static void Create(Zavel::Common::Utility::LoadChecker* checker, engine::SceneObject& parent);
};

}  // namespace Zavel::Scenes::DeckEdit::Prop
