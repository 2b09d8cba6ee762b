// The one mechanism behind the user-data systems.
#pragma once

#include "app/storage/UserData.h"
#include "model/Systems.h"

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace Tolvane {

namespace detail {

/// The value of a flag or of a component with one field, as it is in the context.
template <class Component>
auto StoredValueOf(Contexts& contexts) {
    auto& context = contexts.Of<ecs::EntityOf<Component>>();
    if constexpr (std::is_empty_v<Component>) {
        return context.template Has<Component>();
    } else {
        const auto& [value] = context.template Get<Component>();
        return value;
    }
}

} // namespace detail

/// The texts that a stored text may hold besides its fallback.
using StoredTexts = std::initializer_list<std::string_view>;

/// Keeps a unique flag, or a unique component with one field, under one key of the preference store: reads
/// it when initialised, and writes it at most once a frame after it changed. UserData.h lists the types.
///
///     class HighestLevelUserDataSystem : public StoredValueSystem<HighestLevelComponent> {
///     public:
///         explicit HighestLevelUserDataSystem(Contexts& contexts)
///             : StoredValueSystem(contexts, GameKey(".HighestLevel"), 0) {}
///     };
///
/// Extend `Initialize` or `Save` to do more, and call `Save` from `TearDown` for a value that changes in
/// place. A text that holds one of a few values names them, as in
/// `StoredValueSystem(contexts, "Spin", "", StoredTexts{"coins", "free"})`, and any other reads as absent,
/// with a warning that names the key; a number's range is `UserData::ReadInRange`.
template <class Component>
class StoredValueSystem : public ReactiveSystem<ecs::EntityOf<Component>> {
    using Entity = ecs::EntityOf<Component>;
    static constexpr bool IsFlag = std::is_empty_v<Component>;

public:
    using Value = decltype(detail::StoredValueOf<Component>(std::declval<Contexts&>()));

    StoredValueSystem(Contexts& contexts, StorageKey key, Value fallback = {})
        : ReactiveSystem<Entity>(contexts, IsFlag ? ecs::MatcherOf<Component>().AddedOrRemoved()
                                                  : ecs::MatcherOf<Component>().Added()),
          _key(std::move(key)), _fallback(std::move(fallback)) {}

    StoredValueSystem(Contexts& contexts, StorageKey key, Value fallback,
                      StoredTexts allowed) requires std::same_as<Value, std::string>
        : StoredValueSystem(contexts, std::move(key), std::move(fallback)) {
        _read = [texts = std::vector<std::string>(allowed.begin(), allowed.end())](
                    const StorageKey& stored, const std::string& absent) {
            return UserData::ReadOneOf(stored, absent, texts);
        };
    }

    void Initialize() override { Put(_read(_key, _fallback)); }

protected:
    virtual void Save() { UserData::Write(_key, Current()); }

    const StorageKey& Key() const { return _key; }
    Value Current() const { return detail::StoredValueOf<Component>(this->_contexts); }

    void Put(const Value& value) {
        auto& context = this->_contexts.template Of<Entity>();
        if constexpr (IsFlag) {
            context.template Set<Component>(value);
        } else {
            context.Replace(Component{value});
        }
    }

private:
    bool Filter(Entity entity) const override { return IsFlag || entity.template Has<Component>(); }
    void Execute(const std::vector<Entity>&) final { Save(); }

    StorageKey _key;
    Value _fallback;
    std::function<Value(const StorageKey&, const Value&)> _read =
        [](const StorageKey& key, const Value& absent) { return UserData::Read(key, absent); };
};

} // namespace Tolvane
