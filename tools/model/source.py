"""The frame that every generated file shares."""

import re
from dataclasses import dataclass, field


def indent(lines):
    return ["    " + line if line else line for line in lines]


def source_file(purpose, preamble, body):
    lines = [f"// {purpose}", "// Generated from src/model/catalogue; edit the catalogue, not this file.", *preamble]
    return "\n".join([*lines, "", "namespace Tolvane {", "", *body, "", "} // namespace Tolvane", ""])


def header_file(purpose, preamble, body):
    return source_file(purpose, ["#pragma once", "", *dict.fromkeys(preamble)], body)


def include(*paths):
    return [f"#include {path}" if path.startswith("<") else f'#include "{path}"' for path in paths]


@dataclass
class Operation:
    """A member function: the header gets its declaration, and its body stays out of line."""

    result: str
    name: str
    parameters: str
    body: str
    const: bool = True
    static: bool = False
    doc: list[str] = field(default_factory=list)

    def _signature(self, parameters):
        return f"{self.name}({parameters})" + " const" * (self.const and not self.static)

    def declaration(self):
        return [*self.doc, f"{'static ' * self.static}{self.result} {self._signature(self.parameters)};"]

    def definition(self, owner):
        without_defaults = re.sub(r" = \w+", "", self.parameters)
        return f"{self.result} {owner}::{self._signature(without_defaults)} {{ {self.body} }}"


def declarations(operations):
    return indent([line for operation in operations for line in operation.declaration()])
