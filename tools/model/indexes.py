"""Writes the entity indexes: their registration, their queries, and a class for each composite key."""

from catalogue import CONTEXTS, lower_first, words_in
from source import Operation, include, source_file


def base_class(index, context):
    return f"ecs::{'Primary' * index.primary}EntityIndex<{context}Entity, {index.key_type}>"


def key_parameters(index):
    return ", ".join(f"{each.passed_as} {lower_first(each.name)}" for each in index.key_fields)


def key_of(index, values):
    return f"{index.name}::GetKey({', '.join(values)})" if index.expression else values[0]


def index_queries(catalogue, context):
    for index in catalogue.indexes_of(context):
        result, fetch = (f"{context}Entity", "GetEntity") if index.primary else \
            (f"std::vector<{context}Entity>", "GetEntities")
        found = f"static_cast<const {base_class(index, context)}&>(GetEntityIndex(EntityIndexNames::{index.name}))"
        key = key_of(index, [lower_first(each.name) for each in index.key_fields])
        yield Operation(result, index.query, key_parameters(index), f"return {found}.{fetch}({key});")


def constructor_arguments(index, context, owner):
    matcher = f"{context}Matcher::{index.component.name}()"
    if index.without:
        matcher += f".NoneOf({context}Matcher::{index.without}())"
    key = key_of(index, [f"entity.{index.component.getter}().{each.name}" for each in index.key_fields])
    return (f"EntityIndexNames::{index.name}, {owner}.GetGroup({matcher}), "
            f"[]({context}Entity entity) -> ecs::In<{index.key_type}> {{ return {key}; }}")


def composite_class(index, context):
    expression = index.expression
    for word in set(words_in(expression)):
        expression = expression.replace(word, lower_first(word))
    base = base_class(index, context)
    return [f"class {index.name} final : public {base} {{", "public:",
            f"    explicit {index.name}({context}Context& context)",
            f"        : {base}({constructor_arguments(index, context, 'context')}) {{}}",
            f"    static int GetKey({key_parameters(index)}) {{ return {expression}; }}", "};", ""]


def registration(index, context):
    if index.expression:
        return f"    AddEntityIndex(std::make_unique<{index.name}>(*this));"
    arguments = constructor_arguments(index, context, "(*this)")
    return f"    AddEntityIndex(std::make_unique<{base_class(index, context)}>({arguments}));"


def index_files(catalogue):
    body = []
    for context in CONTEXTS:
        indexes = catalogue.indexes_of(context)
        body += [line for index in indexes if index.expression for line in composite_class(index, context)]
        body += [f"void {context}Context::InitializeEntityIndices() {{",
                 *(registration(index, context) for index in indexes), "}", ""]
        body += [query.definition(f"{context}Context") for query in index_queries(catalogue, context)] + [""]
    preamble = include("ecs/EntityIndex.h", "model/ContextClasses.h", "model/Matchers.h")
    return {"Indexes.cpp": source_file("The entity indexes.", preamble, body)}
