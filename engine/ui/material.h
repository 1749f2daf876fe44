#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace engine {

// Drawing settings shared by every graphic that holds the same material: named float and
// colour parameters. Changing a shared material recolours all its users; a graphic that needs
// its own values takes a copy (Material copies are independent).
class Material {
public:
    explicit Material(std::string name = {}) : name(std::move(name)) {}

    const std::string& Name() const { return name; }

    bool HasFloat(std::string_view key) const { return floats.contains(key); }
    // 0 when the material has no such parameter.
    float GetFloat(std::string_view key) const;
    void SetFloat(std::string_view key, float value);

    bool HasColor(std::string_view key) const { return colors.contains(key); }
    // Clear when the material has no such parameter.
    Color GetColor(std::string_view key) const;
    void SetColor(std::string_view key, Color value);

    // The colour the built-in add-colour shader adds to every texel.
    static constexpr std::string_view kAddColor = "_AddColor";

private:
    std::string name;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Color, std::less<>> colors;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
