/*
 * Runs a card's mission board: masses that a play can clear, joined by lines that open their
 * neighbours. The card fixture gives the layout, targets and rewards, while the player's
 * belongings hold each mass's state, progress values and easy flag. A mass goes from close through
 * waitOpenAnimation to open, then through waitClearAnimation to clear. ApplyStagecharaPlay moves
 * it into the waiting states and pays rewards, and FinishStagecharaMassAnimations settles those
 * states. The changing functions follow one pattern: read a copy of the board, alter it, and write
 * it back, so an early return before the write leaves the stored board as it was.
 */
#include "tools/localserver/handlers/stagechara_board.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <set>

#include "tools/localserver/handlers/card_store.h"
#include "tools/localserver/handlers/saturating.h"
#include "tools/localserver/present_grant.h"

namespace localserver {
namespace {

// Under this key the belongings hold an object by card id. Each board has "masses" (by mass id:
// "state", "values", "isEasy") and the flags "visited" and "allClearPaid".
constexpr const char* kBoardsKey = "stagecharaBoards";

// The player's record of one card's board, written back whole.
struct BoardRecord {
    Json::JsonObject record;

    // Hands out a copy, empty for a mass the player has no record of. Changes to it count only
    // after SetMass, and reach the player only after WriteBoard.
    Json::JsonObject Mass(std::string_view massId) const {
        const Json::JsonObject* masses = ObjectAt(record, "masses");
        const Json::JsonObject* mass = masses != nullptr ? ObjectAt(*masses, massId) : nullptr;
        return mass != nullptr ? *mass : Json::JsonObject{};
    }
    // Replaces the mass's whole record, so pass one that began as Mass(massId); a fresh object
    // would lose the values and flags kept before.
    void SetMass(std::string_view massId, Json::JsonObject mass) {
        Json::JsonObject masses =
            ObjectAt(record, "masses") ? *ObjectAt(record, "masses") : Json::JsonObject{};
        Put(masses, massId, Object(std::move(mass)));
        Put(record, "masses", Object(std::move(masses)));
    }
};

// A card without a stored board gives an empty record, which makes its masses fall back on their
// fixture state.
BoardRecord ReadBoard(const Player& player, std::string_view charaCardId) {
    const Json::JsonObject* boards = ObjectAt(player.belongings, kBoardsKey);
    const Json::JsonObject* board = boards != nullptr ? ObjectAt(*boards, charaCardId) : nullptr;
    return {board != nullptr ? *board : Json::JsonObject{}};
}

// Reads the boards again from the player and exchanges only this card's entry, so the boards of
// other cards survive.
void WriteBoard(Player& player, std::string_view charaCardId, BoardRecord board) {
    Json::JsonObject boards = ObjectAt(player.belongings, kBoardsKey)
                                  ? *ObjectAt(player.belongings, kBoardsKey)
                                  : Json::JsonObject{};
    Put(boards, charaCardId, Object(std::move(board.record)));
    Put(player.belongings, kBoardsKey, Object(std::move(boards)));
}

// True only for a JSON boolean true. A missing key, a number 1 or a text "true" reads as false.
bool IsSet(const Json::JsonObject& object, std::string_view key) {
    const Json::JsonValue* value = object.Find(key);
    return value != nullptr && value->As<bool>() != nullptr && *value->As<bool>();
}

std::string CardIdOf(const Json::JsonObject& card) {
    return TextAt(card, "charaCardId").value_or("");
}

// A mass's state: the player's, or the fixture's first one (open or closed).
std::string MassState(const BoardRecord& board, const Json::JsonObject& fixtureMass) {
    const std::string massId = TextAt(fixtureMass, "massId").value_or("");
    return TextAt(board.Mass(massId), "state")
        .value_or(IsSet(fixtureMass, "open") ? "open" : "close");
}

bool IsOpenState(std::string_view state) {
    // A mass whose opening the client has not shown yet is open to the server all the same.
    return state == "open" || state == "waitOpenAnimation";
}

// A mass counts as cleared from the moment its conditions are met, before the client has shown the
// animation.
bool IsClearState(std::string_view state) {
    return state == "clear" || state == "waitClearAnimation";
}

// Returns a reference because the callers take begin() and end() from separate calls; with copies
// the two iterators would belong to different arrays.
const Json::JsonArray& Masses(const Json::JsonObject& card) {
    return ItemsOf(ArrayAt(card, "masses"));
}

const Json::JsonObject* FixtureMass(const Json::JsonObject& card, std::string_view massId) {
    for (const Json::JsonValue& value : Masses(card)) {
        const Json::JsonObject* mass = value.As<Json::JsonObject>();
        if (mass != nullptr && TextAt(*mass, "massId") == massId) {
            return mass;
        }
    }
    return nullptr;
}

// A target text as a number; none for one that is no decimal integer.
std::optional<std::int64_t> Target(const Json::JsonObject& condition, bool isEasy) {
    // An easy mass reads only its easy target. If that text is missing there is no fallback to the
    // normal one: the target is none and IsMet refuses the mass.
    const std::string text = TextAt(condition, isEasy ? "mastEasyValue" : "mastValue").value_or("");
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// What the play counts toward one condition type; none for a type no play counts (a
// parameter such as `fuboUpperSize`, or a count the finish does not report).
std::optional<std::int64_t> PlayCount(std::string_view type, const Json::JsonObject& finish,
                                      const PlayResult& result, std::int64_t upperSize) {
    if (type == "totalScore")
        return result.score;
    if (type == "useSkill")
        return result.skills;
    if (type == "fever")
        return result.fever;
    if (type == "getCoin")
        return result.coin;
    if (type == "fuboErase")
        return result.erased;
    if (type == "fuboEraseTotalSize") {
        std::int64_t erased = 0;
        for (const Json::JsonValue& fubo : ItemsOf(ArrayAt(finish, "fuboList"))) {
            const Json::JsonObject* record = fubo.As<Json::JsonObject>();
            for (const Json::JsonValue& erase :
                 ItemsOf(record != nullptr ? ArrayAt(*record, "eraseList") : nullptr)) {
                const Json::JsonObject* entry = erase.As<Json::JsonObject>();
                const std::int64_t size = entry ? IntegerAt(*entry, "size").value_or(0) : 0;
                const std::int64_t qty = entry ? IntegerAt(*entry, "qty").value_or(0) : 0;
                // Despite its name, upperSize is the smallest size that counts. With upperSize 3,
                // an erase of size 3 and qty 4 adds 12 and one of size 2 adds nothing; with 0, any
                // positive size counts. Zero or negative figures from the finish data are ignored.
                if (size >= upperSize && size > 0 && qty > 0) {
                    erased = SaturatingAdd(erased, SaturatingMultiply(size, qty));
                }
            }
        }
        return erased;
    }
    // The two types read the same list differently. With chains of size 5 (qty 2) and size 8 (qty
    // 1), "chainQty" gives 3 and "chain" gives 8.
    if (type == "chainQty" || type == "chain") {
        std::int64_t qtys = 0;
        std::int64_t longest = 0;
        for (const Json::JsonValue& chain : ItemsOf(ArrayAt(finish, "chainList"))) {
            const Json::JsonObject* entry = chain.As<Json::JsonObject>();
            const std::int64_t size = entry ? IntegerAt(*entry, "size").value_or(0) : 0;
            const std::int64_t qty = entry ? IntegerAt(*entry, "qty").value_or(0) : 0;
            if (size > 0 && qty > 0) {
                qtys = SaturatingAdd(qtys, qty);
                longest = std::max(longest, size);
            }
        }
        return type == "chain" ? longest : qtys;
    }
    return std::nullopt;
}

std::int64_t CardUsePoint(const Player& player, const Fixtures& fixtures,
                          std::string_view charaCardId) {
    const CardStore store = ReadCardStore(player, fixtures);
    const auto owned = store.charaCards.find(std::string(charaCardId));
    // A card the player does not own has 0 use points, so the callers need no ownership check of
    // their own.
    return owned != store.charaCards.end() ? owned->second.usePoint : 0;
}

// Whether every counted condition of the mass reaches its target; a mass with none is
// never met.
bool IsMet(const Json::JsonObject& fixtureMass, const Json::JsonObject& values, bool isEasy) {
    bool counted = false;
    for (const Json::JsonValue& value : ItemsOf(ArrayAt(fixtureMass, "conditions"))) {
        const Json::JsonObject* condition = value.As<Json::JsonObject>();
        const std::string type =
            condition != nullptr ? TextAt(*condition, "conditionType").value_or("") : "";
        // The size parameter only shapes how erases are counted. It has no progress value, so
        // testing it as a target would keep the mass from being met.
        if (type.empty() || type == "fuboUpperSize") {
            continue;
        }
        const std::optional<std::int64_t> target = Target(*condition, isEasy);
        // A target that does not read fails the whole mass. A condition no play counts has no kept
        // value, reads as 0 and so blocks the mass as long as its target is above 0.
        if (!target || IntegerAt(values, type).value_or(0) < *target) {
            return false;
        }
        counted = true;
    }
    return counted;
}

// Wallet kinds go straight in; any other kind waits in the present box, so that nothing won
// is lost.
void CreditReward(Player& player, const Json::JsonObject* reward, std::int64_t nowMs) {
    // A missing reward, one without a type and one with no positive quantity all end in paying
    // nothing, so callers can pass whatever the fixture lookup returns.
    const std::string itemType =
        reward != nullptr ? TextAt(*reward, "itemType").value_or("none") : "none";
    const std::int64_t qty = reward != nullptr ? IntegerAt(*reward, "qty").value_or(0) : 0;
    if (itemType == "none" || qty <= 0) {
        return;
    }
    if (itemType == "coin" || itemType == "gem" || itemType == "heart") {
        player.Credit(itemType, qty);
    } else {
        GrantPresent(player, *reward, "G_present_reason_stagechara", nowMs);
    }
}

}  // namespace

bool OwnsCharaCard(const Player& player, const Fixtures& fixtures, std::string_view charaCardId) {
    return ReadCardStore(player, fixtures).charaCards.contains(std::string(charaCardId));
}

bool IsStagecharaEnterable(const Player& player, const Fixtures& fixtures,
                           const Json::JsonObject& card) {
    const std::string cardId = CardIdOf(card);
    const CardStore store = ReadCardStore(player, fixtures);
    const auto owned = store.charaCards.find(cardId);
    // Ownership is required even when the card names no use points; the missing figure then reads
    // as 0, and owning the card is normally enough.
    return owned != store.charaCards.end() &&
           owned->second.usePoint >= IntegerAt(card, "needOpenUsePoint").value_or(0);
}

// Joins fixture and player record into the client's view without storing anything. A mass never
// played shows its fixture state and values of 0.
Json::JsonObject StagecharaMassMap(const Player& player, const Fixtures& fixtures,
                                   const Json::JsonObject& card) {
    const BoardRecord board = ReadBoard(player, CardIdOf(card));
    const std::int64_t usePoint = CardUsePoint(player, fixtures, CardIdOf(card));
    Json::JsonObject map;
    for (const Json::JsonValue& value : Masses(card)) {
        const Json::JsonObject* mass = value.As<Json::JsonObject>();
        if (mass == nullptr) {
            continue;
        }
        const std::string massId = TextAt(*mass, "massId").value_or("");
        const Json::JsonObject own = board.Mass(massId);
        const Json::JsonObject* values = ObjectAt(own, "values");
        Json::JsonObject conditions;
        for (const Json::JsonValue& entry : ItemsOf(ArrayAt(*mass, "conditions"))) {
            const Json::JsonObject* condition = entry.As<Json::JsonObject>();
            if (condition == nullptr) {
                continue;
            }
            const std::string type = TextAt(*condition, "conditionType").value_or("");
            Json::JsonObject vo;
            Put(vo, "conditionType", Text(type));
            Put(vo, "mastValue", Text(TextAt(*condition, "mastValue").value_or("")));
            Put(vo, "mastEasyValue", Text(TextAt(*condition, "mastEasyValue").value_or("")));
            // Use points are the card's own, whatever the plays did.
            Put(vo, "value",
                Integer(type == "needUsePoint"
                            ? usePoint
                            : (values != nullptr ? IntegerAt(*values, type).value_or(0) : 0)));
            Put(conditions, type, Object(std::move(vo)));
        }
        const Json::JsonObject* reward = ObjectAt(*mass, "reward");
        Json::JsonObject vo;
        Put(vo, "massId", Text(massId));
        Put(vo, "massNo", Integer(IntegerAt(*mass, "massNo").value_or(0)));
        Put(vo, "rewardItemId",
            Text(reward != nullptr ? TextAt(*reward, "itemId").value_or("") : ""));
        Put(vo, "rewardItemType",
            Text(reward != nullptr ? TextAt(*reward, "itemType").value_or("none") : "none"));
        Put(vo, "rewardItemQty",
            Integer(reward != nullptr ? IntegerAt(*reward, "qty").value_or(0) : 0));
        Put(vo, "missionId", Text(TextAt(*mass, "missionId").value_or("")));
        Put(vo, "missionType", Text(TextAt(*mass, "missionType").value_or("")));
        Put(vo, "easyGemQty", Integer(IntegerAt(*mass, "easyGemQty").value_or(0)));
        Put(vo, "massMissionConditionResVoMap", Object(std::move(conditions)));
        Put(vo, "stateType", Text(MassState(board, *mass)));
        Put(vo, "isEasy", Flag(IsSet(own, "isEasy")));
        Put(map, massId, Object(std::move(vo)));
    }
    return map;
}

Json::JsonObject StagecharaLineMap(const Json::JsonObject& card) {
    Json::JsonObject map;
    for (const Json::JsonValue& value : ItemsOf(ArrayAt(card, "lines"))) {
        const Json::JsonObject* line = value.As<Json::JsonObject>();
        if (line == nullptr) {
            continue;
        }
        Json::JsonObject vo;
        const std::string lineId = TextAt(*line, "lineId").value_or("");
        Put(vo, "lineId", Text(lineId));
        Put(vo, "isActive", Flag(IsSet(*line, "isActive")));
        Put(vo, "massId1", Text(TextAt(*line, "massId1").value_or("")));
        Put(vo, "massId2", Text(TextAt(*line, "massId2").value_or("")));
        Put(map, lineId, Object(std::move(vo)));
    }
    return map;
}

std::int64_t StagecharaClearedMasses(const Player& player, const Json::JsonObject& card) {
    const BoardRecord board = ReadBoard(player, CardIdOf(card));
    return std::count_if(Masses(card).begin(), Masses(card).end(),
                         [&board](const Json::JsonValue& value) {
                             const Json::JsonObject* mass = value.As<Json::JsonObject>();
                             // Masses still waiting for their clear animation are included, so the
                             // count rises right after the play.
                             return mass != nullptr && IsClearState(MassState(board, *mass));
                         });
}

std::int64_t StagecharaMassCount(const Json::JsonObject& card) {
    return static_cast<std::int64_t>(Masses(card).size());
}

bool HasVisitedStagechara(const Player& player, std::string_view charaCardId) {
    return IsSet(ReadBoard(player, charaCardId).record, "visited");
}

void NoteStagecharaVisit(Player& player, std::string_view charaCardId) {
    BoardRecord board = ReadBoard(player, charaCardId);
    // Only the flag is added to the board read before; progress and states are written back with
    // it.
    Put(board.record, "visited", Flag(true));
    WriteBoard(player, charaCardId, std::move(board));
}

// Works in a fixed order: progress and rewards of the open masses, then the neighbours of those
// just met, then the all-clear reward, and one write at the end. Opening neighbours after the
// first loop keeps this play from counting toward a mass it has only just opened. Each call adds
// to the totals, so it must run once for each finished play.
void ApplyStagecharaPlay(Player& player, const Fixtures& fixtures, const Json::JsonObject& card,
                         const Json::JsonObject& finish, const PlayResult& result,
                         std::int64_t nowMs) {
    const std::string cardId = CardIdOf(card);
    BoardRecord board = ReadBoard(player, cardId);
    const std::int64_t usePoint = CardUsePoint(player, fixtures, cardId);
    // Holds only the masses met by this play; the lines and the all-clear reward below depend on
    // that, not on earlier clears.
    std::set<std::string> met;
    for (const Json::JsonValue& value : Masses(card)) {
        const Json::JsonObject* mass = value.As<Json::JsonObject>();
        // Closed masses gather no progress, and met ones are passed over, which keeps a mass's
        // reward from being paid again by a later play.
        if (mass == nullptr || !IsOpenState(MassState(board, *mass))) {
            continue;
        }
        const std::string massId = TextAt(*mass, "massId").value_or("");
        Json::JsonObject own = board.Mass(massId);
        const bool isEasy = IsSet(own, "isEasy");
        const bool isOnePlay = TextAt(*mass, "missionType") == "onePlay";
        Json::JsonObject values =
            ObjectAt(own, "values") ? *ObjectAt(own, "values") : Json::JsonObject{};
        // The size parameter is looked up in a loop of its own because it may stand after the
        // erase condition that needs it.
        std::int64_t upperSize = 0;
        for (const Json::JsonValue& entry : ItemsOf(ArrayAt(*mass, "conditions"))) {
            const Json::JsonObject* condition = entry.As<Json::JsonObject>();
            if (condition != nullptr && TextAt(*condition, "conditionType") == "fuboUpperSize") {
                upperSize = Target(*condition, isEasy).value_or(0);
            }
        }
        for (const Json::JsonValue& entry : ItemsOf(ArrayAt(*mass, "conditions"))) {
            const Json::JsonObject* condition = entry.As<Json::JsonObject>();
            const std::string type =
                condition != nullptr ? TextAt(*condition, "conditionType").value_or("") : "";
            const std::int64_t before = IntegerAt(values, type).value_or(0);
            if (type == "needUsePoint") {
                // Use points are a standing total of the card, so they replace the kept value;
                // adding them would count the same points again with each play.
                Put(values, type, Integer(usePoint));
            } else if (const auto count = PlayCount(type, finish, result, upperSize)) {
                // A one-play mission keeps its best play, the others add every play up.
                Put(values, type,
                    Integer(isOnePlay ? std::max(before, *count) : SaturatingAdd(before, *count)));
            }
        }
        if (IsMet(*mass, values, isEasy)) {
            // This state must be stored together with the payment: it is no longer an open state,
            // so the next play skips the mass.
            Put(own, "state", Text("waitClearAnimation"));
            met.insert(massId);
            CreditReward(player, ObjectAt(*mass, "reward"), nowMs);
        } else {
            // The state is written out even when unchanged, so from its first counted play on the
            // mass no longer depends on the fixture's "open" flag.
            Put(own, "state", Text(MassState(board, *mass)));
        }
        Put(own, "values", Object(std::move(values)));
        // Must happen before the loops below, which read the new states through the board.
        board.SetMass(massId, std::move(own));
    }
    for (const Json::JsonValue& value : ItemsOf(ArrayAt(card, "lines"))) {
        const Json::JsonObject* line = value.As<Json::JsonObject>();
        if (line == nullptr || !IsSet(*line, "isActive")) {
            continue;
        }
        const std::string one = TextAt(*line, "massId1").value_or("");
        const std::string two = TextAt(*line, "massId2").value_or("");
        // Lines have no direction, so both ends are tried. If a1 was just met and b1 is closed, b1
        // opens whether the line names a1 first or second.
        for (const auto& [from, to] : {std::pair{one, two}, std::pair{two, one}}) {
            const Json::JsonObject* neighbour = FixtureMass(card, to);
            // Only a closed neighbour changes. Without the state test, one already open or cleared
            // would fall back to waiting for its opening, and a cleared one could be won again.
            if (met.contains(from) && neighbour != nullptr &&
                MassState(board, *neighbour) == "close") {
                Json::JsonObject own = board.Mass(to);
                Put(own, "state", Text("waitOpenAnimation"));
                board.SetMass(to, std::move(own));
            }
        }
    }
    // Looks at the states after this play; entries that are not objects cannot be cleared and do
    // not hold the reward back.
    const bool allMet = std::all_of(
        Masses(card).begin(), Masses(card).end(), [&board](const Json::JsonValue& value) {
            const Json::JsonObject* mass = value.As<Json::JsonObject>();
            return mass == nullptr || IsClearState(MassState(board, *mass));
        });
    // The met test ties the payment to a play that cleared something and stops a board without
    // masses, for which all_of is true. The flag makes it a one-time reward, even if masses are
    // later added to the fixture and cleared.
    if (!met.empty() && allMet && !IsSet(board.record, "allClearPaid")) {
        Put(board.record, "allClearPaid", Flag(true));
        CreditReward(player, ObjectAt(card, "rewardAllClear"), nowMs);
    }
    // Rewards may have changed the player since the board was read. Only this card's board is put
    // back, so those credits and presents remain.
    WriteBoard(player, cardId, std::move(board));
}

MassAnimationRefusal FinishStagecharaMassAnimations(Player& player, const Json::JsonObject& card,
                                                    const Json::JsonArray& massIds) {
    // The ids are checked in full before anything changes, so one bad id refuses the request as a
    // whole. The second loop relies on this when it dereferences the text and the fixture mass
    // without a test.
    for (const Json::JsonValue& id : massIds) {
        if (id.As<std::string>() == nullptr ||
            FixtureMass(card, *id.As<std::string>()) == nullptr) {
            return MassAnimationRefusal::unknownMass;
        }
    }
    const std::string cardId = CardIdOf(card);
    BoardRecord board = ReadBoard(player, cardId);
    for (const Json::JsonValue& id : massIds) {
        const std::string& massId = *id.As<std::string>();
        Json::JsonObject own = board.Mass(massId);
        const std::string state = MassState(board, *FixtureMass(card, massId));
        // Other states are left alone, so a repeated request or an id listed twice does no harm:
        // the second time the mass is already "open" or "clear". A closed mass cannot be opened
        // this way.
        if (state == "waitOpenAnimation" || state == "waitClearAnimation") {
            Put(own, "state", Text(state == "waitOpenAnimation" ? "open" : "clear"));
            board.SetMass(massId, std::move(own));
        }
    }
    WriteBoard(player, cardId, std::move(board));
    return MassAnimationRefusal::none;
}

MassEasyRefusal BuyStagecharaMassEasy(Player& player, const Json::JsonObject& card,
                                      std::string_view massId) {
    const Json::JsonObject* mass = FixtureMass(card, massId);
    if (mass == nullptr) {
        return MassEasyRefusal::unknownMass;
    }
    const std::string cardId = CardIdOf(card);
    BoardRecord board = ReadBoard(player, cardId);
    Json::JsonObject own = board.Mass(massId);
    // The refusals come before the payment, so a mass that is closed, cleared or already easy
    // costs no gems.
    if (!IsOpenState(MassState(board, *mass))) {
        return MassEasyRefusal::notOpen;
    }
    if (IsSet(own, "isEasy")) {
        return MassEasyRefusal::alreadyEasy;
    }
    // A negative price is raised to 0, so a purchase cannot hand out gems; a missing price also
    // makes it free.
    if (!player.PayGems(std::max<std::int64_t>(IntegerAt(*mass, "easyGemQty").value_or(0), 0))) {
        return MassEasyRefusal::gemShort;
    }
    // Only the flag changes; progress is kept and nothing is cleared here. With a normal target of
    // 100, an easy one of 60 and 70 already kept, the mass is met when the next play is applied,
    // if its other conditions hold.
    Put(own, "isEasy", Flag(true));
    board.SetMass(massId, std::move(own));
    WriteBoard(player, cardId, std::move(board));
    return MassEasyRefusal::none;
}

}  // namespace localserver
