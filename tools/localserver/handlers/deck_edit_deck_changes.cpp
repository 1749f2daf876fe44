// The deck edit's changes of one deck, each saved at once into the card store and answered
// with the changed record: "deckEdit/deck/changeName", "changeCharaCard", "changeDefault" and
// "noticedSceneCardSlotUnlocked". A refusal changes nothing.
#include <cstdint>
#include <optional>
#include <string>

#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/card_store.h"
#include "tools/localserver/handlers/deck_records.h"
#include "tools/localserver/handlers/puzzle_setup.h"

namespace localserver {
namespace {

constexpr std::size_t kDeckNameMaxLength = 12;

// The deck number sent, when it names one of the five decks.
std::optional<std::int64_t> DeckNo(const Call& call) {
    const std::optional<std::int64_t> deckNo = IntegerAt(call.body, "deckNo");
    return deckNo && *deckNo >= 1 && *deckNo <= kDeckCount ? deckNo : std::nullopt;
}

// Characters, not bytes: a name of twelve kana is 36 bytes. Malformed UTF-8 counts as none.
std::optional<std::size_t> CharacterCount(const std::string& text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        if (length == 0 || i + length > text.size()) {
            return std::nullopt;
        }
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) {
                return std::nullopt;
            }
        }
        i += length;
        ++count;
    }
    return count;
}

StoredDeck& DeckOf(CardStore& store, std::int64_t deckNo) {
    return store.decks[static_cast<std::size_t>(deckNo - 1)];
}

void ChangeName(Call& call) {
    const std::optional<std::int64_t> deckNo = DeckNo(call);
    const std::string name = TextAt(call.body, "name").value_or("");
    const std::optional<std::size_t> length = CharacterCount(name);
    if (!deckNo || !length || *length == 0 || *length > kDeckNameMaxLength) {
        call.Fail("deckNameRefused");
        return;
    }
    CardStore store = ReadCardStore(*call.player, call.fixtures);
    DeckOf(store, *deckNo).name = name;
    WriteCardStore(*call.player, store);
    Put(call.response, "updated", Object(UserDeckRecord(store, *deckNo)));
}

// The deck's present card is accepted too: the client sends a Decide on it as it is.
void ChangeCharaCard(Call& call) {
    const std::optional<std::int64_t> deckNo = DeckNo(call);
    const std::string cardId = TextAt(call.body, "charaCardId").value_or("");
    CardStore store = ReadCardStore(*call.player, call.fixtures);
    if (!deckNo || !store.charaCards.contains(cardId)) {
        call.Fail("charaCardNotOwned");
        return;
    }
    DeckOf(store, *deckNo).charaCardId = cardId;
    WriteCardStore(*call.player, store);
    Put(call.response, "updated", Object(UserDeckRecord(store, *deckNo)));
}

// A deck without a card cannot be played, so it cannot become the one the setup starts with.
// The setup's current deck follows the new default.
void ChangeDefault(Call& call) {
    const std::optional<std::int64_t> deckNo = DeckNo(call);
    CardStore store = ReadCardStore(*call.player, call.fixtures);
    if (!deckNo || store.PlayableDeck(*deckNo) == nullptr) {
        call.Fail("defaultDeckRefused");
        return;
    }
    store.defaultDeckNo = *deckNo;
    WriteCardStore(*call.player, store);
    SetCurrentDeckNo(*call.player, *deckNo);
    Put(call.response, "updated", Object(DeckUserRecord(store)));
}

// Only a slot the player has not yet been told of moves on; any other stays as it is.
void NoticedSceneCardSlotUnlocked(Call& call) {
    const std::int64_t slotNo = IntegerAt(call.body, "sceneCardSlotNo").value_or(0);
    if (slotNo < 1 || slotNo > 2) {
        call.Fail("badRequest");
        return;
    }
    CardStore store = ReadCardStore(*call.player, call.fixtures);
    std::string& state = store.sceneCardSlots[static_cast<std::size_t>(slotNo - 1)];
    const std::string before = state;
    if (state == "just_unlocking") {
        state = "unlocked_notified";
        WriteCardStore(*call.player, store);
    }
    Put(call.response, "slotNo", Integer(slotNo));
    Put(call.response, "isChanged", Flag(before != state));
    Put(call.response, "beforeState", Text(before));
    Put(call.response, "afterState", Text(state));
}

const RegisterHandler changeName("deckEdit/deck/changeName", Session::Needed, &ChangeName);
const RegisterHandler changeCharaCard("deckEdit/deck/changeCharaCard", Session::Needed,
                                      &ChangeCharaCard);
const RegisterHandler changeDefault("deckEdit/deck/changeDefault", Session::Needed, &ChangeDefault);
const RegisterHandler noticed("deckEdit/deck/noticedSceneCardSlotUnlocked", Session::Needed,
                              &NoticedSceneCardSlotUnlocked);

}  // namespace
}  // namespace localserver
