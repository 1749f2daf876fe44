/*
 * Supplies the typed half of a change popup: it stores the models and answers the base popup's
 * questions by id. The base works with ids and plain cells, and these overrides turn them into
 * Model, Cell and Result. A subclass sets resultCallback and adds its models before setUp.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Scenes/MyProfile/ProfileChange/ProfileChangeEntries.h"
#include "Scenes/MyProfile/ProfileChange/UIProfileChangePopup.h"

namespace Zavel::Scenes::MyProfile::ProfileChange {

// A change popup over its own models (in the answer's order, ids unique), the cells that show
// them and the record its caller gets.
template <class Model, class Cell, class Result>
class UIProfileChangeModelPopup : public UIProfileChangePopup {
public:
    using ResultCallback = std::function<void(const Result&)>;

    const std::vector<Model>& Models() const { return models; }

protected:
    // The pointer leads into the vector, so a later addModel may invalidate it.
    const Model* find(std::string_view id) const {
        return FindEntry(models, id, [](const Model& model) { return model.Id(); });
    }
    // A repeated id keeps its first entry.
    void addModel(Model model) {
        if (!find(model.Id())) {
            models.push_back(std::move(model));
        }
    }

    bool owns(std::string_view id) const override { return find(id) != nullptr; }
    std::vector<std::string> sortedIds(SortType sortType, OrderType orderType) const override {
        return SortedEntryIds(models, sortType, orderType,
                              [](const Model& model) { return model.Id(); });
    }
    // The choice is kept in the model, not just in the cell, so the mark survives a rebuild of the
    // list.
    void setModelIsSet(std::string_view id, bool isSet) override {
        if (Model* model = FindEntry(models, id, [](const Model& entry) { return entry.Id(); })) {
            model->IsSet = isSet;
        }
    }
    void updateContent(UIProfileChangeListItem& cell, std::string_view id) override {
        const Model* model = find(id);
        auto* shown = dynamic_cast<Cell*>(&cell);
        // A cell of another type, or an unknown id, is left unfilled and therefore hidden.
        if (model && shown) {
            shown->UpdateContent(*model);
        }
    }
    void reportResult(bool isChange, const std::string& id) override {
        if (resultCallback) {
            // Result(id) sets IsChange even for an empty id, which tells a cleared choice from no
            // change.
            resultCallback(isChange ? Result(id) : Result());
        }
    }

    std::vector<Model> models;
    ResultCallback resultCallback;
};

}  // namespace Zavel::Scenes::MyProfile::ProfileChange
