"""Every template, record, sprite and sound that the code or a record names is shipped, so that no popup can
be silently missing. The names are found in the source and the records, not written down here."""

import fnmatch
import json
import re
import unittest
from pathlib import Path

ROOT = Path(__file__).parents[2]
SOURCE = ROOT / "src"
ASSETS = ROOT / "assets"

# Content that the code already names but that a feature still being built will ship, each as
# (kind, name): "the feature that makes it". An entry leaves this list in the change that ships its file.
# Every feature is built, so the list is empty, and a name that code adds must ship with it.
WAITING = {
}

# Where each kind of asset lies, and how code that loads one is written.
FOLDERS = {
    "template": ("templates", ".xml"),
    "record": ("config", ".json"),
    "sprite": ("art", ".svg"),
    "sound": ("sounds", ".wav"),
}
TYPES = {"Template": "template", "Sprite": "sprite", "Texture": "sprite", "AudioClip": "sound"}
# The engine's other asset types have tests of their own; a type that is none of them is a record.
OTHER_ASSETS = {"Material", "Mesh", "Font", "TextMaterial", "VideoClip", "Shader"}
TEMPLATE_CALLS = re.compile(
    r"\b(Create(?:Async)?(?:Unsafe\w*|Modal|App|Game)?(?:CanvasView|Screen|Popup|View)|AddAsset"
    r"|(?<![.>\w])(?:Assets::|engine::)?Instantiate)\s*\("
)
TYPED_CALLS = re.compile(r"\b(?:Require|Load)<\s*(?:const\s+)?(?:engine::)?(\w+)\s*>\s*\(")
KEYWORDS = {"if", "for", "while", "switch", "catch", "return"}
LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')
FORMAT = re.compile(r'fmt::format\(\s*"([^"]*)"')
CONSTANT = re.compile(r'\b(?:constexpr|const)\b[^;=(){}]*?\b(\w+)\s*=\s*"([^"]*)"\s*;')
DEFINITION = re.compile(r"\b(\w+)\s*\(([^()]*)\)\s*(?:const\s*)?(?:override\s*)?\{")
ASSET_FIELD = re.compile(r"Asset<\s*(?:engine::)?(\w+)\s*>>?\s+(\w+)")
# A popup that a feature hands in for after a win, whose name its maker spells.
WIN_POPUP = re.compile(r"\bWinPopup\s+\w+\s*\([^()]*\)\s*\{")


def sources():
    for path in sorted(SOURCE.rglob("*")):
        if path.suffix in (".h", ".cpp", ".inc"):
            yield path, path.read_text(encoding="utf-8")


def closing(text, start, opening="(", closer=")"):
    """The index just past the bracket that closes the one at `start`."""
    depth = 0
    for index in range(start, len(text)):
        if text[index] == opening:
            depth += 1
        elif text[index] == closer:
            depth -= 1
            if depth == 0:
                return index + 1
    return len(text)


