#include "ecs/System.h"

namespace ecs {

void Systems::Add(std::shared_ptr<ISystem> system) {
    if (!system) {
        throw engine::Error("Cannot add a null system");
    }
    _members.push_back(std::move(system));
}

void Systems::Adopt(ISystem* system) {
    Add(std::shared_ptr<ISystem>(system));
}

void Systems::Remove(const std::shared_ptr<ISystem>& system) {
    std::erase(_members, system);
}

void Systems::Initialize() {
    Run(&ISystem::Initialize);
}

void Systems::Execute() {
    Run(&ISystem::Step);
}

void Systems::Cleanup() {
    Run(&ISystem::Cleanup);
}

void Systems::TearDown() {
    Run(&ISystem::TearDown);
}

void Systems::ActivateReactiveSystems() {
    Run(&ISystem::ActivateReactiveSystems);
}

void Systems::DeactivateReactiveSystems() {
    Run(&ISystem::DeactivateReactiveSystems);
}

void Systems::Run(void (ISystem::*step)()) {
    // A member may add or remove members, itself included, so walk by position and hold the one that runs.
    for (std::size_t position = 0; position < _members.size(); ++position) {
        const std::shared_ptr<ISystem> member = _members[position];
        ((*member).*step)();
    }
}

} // namespace ecs
