// What the view system knows of a view.
#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace Tolvane {

class Contexts;
class GameEntity;

/// A scene object that presents one Game entity.
class IView {
public:
    virtual ~IView() = default;

    /// The object's name, which is that of its template and the key of its pool.
    virtual const std::string& name() const = 0;
    virtual void SetName(std::string name) = 0;
    virtual engine::GameObject& gameObject() const = 0;
    virtual void Link(Contexts& contexts, GameEntity entity) = 0;
};

} // namespace Tolvane
