#include "ecs/EntityIndex.h"

namespace ecs {

void EntityIndexBase::Activate() {
    _group.Observe(*this);
    for (const Entity member : _group.Members()) {
        OnEntityAdded(member);
    }
}

void EntityIndexBase::OnEntityAdded(Entity entity) {
    if (entity.Slot() >= _filedIn.size()) {
        _filedIn.resize(entity.Slot() + 1);
    }
    Bucket& bucket = BucketFor(entity);
    bucket.push_back(entity);
    _filedIn[entity.Slot()] = &bucket;
}

void EntityIndexBase::OnEntityRemoved(Entity entity) {
    // An entity whose key was refused is in the group but was never filed.
    if (Bucket* bucket = std::exchange(_filedIn[entity.Slot()], nullptr)) {
        std::erase(*bucket, entity);
    }
}

void EntityIndexBase::OnEntityUpdated(Entity entity) {
    OnEntityRemoved(entity);
    OnEntityAdded(entity);
}

} // namespace ecs
