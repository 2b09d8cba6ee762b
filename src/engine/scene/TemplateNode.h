// One object of a template, with everything it extends already merged in.
#pragma once

#include "engine/assets/Data.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

struct TemplateNode {
    std::string Name;
    bool IsRect = false;
    /// The attributes that place the object.
    Data Placement{.Type = Data::Kind::Map};
    /// The fields of each component; the key is its class.
    std::vector<Data> Components;
    std::vector<TemplateNode> Children;
};

/// Reads templates/NAME.xml, if there is one. Throws an Error that names the file for a damaged one.
std::optional<TemplateNode> ReadTemplateFile(const std::string& name);

} // namespace engine
