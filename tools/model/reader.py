"""Reads .model files into a Catalogue. The format is described in docs/content.md."""

import re
from dataclasses import dataclass, field

from catalogue import CONTEXTS, EVENT_KINDS, Catalogue, Component, Field, Index, Record, words_in

RECORD_MODIFIERS = ("remote", "manual", "private", "positive", "amount", "factor")
REMOTE_TYPES = ("bool", "int", "float", "std::string")


class CatalogueError(Exception):
    """A mistake in the catalogue; the message starts with its file and line."""


@dataclass
class Line:
    place: str
    text: str
    doc: list[str]
    body: list["Line"] = field(default_factory=list)

    @property
    def keyword(self):
        return self.text.split()[0]

    @property
    def rest(self):
        return self.text[len(self.keyword):].strip()

    def require(self, condition, message):
        if not condition:
            raise CatalogueError(f"{self.place}: error: {message}")

    def match(self, pattern, form):
        found = re.fullmatch(pattern, self.text)
        self.require(found, f"expected '{form}'")
        return found.groups()


def read_catalogue(paths):
    catalogue = Catalogue()
    declarations = [line for path in paths for line in read_declarations(path)]
    # Clean-up lists name components of any file, so they are read last.
    for line in sorted(declarations, key=lambda each: each.keyword == "cleanup"):
        line.require(line.keyword in READERS, f"unknown declaration '{line.keyword}'")
        READERS[line.keyword](catalogue, line)
    for line in (inner for outer in declarations for inner in outer.body if inner.keyword == "index"):
        for flag in re.findall(r" without (\w+)", line.text):
            line.require(flag in catalogue.components, f"unknown component '{flag}'")
    return catalogue


def read_declarations(path):
    declarations, doc = [], []
    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if raw.strip().startswith("///"):
            doc.append(raw.strip())
        elif text := raw.split("#")[0].strip():
            line, doc = Line(f"{path}:{number}", text, doc), []
            indented = raw[0].isspace()
            line.require(declarations or not indented, "an indented line belongs under a declaration")
            (declarations[-1].body if indented else declarations).append(line)
    return declarations


def preamble_line(line):
    line.require(not line.body, f"'{line.keyword}' has no body")
    if line.keyword == "include":
        return "#include " + line.match(r'include (".+"|<.+>)', 'include "FILE"')[0]
    kind, name = line.match(r"declare (class|struct|enum class) ([\w:]+)", "declare class NAME")
    namespace, _, name = (name[2:] if name.startswith("::") else f"Tolvane::{name}").rpartition("::")
    return f"namespace {namespace} {{ {kind} {name}; }}" if namespace else f"{kind} {name};"


def read_preamble(catalogue, line):
    catalogue.preamble.append(preamble_line(line))


def read_component(catalogue, line):
    namespace, name, options = line.match(r"\w+ (?:(\w+)\.)?(\w+) *: *(.+)", f"{line.keyword} NAME: OPTIONS")
    component = Component(name, namespace or "", line.doc, is_flag=line.keyword == "flag")
    for option in split_list(options):
        if option in CONTEXTS:
            component.contexts.append(option)
        elif option in ("unique", "bare"):
            setattr(component, option, True)
        else:
            line.require(component.is_flag and re.fullmatch(r"prefix \w+", option), f"unknown option '{option}'")
            component.prefix = option.split()[1]
    component.contexts = component.contexts or ["Game"]

    for inner in line.body:
        if inner.keyword == "events":
            read_events(component, inner)
        elif inner.keyword == "shortcut":
            component.shortcut = inner.match(r"shortcut (\w+)", "shortcut NAME")[0]
        elif inner.keyword != "index":
            add_field(component.fields, inner, inner.text)
    line.require(component.is_flag != bool(component.fields), "a component has fields, and a flag has none")
    catalogue.indexes += [read_index(component, inner) for inner in line.body if inner.keyword == "index"]
    add_component(catalogue, component, line)


