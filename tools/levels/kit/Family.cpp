// The register of families.
#include "levels/kit/Family.h"

#include "engine/core/Error.h"

#include <map>

namespace Tolvane::Workshop {

using engine::Error;

namespace {

std::multimap<std::string, const Family*>& Families() {
    // Created on first use, because families register from constants in other files, and the order
    // in which those are initialised is not fixed.
    static std::multimap<std::string, const Family*> families;
    return families;
}

} // namespace

Family::Family(const std::string& name, int variants, Drawing drawing, Pace pace)
    : _name(name), _variants(variants), _drawing(drawing), _pace(pace) {
    // A multimap keeps both families of a duplicated name, so Named can report the clash. It
    // stores the address, so a family must stay where it was constructed.
    Families().emplace(name, this);
}

const Family& Family::Named(const std::string& name) {
    if (const auto count = Families().count(name); count != 1) {
        throw Error("{} families are named \"{}\"", count, name);
    }
    return *Families().find(name)->second;
}

Layout Family::Draw(int variant, int seed) const {
    // The range also keeps the random seeds apart: with 4 variants, seed 3 takes 12 to 15 and seed
    // 4 starts at 16.
    if (variant < 0 || variant >= _variants) {
        throw Error("{} has no variant {}", _name, variant);
    }
    // The variants of a family get different colours from one seed.
    Random random(static_cast<std::uint64_t>(seed) * _variants + variant);
    try {
        Blueprint blueprint;
        _drawing(blueprint, random, variant);
        Layout layout = blueprint.Finish(random);
        if (const auto flaws = FindFlaws(layout); !flaws.empty()) {
            // Thrown inside the try so that the handler below puts the family and variant in
            // front.
            throw Error("{}", fmt::join(flaws, "; "));
        }
        return layout;
    } catch (const Error& error) {
        throw Error("{} {}: {}", _name, variant, error.what());
    }
}

} // namespace Tolvane::Workshop
