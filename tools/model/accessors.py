"""Writes the component structs and the entity, context, matcher and lookup classes."""

from catalogue import CONTEXTS, lower_first
from indexes import index_queries
from source import Operation, declarations, header_file, include, indent, source_file

COMPONENTS_PER_FILE = 110  # several files compile side by side


def parameters(component):
    return ", ".join(f"{each.passed_as} {each.argument}" for each in component.fields)


def arguments(component):
    return ", ".join(each.argument for each in component.fields)


def entity_operations(component, context):
    name, struct, index = component.name, component.struct, f"{context}ComponentsLookup::{component.name}"
    if component.is_flag:
        return [Operation("bool", component.flag, "", f"return HasComponent({index});", doc=component.doc),
                Operation("void", component.flag, "bool value", f"SetFlag({index}, value);")]

    draft = f"auto& draft = *static_cast<{struct}*>(Draft({index}));"
    if component.listens_to:
        values, fill = f"const {struct}& newValue", f"{draft} draft = newValue;"
    else:
        values = parameters(component)
        fill = " ".join([draft, *(f"draft.{each.name} = {each.argument};" for each in component.fields)])
    operations = [
        Operation(f"{struct}&", component.getter, "", f"return *static_cast<{struct}*>(GetComponent({index}));",
                  doc=component.doc),
        Operation("bool", f"has{name}", "", f"return HasComponent({index});"),
        Operation("void", f"Add{name}", values, f"{fill} AddDraft({index});"),
        Operation("void", f"Replace{name}", values, f"{fill} ReplaceWithDraft({index});"),
        Operation("void", f"Remove{name}", "", f"RemoveComponent({index});")]
    if component.listens_to:
        listener = f"const engine::Ref<{component.listens_to.interface}>& listener"
        operations += [
            Operation("void", f"Add{name}", listener, f"AddListener({index}, ecs::Listener(listener));"),
            Operation("void", f"Remove{name}", f"{listener}, bool removeComponentWhenEmpty = true",
                      f"RemoveListener({index}, ecs::Listener(listener), removeComponentWhenEmpty);")]
    return operations


def context_operations(component, context):
    if not component.unique:
        return []
    name, entity, index = component.name, f"{context}Entity", f"{context}ComponentsLookup::{component.name}"
    holder = Operation(entity, f"{component.getter}Entity", "", f"return {entity}(Holder({index}));",
                       doc=component.doc)
    exists = f"return bool(Holder({index}));"
    if component.is_flag:
        return [holder, Operation("bool", component.flag, "", exists),
                Operation("void", component.flag, "bool value", f"SetUniqueFlag({index}, value);", const=False)]

    values, passed = parameters(component), arguments(component)
    operations = [
        holder,
        Operation(f"{component.struct}&", component.getter, "",
                  f"return {entity}(RequireHolder({index})).{component.getter}();"),
        Operation("bool", f"has{name}", "", exists),
        Operation(entity, f"Set{name}", values,
                  f"const {entity} holder(CreateHolder({index})); holder.Add{name}({passed}); return holder;",
                  const=False),
        Operation("void", f"Replace{name}", values, f"{entity}(HolderOrNew({index})).Replace{name}({passed});",
                  const=False),
        Operation("void", f"Remove{name}", "", f"RequireHolder({index}).Destroy();", const=False)]
    if component.shortcut:
        operations.append(Operation(f"I{name}&", lower_first(component.shortcut), "",
                                    f'return ecs::Required({component.getter}().value, "{name}");'))
    return operations


def matcher_operations(component, context):
    return [Operation(f"const ecs::Matcher<{context}Entity>&", component.name, "",
                      f"return Of({context}ComponentsLookup::{component.name});", static=True)]


OPERATIONS = {"Entity": entity_operations, "Context": context_operations, "Matcher": matcher_operations}


def members(catalogue, context, kind):
    return declarations(operation for component in catalogue.numbered(context)
                        for operation in OPERATIONS[kind](component, context))


def in_namespace(component, lines):
    return [f"namespace {component.namespace} {{", *lines, "}"] if component.namespace else lines


def lookups_header(catalogue):
    body = []
    for context in CONTEXTS:
        names = [component.name for component in catalogue.numbered(context)]
        body += [f"struct {context}ComponentsLookup {{", "    enum : int {",
                 *indent(indent(f"{name}," for name in [*names, "TotalComponents"])), "    };",
                 "    static std::span<const std::string_view> componentNames();",
                 "    static std::span<const ecs::ComponentType> componentTypes();", "};", ""]
    return header_file("The number of every component in its context.",
                       include("ecs/Component.h", "<span>", "<string_view>"), body)


def component_type(component):
    if component.is_flag:
        return f'ecs::ComponentType{{"{component.class_name}"}},'
    shares = any("shared_ptr" in each.type for each in component.fields)
    return f'ecs::ComponentType::Of<{component.struct}{", true" * shares}>("{component.class_name}"),'


