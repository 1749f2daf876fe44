#pragma once

#include <string>

namespace engine {

// An object template as a bundle names it: the resource path under which code registered the
// template's builder in the runtime's TemplateRegistry. Description form: "template <path>".
struct ObjectTemplateAsset {
    std::string name;
    std::string templatePath;
};

}  // namespace engine
