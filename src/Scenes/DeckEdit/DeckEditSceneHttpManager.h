#pragma once

#include <functional>
#include <string>

namespace Zavel::Scenes::DeckEdit {

class DeckModel;

// Sends the deck edit's deck changes; each answer is written into the scene's repository
// before the caller hears of it. A failed request runs no callback and changes nothing.
class DeckEditSceneHttpManager {
public:
    using DeckCallback = std::function<void(const DeckModel&)>;

    static void SendRequestDeckChangeName(int deckNo, const std::string& name,
                                          DeckCallback onComplete);
    static void SendRequestDeckChangeCharaCard(int deckNo, const std::string& cardId,
                                               DeckCallback onComplete);
    // Empty ids for empty slots.
    static void SendRequestDeckChangeSceneCard(int deckNo, const std::string& cardId1,
                                               const std::string& cardId2, DeckCallback onComplete);
    // `onComplete` may be empty.
    static void SendRequestNoticedSceneCardSlotUnlocked(int slotNo,
                                                        std::function<void()> onComplete);
};

}  // namespace Zavel::Scenes::DeckEdit