def lookup_definitions(catalogue, context):
    components, lookup = catalogue.numbered(context), f"{context}ComponentsLookup"
    return [f"std::span<const std::string_view> {lookup}::componentNames() {{",
            "    static constexpr std::string_view Names[] = {",
            *indent(indent(f'"{each.name}",' for each in components)), "    };", "    return Names;", "}",
            f"std::span<const ecs::ComponentType> {lookup}::componentTypes() {{",
            "    static constexpr ecs::ComponentType Types[] = {",
            *indent(indent(map(component_type, components))), "    };", "    return Types;", "}",
            f"{context}Context::{context}Context()",
            f'    : TypedContext({{"{context}", {lookup}::componentNames(), {lookup}::componentTypes()}}) {{}}', ""]


def entities_header(catalogue):
    body = [f"class {context}Entity;" for context in CONTEXTS]
    for component in catalogue.components.values():
        body += [" ".join(in_namespace(component, [f"struct {component.struct.split('::')[-1]};"]))]
    for event in (event for context in CONTEXTS for event in catalogue.events(context)):
        body += [f"class {event.interface};",
                 f"using {event.name}ListenerComponent = ecs::ListenerComponent<{event.interface}>;"]
    for context in CONTEXTS:
        body += ["", f"/// A handle to an entity of the {context} context.",
                 f"class {context}Entity : public ecs::TypedEntity<{context}Entity> {{", "public:",
                 "    using TypedEntity::TypedEntity;",
                 f"    static constexpr int TotalComponents = {context}ComponentsLookup::TotalComponents;", "",
                 *members(catalogue, context, "Entity"), "};"]
    for component in catalogue.components.values():
        if len(component.contexts) > 1:
            test = component.flag if component.is_flag else f"has{component.name}"
            body += ["", f"/// An entity of any context that has {component.name}.", "template <class Entity>",
                     f"concept I{component.name}Entity = requires(Entity entity) {{ entity.{test}(); }};"]
    preamble = include("ecs/Entity.h", "model/Lookups.h", "<cstdint>", "<memory>", "<string>", "<vector>")
    preamble += sorted(catalogue.preamble, key=lambda line: not line.startswith("#"))
    return header_file("The entity handles with the accessors of their components.", preamble, body)


def components_header(catalogue):
    body = []
    for component in catalogue.components.values():
        fields = [line for each in component.fields for line in [*each.doc, f"{each.type} {each.name}{{}};"]]
        if len(component.contexts) == 1:
            context = component.contexts[0]
            fields.append(f"static constexpr ecs::ComponentId<{context}Entity> "
                          f"componentId{{{context}ComponentsLookup::{component.name}}};")
        struct = [*component.doc, f"struct {component.name_in_namespace}Component {{", *indent(fields), "};"]
        body += [*in_namespace(component, struct), ""]
    return header_file("The components.", include("model/Entities.h"), body)


def matchers_header(catalogue):
    body = []
    for context in CONTEXTS:
        body += [f"struct {context}Matcher : ecs::Matchers<{context}Entity> {{",
                 *members(catalogue, context, "Matcher"), "};", ""]
    return header_file("One matcher for every component.", include("ecs/Matcher.h", "model/Entities.h"), body)


def contexts_header(catalogue):
    body = ["/// The names under which the contexts hold their entity indexes.", "struct EntityIndexNames {",
            *indent(f'static constexpr std::string_view {name} = "{name}";'
                    for name in sorted({index.name for index in catalogue.indexes})), "};", ""]
    for context in CONTEXTS:
        body += [f"class {context}Context : public ecs::TypedContext<{context}Entity> {{", "public:",
                 f"    {context}Context();", "    void InitializeEntityIndices();", "",
                 *declarations(index_queries(catalogue, context)), "",
                 *members(catalogue, context, "Context"), "};", ""]
    return header_file("The contexts with the accessors of their unique components and their index queries.",
                       include("ecs/Context.h", "model/Components.h"), body)


def accessor_files(catalogue):
    files = {"Lookups.h": lookups_header(catalogue), "Entities.h": entities_header(catalogue),
             "Components.h": components_header(catalogue), "Matchers.h": matchers_header(catalogue),
             "ContextClasses.h": contexts_header(catalogue)}
    preamble = include("model/ContextClasses.h", "model/Listeners.h", "model/Matchers.h")
    tables = [line for context in CONTEXTS for line in lookup_definitions(catalogue, context)]
    files["Lookups.cpp"] = source_file("The components' names and types.", preamble, tables)

    members_of = [(context, component) for context in CONTEXTS for component in catalogue.numbered(context)]
    for number, first in enumerate(range(0, len(members_of), COMPONENTS_PER_FILE), 1):
        body = [operation.definition(context + kind)
                for context, component in members_of[first:first + COMPONENTS_PER_FILE]
                for kind, operations in OPERATIONS.items() for operation in operations(component, context)]
        files[f"Accessors{number}.cpp"] = source_file("The bodies of accessors.", preamble, body)
    return files
