"""Writes the listener interfaces, the event and clean-up systems, and the features that hold them."""

from catalogue import CONTEXTS, lower_first
from source import header_file, include, indent, source_file


def listener_interface(event):
    values = [f"{event.context}Entity entity", *(f"{each.passed_as} {lower_first(each.name)}" for each in event.fields)]
    return [f"class {event.interface} {{", "public:", f"    virtual void {event.callback}({', '.join(values)}) = 0;",
            "", "protected:", f"    ~{event.interface}() = default;", "};", ""]


def event_system(event):
    component, entity, lookup = event.component, f"{event.context}Entity", f"{event.context}ComponentsLookup"
    declaration = [f".Component = {lookup}::{component.name}", f".Listeners = {lookup}::{event.name}Listener",
                   *[".Any = true"] * event.is_any, *[".Removed = true"] * event.is_removed,
                   *[".Late = true"] * component.late]
    values = [f"{entity}(entity)", *(f"_fields.{each.name}" for each in event.fields)]
    private = ["void Notify(void* listener, ecs::Entity entity) override {",
               f"    static_cast<{event.interface}*>(listener)->{event.callback}({', '.join(values)});", "}"]
    if event.fields:
        private += [f"void ReadFields(ecs::Entity entity) override {{ _fields = {entity}(entity).{component.getter}(); }}",
                    f"{component.struct} _fields;"]
    return [f"class {event.name}EventSystem final : public ecs::EventSystem {{", "public:",
            f"    explicit {event.name}EventSystem(Contexts& contexts)",
            f"        : EventSystem(contexts.{lower_first(event.context)}, {{{', '.join(declaration)}}}) {{}}",
            "", "private:", *indent(private), "};", ""]


def cleanup_system(name, mode, component, context):
    action = {"Destroy": "DestroyEntity", "Remove": "RemoveComponent"}[mode]
    return [f"class {name} final : public ecs::CleanupSystem {{", "public:", f"    explicit {name}(Contexts& contexts)",
            f"        : CleanupSystem(contexts.{lower_first(context)}, {context}ComponentsLookup::{component.name}, "
            f"Mode::{action}) {{}}", "};", ""]


def features(catalogue):
    """Each feature's name with the code of its members by name, in running order."""
    for context in CONTEXTS:
        if events := catalogue.events(context):
            yield f"{context}EventSystems", {f"{event.name}EventSystem": event_system(event) for event in events}
    for context, steps in catalogue.cleanups.items():
        names = [f"{mode}{component.name}{context}System" for mode, component in steps]
        yield f"{context}CleanupSystems", {name: cleanup_system(name, *step, context)
                                           for name, step in zip(names, steps)}


def event_files(catalogue):
    interfaces = [line for context in CONTEXTS for event in catalogue.events(context)
                  for line in listener_interface(event)]
    declared, defined = [], []
    for name, systems in features(catalogue):
        declared += [f"class {name} final : public Feature {{", "public:",
                     f"    explicit {name}(Contexts& contexts);", "};", ""]
        defined += [line for code in systems.values() for line in code]
        defined += [f"{name}::{name}(Contexts& contexts) {{",
                    *(f"    Add<{system}>(contexts);" for system in systems), "}", ""]
    return {
        "Listeners.h": header_file("The interfaces through which components announce their changes.",
                                   include("model/Entities.h"), interfaces),
        "GeneratedSystems.h": header_file("The event and clean-up systems of each context, in running order.",
                                          include("model/Systems.h"), declared),
        "GeneratedSystems.cpp": source_file(
            "The event and clean-up systems.",
            include("model/GeneratedSystems.h", "ecs/CleanupSystem.h", "ecs/EventSystem.h"), defined)}
