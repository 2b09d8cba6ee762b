// What fills the reused cells of a long list.
#pragma once

#include "model/Contexts.h"

#include <vector>

namespace Tolvane {

class ICell {
public:
    virtual ~ICell() = default;
    virtual void Setup(Contexts& contexts, GameEntity entity) = 0;
};

class LoopScrollDataSource {
public:
    virtual ~LoopScrollDataSource() = default;
    /// Makes a cell that comes into view show the item `idx`.
    virtual void ProvideData(ICell& cell, int idx) const = 0;
};

/// The items are Game entities.
class LoopScrollArrayEntitySource : public LoopScrollDataSource {
public:
    explicit LoopScrollArrayEntitySource(std::vector<GameEntity> objectsToFill)
        : _objectsToFill(std::move(objectsToFill)) {}

    int Count() const { return static_cast<int>(_objectsToFill.size()); }
    GameEntity operator[](int idx) const { return _objectsToFill.at(idx); }
    void ProvideData(ICell& cell, int idx) const override {
        cell.Setup(Contexts::sharedInstance(), (*this)[idx]);
    }

private:
    std::vector<GameEntity> _objectsToFill;
};

/// For cells that need no filling.
class LoopScrollSendIndexSource : public LoopScrollDataSource {
public:
    static const LoopScrollSendIndexSource& Instance() {
        static const LoopScrollSendIndexSource instance;
        return instance;
    }

    void ProvideData(ICell&, int) const override {}
};

} // namespace Tolvane