class Source:
    """What the scan knows of the code: its constants, its functions, and the games' names."""

    def __init__(self, files=None):
        self.files = list(sources()) if files is None else files
        self.constants = {}
        self.bodies = {}  # name: [(parameters, body)]
        for _, text in self.files:
            self.constants.update(CONSTANT.findall(text))
            for match in DEFINITION.finditer(text):
                body = text[match.end() - 1 : closing(text, match.end() - 1, "{", "}")]
                # Only a text can be a name.
                parameters = [
                    words[-1]
                    for part in match.group(2).split(",")
                    if re.search(r"\b(string|string_view|char)\b", part)
                    and (words := re.findall(r"\w+", part.split("=")[0]))
                ]
                self.bodies.setdefault(match.group(1), []).append((parameters, body))
        games = re.compile(r'std::string Name\(\) const override \{ return "([^"]+)"; \}')
        self.games = sorted(games.findall(self.text("roots/brevanor"))) or ["Brevanor"]

    def text(self, folder):
        return "".join(text for path, text in self.files if path.is_relative_to(SOURCE / folder))

    def names(self, arguments, depth=0):
        """The asset names that the arguments of a call can spell: literals, constants and the names that a
        function returns. A literal that starts with a space, or that is added to something, follows a game's
        name. A formatted name is a pattern."""
        found = {pattern.replace("{}", "*") for pattern in FORMAT.findall(arguments)}
        arguments = FORMAT.sub("", arguments)
        for match in LITERAL.finditer(arguments):
            literal = match.group(1)
            if literal.startswith(" "):
                found |= {game + literal for game in self.games}
            elif re.search(r"\+\s*$", arguments[: match.start()]):
                found |= {f"{game} {literal}" for game in self.games}
            else:
                found.add(literal)
        for word in re.findall(r"\b\w+\b", LITERAL.sub("", arguments)):
            if word in self.constants:
                found.add(self.constants[word])
            elif depth < 2 and re.search(r"\b" + word + r"\(\)", arguments) and word in self.bodies:
                for parameters, body in self.bodies[word]:
                    if not parameters:
                        for returned in re.findall(r"\breturn\b([^;]*);", body):
                            found |= self.names(returned, depth + 1)
        return {name for name in found if name and name != "*"}

    def loaders(self):
        """The calls that take an asset's name, with its kind: the engine's and the game's own, and the
        functions that hand one of their parameters on to one of those as it is."""
        calls = [(TEMPLATE_CALLS, lambda match: "template")]
        calls.append((TYPED_CALLS, lambda match: self.kind(match.group(1))))
        wrappers = {}
        for name, definitions in self.bodies.items():
            for parameters, body in definitions:
                for arguments, kind, _ in self.calls(body, calls, {}):
                    if kind and name not in KEYWORDS and set(parameters) & set(split(arguments)):
                        wrappers[name] = kind
        return calls, wrappers

    def calls(self, text, calls, wrappers):
        """The arguments of each call of a loader in the text, with the kind it loads and where it stands."""
        found = [(pattern, kind) for pattern, kind in calls]
        if wrappers:
            pattern = re.compile(r"\b(" + "|".join(map(re.escape, wrappers)) + r")\s*\(")
            found.append((pattern, lambda match: wrappers[match.group(1)]))
        for pattern, kind in found:
            for match in pattern.finditer(text):
                yield text[match.end() : closing(text, match.end() - 1) - 1], kind(match), match.start()

    @staticmethod
    def kind(type_name):
        if type_name in TYPES:
            return TYPES[type_name]
        if type_name in OTHER_ASSETS or type_name == "T":
            return None
        return "record"

    def named(self):
        """(kind, name) and where each is named, from the code and then from the records."""
        calls, wrappers = self.loaders()
        named = {}
        for path, text in self.files:
            for arguments, kind, start in self.calls(text, calls, wrappers):
                if not kind:
                    continue
                for name in self.names(arguments):
                    line = text.count("\n", 0, start) + 1
                    named.setdefault((kind, name), f"{path.relative_to(ROOT)}:{line}")
            for match in WIN_POPUP.finditer(text):
                body = text[match.end() - 1 : closing(text, match.end() - 1, "{", "}")]
                # Only its texts, as its conditions call functions whose texts name no popup.
                for name in self.names(" ".join(f'"{literal}"' for literal in LITERAL.findall(body))):
                    line = text.count("\n", 0, match.start()) + 1
                    named.setdefault(("template", name), f"{path.relative_to(ROOT)}:{line}")
        fields = {}
        for path in [*SOURCE.rglob("*.h"), *SOURCE.rglob("*.model")]:
            for type_name, field in ASSET_FIELD.findall(path.read_text(encoding="utf-8")):
                if type_name in TYPES:
                    fields.setdefault(field, set()).add(TYPES[type_name])
        for path in sorted((ASSETS / "config").glob("*.json")):
            for field, value in walk(json.loads(path.read_text(encoding="utf-8"))):
                for kind in fields.get(field, ()):
                    if isinstance(value, str) and value:
                        named.setdefault((kind, value), f"{path.relative_to(ROOT)}: {field}")
        return named


