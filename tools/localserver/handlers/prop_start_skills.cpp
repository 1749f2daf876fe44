/*
 * Turns the props on the deck's card into skill sets, going from slot to owned prop to its detail
 * record, of which only the two skills are kept. A step that finds nothing ends in a null, so the
 * answer carries its three keys either way.
 */
#include "tools/localserver/handlers/prop_start_skills.h"

#include <string>

#include "tools/localserver/handlers/prop_records.h"

namespace localserver {
namespace {

Json::JsonValue PlaySkill(const Json::JsonObject& detail, std::string_view key) {
    const Json::JsonObject* skill = ObjectAt(detail, key);
    // A missing skill gives an empty type, which the test below catches before the pointer is
    // read.
    const std::string type = skill != nullptr ? TextAt(*skill, "skillType").value_or("") : "";
    // "None" names no ability of the play: a prop without that skill.
    return type.empty() || type == "None" ? Null() : Object(*skill);
}

Json::JsonValue PropSkillSet(const Fixtures& fixtures, const CardStore& store,
                             const OwnedCharaCard& card, std::size_t slot) {
    // The slot holds a prop's seq, the key of the store's props; the end test has to come before
    // held is read.
    const auto held = store.props.find(card.props[slot]);
    if (!PropSlotOpen(card, slot) || held == store.props.end()) {
        return Null();
    }
    const std::optional<Json::JsonObject> detail = PropDetail(fixtures, held->first, held->second);
    if (!detail) {
        return Null();
    }
    Json::JsonObject set;
    Put(set, "main", PlaySkill(*detail, "mainSkill"));
    Put(set, "sub", PlaySkill(*detail, "subSkill"));
    return Object(std::move(set));
}

}  // namespace

void PutPropSkillsIntoStartAnswer(Json::JsonObject& answer, const Fixtures& fixtures,
                                  const CardStore& store, const StoredDeck& deck) {
    const auto card = store.charaCards.find(deck.charaCardId);
    // The keys count from 1, so slot 0 fills propSkillSet1.
    for (std::size_t slot = 0; slot < 3; ++slot) {
        Put(answer, "propSkillSet" + std::to_string(slot + 1),
            card != store.charaCards.end() ? PropSkillSet(fixtures, store, card->second, slot)
                                           : Null());
    }
}

}  // namespace localserver