def add_component(catalogue, component, line):
    line.require(component.name not in catalogue.components, f"'{component.name}' is declared twice")
    catalogue.components[component.name] = component


def add_field(fields, line, text, **details):
    found = re.fullmatch(r"(.+?) +(\w+)", text)
    line.require(found, "expected 'TYPE Name'")
    line.require(all(each.name != found[2] for each in fields), f"the field '{found[2]}' is declared twice")
    fields.append(Field(found[1], found[2], line.doc, **details))


def read_events(component, line):
    for option in split_list(line.rest):
        if option in EVENT_KINDS:
            component.event_kinds.append(option)
        elif option == "late":
            component.late = True
        else:
            line.require(re.fullmatch(r"priority -?\d+", option), f"unknown event '{option}'")
            component.priority = int(option.split()[1])


def read_index(component, line):
    kind, name, without, expression = line.match(r"index (primary|multi) (\w+)(?:(?: without (\w+))? *= *(.+))?",
                                                 "index primary|multi NAME [[without FLAG] = KEY]")
    words = words_in(expression or name)
    unknown = set(words) - {"int"} - {each.name for each in component.fields}
    line.require(not unknown, f"'{component.name}' has no field '{', '.join(sorted(unknown))}'")
    key_fields = [each for each in component.fields if each.name in words]
    return Index(name if expression else component.name, component, kind == "primary", key_fields,
                 expression or "", without or "")


def read_cleanup(catalogue, line):
    context = line.rest
    line.require(context in CONTEXTS, f"unknown context '{context}'")
    line.require(context not in catalogue.cleanups, f"{context} has a clean-up list already")
    steps = catalogue.cleanups[context] = []
    for inner in line.body:
        mode, name = inner.match(r"(destroy|remove) ([\w.]+)", "destroy|remove COMPONENT")
        component = catalogue.components.get(name.replace(".", ""))
        inner.require(component and context in component.contexts, f"{context} has no component '{name}'")
        inner.require(all(each is not component for _, each in steps), f"'{name}' is cleaned up twice")
        steps.append((mode.capitalize(), component))


def read_record(catalogue, line):
    stem, kind = line.match(r"record (\w+) *: *(scriptable|prefab)", "record NAME: scriptable|prefab")
    record = Record(stem, kind.capitalize(), line.doc)
    holder = Field(f"std::shared_ptr<{record.interface}>", "value")
    component = Component(f"{stem}Config", doc=line.doc, contexts=["Config"], unique=True, fields=[holder],
                          shortcut=stem)
    section = ""
    for inner in line.body:
        if inner.keyword in ("include", "declare"):
            record.preamble.append(preamble_line(inner))
        elif inner.keyword == "events":
            read_events(component, inner)
        elif inner.keyword == "section":
            section = inner.rest
        else:
            read_record_field(record, inner, section)
            section = ""
    catalogue.records.append(record)
    catalogue.preamble.append(f"namespace Tolvane {{ class {record.interface}; }}")
    add_component(catalogue, component, line)


def read_record_field(record, line, section):
    words = line.text.split()
    modifiers = tuple(word for word in words[:4] if word in RECORD_MODIFIERS)
    add_field(record.fields, line, " ".join(words[len(modifiers):]), modifiers=modifiers, section=section)
    line.require("remote" not in modifiers or record.fields[-1].type in REMOTE_TYPES,
                 f"a remote field is one of {', '.join(REMOTE_TYPES)}")
    line.require("positive" not in modifiers or ("remote" in modifiers and record.fields[-1].type in ("int", "float")),
                 "only a remote number can be positive")
    line.require(not {"amount", "factor"} & set(modifiers) or record.fields[-1].type in ("int", "float"),
                 "only a number can be an amount or a factor")


def split_list(text):
    return [item.strip() for item in text.split(",")]


READERS = {"include": read_preamble, "declare": read_preamble, "component": read_component,
           "flag": read_component, "cleanup": read_cleanup, "record": read_record}