def split(arguments):
    """The arguments of a call, split at its own commas."""
    parts, depth, start = [], 0, 0
    for index, character in enumerate(arguments):
        depth += character in "([{" and 1 or character in ")]}" and -1 or 0
        if character == "," and depth == 0:
            parts.append(arguments[start:index].strip())
            start = index + 1
    return [*parts, arguments[start:].strip()]


def walk(data):
    if isinstance(data, dict):
        for key, value in data.items():
            yield key, value
            yield from walk(value)
    elif isinstance(data, list):
        for item in data:
            yield from walk(item)


def shipped(kind, name):
    folder, extension = FOLDERS[kind]
    files = (ASSETS / folder).rglob("*" + extension)
    names = [path.relative_to(ASSETS / folder).with_suffix("").as_posix() for path in files]
    return any(fnmatch.fnmatchcase(file, name) for file in names)


class NamedAssetsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.named = Source().named()

    def test_the_scan_finds_what_the_game_opens(self):
        for expected in [
            ("template", "Brevanor LevelCompletePopup"),  # a game's name and a literal
            ("template", "Brevanor MainMenu"),  # a literal added to a game's name
            ("template", "Brevanor LevelCompleteSkinPopup"),  # handed in for after a win
            ("template", "GdprAdvertisingPartnersPopup"),  # through a function of the view
            ("template", "LevelUnreadablePopup"),  # a constant
            ("template", "ConsentAlertPrePopup*"),  # a formatted name
            ("record", "Themes Config"),
            ("sprite", "FlyingParticle*"),
            ("sound", "LevelComplete"),  # from a record
        ]:
            self.assertIn(expected, self.named)

    def test_a_name_passed_through_a_function_or_a_constant_is_found_and_a_missing_one_told(self):
        code = """
            constexpr const char* Spare = "SparePopup";
            void Open(const std::string& popup, int layer) { CreateGamePopup(game, popup); }
            void Show() { Open("NoSuchPopup", 2); Open(Spare, 0); }
            void Coin() { Assets::Require<engine::Sprite>(true, "icons/coin"); }
            std::string Chosen() { return "ChosenPopup"; }
            void Pick() { CreateGamePopup(game, Chosen()); }
            WinPopup Won() { return {.PopupName = [] { return std::string("WonPopup"); }}; }
        """
        named = Source([(SOURCE / "ui/Fixture.cpp", code)]).named()
        self.assertEqual(named[("template", "NoSuchPopup")], "src/ui/Fixture.cpp:4")
        self.assertIn(("template", "ChosenPopup"), named)
        self.assertEqual(named[("template", "WonPopup")], "src/ui/Fixture.cpp:8")
        self.assertIn(("template", "SparePopup"), named)
        self.assertNotIn(("template", "2"), named)
        self.assertIn(("sprite", "icons/coin"), named)
        self.assertFalse(shipped("template", "NoSuchPopup"))
        self.assertTrue(shipped("sprite", "icons/coin"))

    def test_every_named_asset_is_shipped_or_waits_for_its_feature(self):
        missing = [
            f"{place}: no {kind} '{name}'"
            for (kind, name), place in sorted(self.named.items())
            if not shipped(kind, name) and (kind, name) not in WAITING
        ]
        self.assertEqual(missing, [])

    def test_the_waiting_list_holds_only_what_is_named_and_still_missing(self):
        for (kind, name), feature in sorted(WAITING.items()):
            self.assertIn((kind, name), self.named, f"nothing names the {kind} '{name}' (for {feature}) now")
            self.assertFalse(shipped(kind, name), f"the {kind} '{name}' is shipped: take it off the list")


if __name__ == "__main__":
    unittest.main()
