"""What the component catalogue declares, and the names that follow from it."""

from __future__ import annotations

import re
from dataclasses import dataclass, field

CONTEXTS = ("App", "Audio", "Config", "Game", "GameState", "Input")
EVENT_KINDS = ("Self", "SelfRemoved", "Any", "AnyRemoved")  # in running order
PLAIN_TYPES = ("bool", "int", "float", "double", "std::int64_t")


def lower_first(name):
    return name[0].lower() + name[1:]


def least_of(field):
    """The least value that makes sense for a field: 0 for an amount (a cost, price or reward), 1 for a factor."""
    return 0 if "amount" in field.modifiers else 1 if "factor" in field.modifiers else None


def upper_first(name):
    return name[0].upper() + name[1:]


@dataclass
class Field:
    type: str
    name: str
    doc: list[str] = field(default_factory=list)
    modifiers: tuple[str, ...] = ()  # of a record's field: remote, manual, private, positive, amount, factor
    section: str = ""

    @property
    def passed_as(self):
        if self.type in PLAIN_TYPES:
            return self.type
        return f"const {self.type}&" if self.type.startswith("std::") else f"ecs::In<{self.type}>"

    @property
    def argument(self):
        return "new" + upper_first(self.name)


@dataclass
class Component:
    name_in_namespace: str
    namespace: str = ""
    doc: list[str] = field(default_factory=list)
    contexts: list[str] = field(default_factory=list)
    is_flag: bool = False
    unique: bool = False
    bare: bool = False
    prefix: str = "is"
    fields: list[Field] = field(default_factory=list)
    event_kinds: list[str] = field(default_factory=list)
    priority: int = 0
    late: bool = False
    listens_to: Event | None = None
    shortcut: str = ""  # the context's getter of the record that the component holds

    @property
    def name(self):
        return self.namespace + self.name_in_namespace

    @property
    def getter(self):
        return lower_first(self.name)

    @property
    def flag(self):
        return self.prefix + self.name

    @property
    def struct(self):
        return (f"{self.namespace}::" if self.namespace else "") + self.name_in_namespace + "Component"

    @property
    def class_name(self):
        """The name by which components are numbered and called in messages."""
        return self.struct.replace("::", ".").removesuffix("Component" if self.bare else "")


@dataclass
class Event:
    component: Component
    context: str
    kind: str

    @property
    def is_any(self):
        return self.kind.startswith("Any")

    @property
    def is_removed(self):
        return self.kind.endswith("Removed")

    @property
    def _stem(self):
        source = self.component
        return source.namespace + "Any" * self.is_any + source.name_in_namespace + "Removed" * self.is_removed

    @property
    def name(self):
        return self.context * (len(self.component.contexts) > 1) + self._stem

    @property
    def callback(self):
        return "On" + self._stem

    @property
    def interface(self):
        return f"I{self.name}Listener"

    @property
    def fields(self):
        return [] if self.is_removed else self.component.fields


@dataclass
class Index:
    name: str
    component: Component
    primary: bool
    key_fields: list[Field]
    expression: str = ""  # empty when the key is one field as it stands
    without: str = ""

    @property
    def query(self):
        return ("GetEntityWith" if self.primary else "GetEntitiesWith") + self.component.name

    @property
    def key_type(self):
        return "int" if self.expression else self.key_fields[0].type


@dataclass
class Record:
    stem: str
    kind: str  # Scriptable or Prefab
    doc: list[str]
    fields: list[Field] = field(default_factory=list)
    preamble: list[str] = field(default_factory=list)

    @property
    def interface(self):
        return f"I{self.stem}Config"

    @property
    def class_name(self):
        return f"{self.kind}{self.stem}Config"

    @property
    def remote_fields(self):
        return [each for each in self.fields if "remote" in each.modifiers]

    @property
    def bounded_fields(self):
        return [each for each in self.fields if least_of(each) is not None]


@dataclass
class Catalogue:
    preamble: list[str] = field(default_factory=list)  # includes and forward declarations
    components: dict[str, Component] = field(default_factory=dict)
    indexes: list[Index] = field(default_factory=list)
    records: list[Record] = field(default_factory=list)
    cleanups: dict[str, list[tuple[str, Component]]] = field(default_factory=dict)

    def events(self, context):
        """The events of a context, in running order."""
        sources = [each for each in self.components.values() if context in each.contexts]
        sources.sort(key=lambda each: (each.priority, each.name.lower()))
        return [Event(each, context, kind) for each in sources for kind in EVENT_KINDS if kind in each.event_kinds]

    def numbered(self, context):
        """The components of a context, those of its listeners included, in index order."""
        declared = [each for each in self.components.values() if context in each.contexts]
        listeners = [Component(f"{event.name}Listener", contexts=[context], listens_to=event)
                     for event in self.events(context)]
        return sorted(declared + listeners, key=lambda each: each.class_name.lower())

    def indexes_of(self, context):
        found = [index for index in self.indexes if context in index.component.contexts]
        return sorted(found, key=lambda index: index.name.lower())


def words_in(expression):
    return re.findall(r"[A-Za-z_]\w*", expression)
