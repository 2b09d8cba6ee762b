"""The generator's handling of mistakes and of unchanged files."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

GENERATOR = Path(__file__).parents[2] / "tools/model/generate.py"
SOUND = "component Score: Game, unique\n    int Value\nrecord App: scriptable\n    int Rate\n"


class GeneratorTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def generate(self, text):
        (self.folder / "game.model").write_text(text)
        command = [sys.executable, "-B", GENERATOR, self.folder, self.folder / "out"]
        return subprocess.run(command, capture_output=True, text=True)

    def test_a_mistake_fails_with_its_file_and_line(self):
        for mistake, line, message in [
            ("flag Score: Game", 5, "'Score' is declared twice"),
            ("flag Won: Gaem", 5, "unknown option 'Gaem'"),
            ("component Empty: Game", 5, "a component has fields"),
            ("flag Won: Game\n    events Every", 6, "unknown event 'Every'"),
            ("component Pin: Game\n    int Id\n    index primary Name", 7, "'Pin' has no field 'Name'"),
            ("component Pin: Game\n    int Id\n    index multi P without Gone = Id", 7, "unknown component 'Gone'"),
            ("cleanup App\n    destroy Score", 6, "App has no component 'Score'"),
            ("record Ad: prefab\n    remote Vec2 Size", 6, "a remote field is one of"),
        ]:
            with self.subTest(mistake):
                result = self.generate(SOUND + mistake)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(f"game.model:{line}: error: {message}", result.stderr)

    def test_editing_a_record_rewrites_only_its_header(self):
        def stamps():
            return {path.name: path.stat().st_mtime_ns for path in (self.folder / "out").rglob("*.*")}

        self.generate(SOUND)
        before = stamps()
        self.generate(SOUND + "    bool Vibrates\n")
        self.assertEqual({name for name, stamp in stamps().items() if stamp != before[name]},
                         {"AppConfig.h"})


if __name__ == "__main__":
    unittest.main()
