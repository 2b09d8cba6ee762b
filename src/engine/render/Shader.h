// A program of our own for drawing pictures on a canvas.
#pragma once

#include <memory>
#include <string>

namespace engine {

/// `assets/shaders/NAME.vert` and `NAME.frag`, which draw what the built-in flat program draws (see
/// flat.vert) and read the values of the material that uses them as uniforms of the same names. A keyword
/// that the material switches on is defined for the program, which is compiled once for each set of keywords.
class Shader {
public:
    static std::shared_ptr<Shader> LoadAsset(const std::string& name);
    /// Throws an error that names it if there is none.
    static std::shared_ptr<const Shader> Find(const std::string& name);

    explicit Shader(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }

private:
    std::string _name;
};

} // namespace engine
