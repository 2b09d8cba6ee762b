#!/usr/bin/env python3
"""The models of the idle world, and a picture of each for the build panel. Run this after changing a recipe
or the islands of "Idle Config", and commit what it writes under assets/.

A model is a template of solids (meshes/*.json), each solid a list of unit shapes. A building's walls are one
mesh, which takes the colour of its area; its roof, door and windows are another. Every level of a building
is a model of its own: the plot, a cottage, a house, a house with a tower, a hall. Decorations and island
upgrades add a piece with each level, so a level's model holds one direct child per piece and each grows in.
"""

import json
import math
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2] / "assets"
CONFIG = json.loads((ROOT / "config" / "Idle Config.json").read_text())
AREAS_PER_ISLAND = 4
ISLAND_SPACING = 46
# Far from the puzzle, whose objects stay where they are while the world is open.
WORLD_DEPTH = 600
# Where each area of an island lies, and where its structures lie inside it.
AREA_PLACES = [(-7.5, -5), (7.5, -5), (-7.5, 5.5), (7.5, 5.5)]
# Each island lays its areas out in its own way, into its lobes. The first area keeps its distance from the
# island's left side, where the world's opening view must show its marker whole; the harbour keeps to the
# shore in front, where its boats lie in the water.
ISLAND_AREA_PLACES = [AREA_PLACES, [(-7.5, -5.5), (8, -5.5), (-9.5, 7), (9.5, 6)],
                      [(-7.5, -3), (6.5, -6.5), (-3.5, 7.5), (9, 4.5)]]
BUILDING_PLACES = [(-2.2, 0.6), (2.6, 1.4), (0.2, 3.2)]
DECORATION_PLACES = [(0.4, -2.8), (-3.8, -2.2)]
UPGRADE_PLACES = [(-4.6, 2.6), (4.6, -1.8)]
# The beach, and the water round it: a rim of foam, then shallows that deepen into the open sea step by step.
# Each band lies a little above the one outside it.
BEACH_SIZE = (36, 27)
# The grass on the beach, a little towards the back.
MEADOW_SIZE = (32, 23)
MEADOW_SHIFT = 0.2
# The meadow and the beach have as many sides as the shore's bands, so that the grass's edge is as round.
GROUND_SEGMENTS = 64
# A lobe's shore is the main shore's bands from this one in; it lies a hair below the main ground's, so that
# where the two have the same band the main one shows.
LOBE_SHORE_FIRST_BAND = 3
LOBE_SHORE_DROP = 0.004
# Each island has a shape of its own: its main ground, and rounded lobes that stand out of it at the back and
# the sides, each a smaller copy of the same beach, meadow and shore (so they are drawn with them). A lobe is
# (x, z, share of the main ground's size across, along).
ISLAND_LOBES = [[], [(-10, 8.5, 0.55, 0.62), (11.5, 6.5, 0.42, 0.55)], [(0, 9.5, 0.62, 0.5), (-12, -1, 0.38, 0.6),
                                                                        (12.5, 3, 0.36, 0.52)]]
# The water reaches well beyond what the camera can see; it is cut finer where the camera can look.
SEA_X, SEA_Z = (-290, 410), (440, 840)
SEA_FINE_X, SEA_FINE_Z = (-60, 160), (555, 640)
SEA_TILE = 5
# Widened across and along the row; across by less than the gap between two islands, so that no bands meet.
SHORE_BANDS = [((9, 26), "#3BA8DC"), ((8, 18), "#4BB5E2"), ((6.5, 11), "#5DC3E8"), ((4.5, 6), "#72D1EC"),
               ((2.6, 3), "#8ADDEF"), ((1.4, 1.4), "#F2FBFF")]
# Trees along the shore, which belong to no area.
SCENERY_TREES = [[(-14.5, 1.5, 1.3), (-12.5, 7.5, 1.1), (0, 10, 1.2), (13.5, 7.5, 1.0), (15, 0.5, 1.3),
                  (0.5, -0.2, 0.9)],
                 [(-15, -1.5, 1.2), (-14, 11, 1.1), (0.5, 11, 1.0), (13.5, 10.5, 1.2), (15.5, -1, 1.3),
                  (0.5, 0.5, 0.9)],
                 [(-16.5, 1, 1.2), (-13, -4.5, 1.0), (3.5, 13.5, 1.2), (15, 9.5, 1.1), (16, -2.5, 1.2),
                  (1.5, 1, 0.9)]]

ROOF = "#E8606A"
ROOFS = ["#E8606A", "#5B8DEF", "#F2A541", "#8E6FD8"]
# A building grows through these looks and keeps the last one at every level above it, as its row's picture does.
BUILDING_LOOKS = len(ROOFS)
WINDOW = "#BFE8FF"
DOOR = "#8A5A3C"
TRIM = "#FFF4DC"
WOOD = "#B07850"
LEAVES = "#4FBF6A"
STONE = "#C8C2D8"


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    if not path.exists() or path.read_text() != text:
        path.write_text(text)


def vec(*values):
    return " ".join(f"{v:g}" for v in values)


def part(shape, position, scale, tint="#FFFFFF", rotation=(0, 0, 0), **extra):
    result = {"Shape": shape, "Position": vec(*position), "Scale": vec(*scale), "Tint": tint}
    if any(rotation):
        result["Rotation"] = vec(*rotation)
    result.update(extra)
    return result


def mesh(parts):
    lines = ",\n".join("    " + json.dumps(p) for p in parts)
    return '{\n  "Parts": [\n' + lines + "\n  ]\n}\n"


# --- Buildings: level 0 is the plot, levels 1 to 4 grow ---


def building_parts(visual):
    """The walls, and the rest, of one visual."""
    walls, details = [], []
    if visual == 0:
        details.append(part("Cylinder", (0, 0.05, 0), (2.6, 0.1, 2.6), "#D9B98A"))
        for x, z in [(-1, -1), (1, -1), (-1, 1), (1, 1)]:
            details.append(part("Cube", (x, 0.35, z), (0.14, 0.7, 0.14), WOOD))
        return walls, details
    floors = [1, 2, 2, 3][visual - 1]
    width = [2.0, 2.2, 2.4, 3.0][visual - 1]
    height = 1.1 * floors
    walls.append(part("Cube", (0, height / 2, 0), (width, height, width * 0.85)))
    details.append(part("Cube", (0, 0.08, 0), (width + 0.3, 0.16, width * 0.85 + 0.3), STONE))
    roof = ROOFS[visual - 1]
    details.append(part("Cone", (0, height + 0.7, 0), (width * 1.35, 1.4, width * 1.2), roof, Segments=4,
                        Rotation="0 45 0"))
    details.append(part("Cube", (0, 0.45, -width * 0.425 - 0.01), (0.5, 0.8, 0.05), DOOR))
    for floor in range(floors):
        y = 0.65 + floor * 1.1 + (0.2 if floor == 0 else 0)
        for x in ([-0.6, 0.6] if floor else [-0.65 if width < 2.3 else -0.75, 0.7]):
            if floor == 0 and abs(x) < 0.4:
                continue
            details.append(part("Cube", (x * width / 2, y, -width * 0.425 - 0.01), (0.34, 0.34, 0.04), WINDOW))
    if visual >= 2:
        details.append(part("Cube", (width * 0.28, height + 0.9, width * 0.15), (0.3, 0.9, 0.3), "#9A8AA8"))
    if visual >= 3:
        tower = width / 2 + 0.45
        walls.append(part("Cylinder", (tower, (height + 1.1) / 2, 0), (0.9, height + 1.1, 0.9)))
        details.append(part("Cone", (tower, height + 1.7, 0), (1.2, 1.2, 1.2), roof))
        details.append(part("Cube", (tower, height + 0.4, -0.46), (0.24, 0.3, 0.04), WINDOW))
    if visual >= 4:
        details.append(part("Cylinder", (-width / 2 - 0.2, 0.5, -0.6), (0.5, 1.0, 0.5), STONE))
        details.append(part("Sphere", (-width / 2 - 0.2, 1.15, -0.6), (0.5, 0.5, 0.5), "#FFD040"))
        details.append(part("Cube", (0, height + 0.06, 0), (width + 0.12, 0.12, width * 0.85 + 0.12), TRIM))
    return walls, details


def building_template(visual):
    look = min(visual, BUILDING_LOOKS)
    walls, details = building_parts(look)
    name = f"Buildings/Building_{look}"
    if look == visual:
        write(ROOT / "meshes" / f"{name}.json", mesh(details))
        if walls:
            write(ROOT / "meshes" / f"{name}-Walls.json", mesh(walls))
    lines = ["<!-- Made by tools/idle/make_idle_models.py. -->", "<Object>"]
    if walls:
        lines.append('  <IdleBuildingAssetView RendererToColor="Walls" SignParent="Sign"/>')
        lines.append(f'  <Object name="Walls"><MeshFilter Mesh="{name}-Walls"/><MeshRenderer Material="Idle/Walls"/></Object>')
    lines.append(f'  <Object name="Details"><MeshFilter Mesh="{name}"/><MeshRenderer Material="Idle/Details"/></Object>')
    if walls:
        top = max(float(p["Position"].split()[1]) for p in walls) * 0 + 0.9
        lines.append(f'  <Object name="Sign" position="{vec(-1.25 - look * 0.08, top + 0.4, -0.9 - look * 0.1)}">')
        lines.append('    <Object position="0 -0.25 0" scale="0.05 0.5 0.05"><MeshFilter Mesh="Cube"/><MeshRenderer Material="Idle/Details" Color="#8A5A3C"/></Object>')
        lines.append('    <Object position="0 -0.62 0" scale="0.62 0.36 0.06"><MeshFilter Mesh="Cube"/><MeshRenderer Material="Idle/Details" Color="#FFD040"/></Object>')
        lines.append("  </Object>")
    lines.append("</Object>")
    write(ROOT / "templates" / f"Buildings/Building_{visual}.xml", "\n".join(lines) + "\n")


# --- Decorations and island upgrades: a piece per level ---


def tree(x, z, size, tint):
    return [part("Cylinder", (x, 0.35 * size, z), (0.25 * size, 0.7 * size, 0.25 * size), WOOD),
            part("Sphere", (x, 1.05 * size, z), (0.95 * size, 0.95 * size, 0.95 * size), tint)]


def flowers(x, z, tint):
    parts = [part("Cylinder", (x, 0.1, z), (1.2, 0.2, 1.2), "#6FCF6A")]
    for k in range(5):
        angle = k * 2 * math.pi / 5
        parts.append(part("Sphere", (x + 0.4 * math.cos(angle), 0.3, z + 0.4 * math.sin(angle)), (0.28, 0.28, 0.28), tint))
    return parts


def lamp(x, z):
    return [part("Cylinder", (x, 0.7, z), (0.12, 1.4, 0.12), "#5A5470"),
            part("Sphere", (x, 1.5, z), (0.36, 0.36, 0.36), "#FFE680")]


def fence(x, z):
    parts = [part("Cube", (x, 0.35, z), (2.2, 0.08, 0.08), WOOD), part("Cube", (x, 0.6, z), (2.2, 0.08, 0.08), WOOD)]
    for k in range(4):
        parts.append(part("Cube", (x - 1 + k * 0.66, 0.4, z), (0.1, 0.8, 0.1), WOOD))
    return parts


def well(x, z):
    return [part("Cylinder", (x, 0.3, z), (1.0, 0.6, 1.0), STONE),
            part("Cylinder", (x, 0.58, z), (0.8, 0.05, 0.8), "#3FA9FF"),
            part("Cone", (x, 1.5, z), (1.3, 0.6, 1.3), ROOF),
            part("Cube", (x - 0.45, 1.0, z), (0.08, 1.0, 0.08), WOOD),
            part("Cube", (x + 0.45, 1.0, z), (0.08, 1.0, 0.08), WOOD)]


def windmill(x, z):
    return [part("Cylinder", (x, 1.0, z), (0.9, 2.0, 0.9), TRIM),
            part("Cone", (x, 2.35, z), (1.1, 0.7, 1.1), "#8E6FD8"),
            part("Cube", (x, 1.7, z - 0.5), (0.18, 2.2, 0.06), WOOD, rotation=(0, 0, 30)),
            part("Cube", (x, 1.7, z - 0.5), (0.18, 2.2, 0.06), WOOD, rotation=(0, 0, -60))]


def boat(x, z, hull, sail):
    """A little boat afloat off the shore: its hull sits in the water, below the area's ground."""
    y = -0.45
    return [part("Capsule", (x, y + 0.2, z), (0.6, 1.2, 0.9), hull, rotation=(0, 0, 90), Segments=12),
            part("Cube", (x, y + 0.42, z), (1.5, 0.06, 0.6), TRIM),
            part("Cylinder", (x, y + 1.1, z + 0.1), (0.08, 1.4, 0.08), WOOD, Segments=6),
            part("Cone", (x + 0.3, y + 1.15, z - 0.05), (0.9, 1.1, 0.06), sail, Segments=3)]


def jetty(x, z):
    """Planks from the beach out over the water, on posts."""
    y = -0.12
    parts = [part("Cube", (x, y, z - 1.5), (0.9, 0.12, 3.6), WOOD)]
    for dz in (-3.1, -1.8, -0.5):
        for dx in (-0.4, 0.4):
            parts.append(part("Cylinder", (x + dx, y - 0.3, z + dz), (0.14, 0.7, 0.14), DOOR, Segments=8))
    return parts


def lighthouse(x, z):
    return [part("Cylinder", (x, 0.9, z), (0.9, 1.8, 0.9), TRIM),
            part("Cylinder", (x, 1.0, z), (0.93, 0.4, 0.93), ROOF),
            part("Cylinder", (x, 2.0, z), (0.7, 0.4, 0.7), "#FFE680"),
            part("Cone", (x, 2.5, z), (0.95, 0.6, 0.95), ROOF)]


def stall(x, z, stripe, other):
    """A market stall: a counter of goods under a striped awning on four posts."""
    parts = [part("Cube", (x, 0.35, z), (1.5, 0.7, 0.8), WOOD),
             part("Sphere", (x - 0.4, 0.8, z), (0.3, 0.3, 0.3), "#FF7A59", Subdivisions=1),
             part("Sphere", (x + 0.05, 0.8, z), (0.3, 0.3, 0.3), "#FFD040", Subdivisions=1),
             part("Sphere", (x + 0.45, 0.8, z), (0.3, 0.3, 0.3), "#7BD36A", Subdivisions=1)]
    for dx in (-0.7, 0.7):
        for dz in (-0.35, 0.35):
            parts.append(part("Cylinder", (x + dx, 0.8, z + dz), (0.08, 1.6, 0.08), TRIM, Segments=6))
    for k in range(4):
        parts.append(part("Cube", (x - 0.6 + 0.4 * k, 1.65, z), (0.4, 0.1, 1.1), stripe if k % 2 == 0 else other,
                          rotation=(-12, 0, 0)))
    return parts


def barrels(x, z):
    return [part("Cylinder", (x - 0.35, 0.35, z), (0.55, 0.7, 0.55), WOOD, Segments=12),
            part("Cylinder", (x + 0.35, 0.35, z + 0.1), (0.55, 0.7, 0.55), WOOD, Segments=12),
            part("Cylinder", (x, 0.95, z + 0.05), (0.5, 0.5, 0.5), DOOR, Segments=12),
            part("Cube", (x + 0.2, 0.25, z - 0.6), (0.5, 0.5, 0.5), "#D9B98A")]


def crates(x, z):
    return [part("Cube", (x - 0.3, 0.28, z), (0.56, 0.56, 0.56), "#D9B98A"),
            part("Cube", (x + 0.32, 0.28, z + 0.1), (0.56, 0.56, 0.56), "#C89B6A"),
            part("Cube", (x, 0.8, z + 0.05), (0.5, 0.5, 0.5), "#E8C890", rotation=(0, 20, 0))]


def fruit_tree(x, z, fruit):
    parts = [part("Cylinder", (x, 0.45, z), (0.26, 0.9, 0.26), WOOD, Segments=8),
             part("Sphere", (x, 1.35, z), (1.2, 1.0, 1.2), "#58C46A")]
    for k in range(5):
        angle = k * 2 * math.pi / 5 + 0.4
        parts.append(part("Sphere", (x + 0.5 * math.cos(angle), 1.15 + 0.25 * (k % 2), z + 0.5 * math.sin(angle) - 0.1),
                          (0.2, 0.2, 0.2), fruit, Subdivisions=1))
    return parts


def hay(x, z):
    return [part("Cylinder", (x - 0.3, 0.35, z), (0.7, 0.6, 0.7), "#F2CF5B", rotation=(0, 0, 90), Segments=12),
            part("Cylinder", (x + 0.45, 0.3, z + 0.2), (0.6, 0.5, 0.6), "#E8C04A", rotation=(0, 0, 90), Segments=12)]


# What each area grows, a piece a level, named for the mesh that all its copies share: the village's gardens,
# the harbour's boats and jetty, the market's stalls and the orchard's fruit trees. The list of an area goes
# round as its levels pass it. Index: area.
ROUND_SHIFTS = [(0, 0), (-0.9, -1.5), (1.2, 1.4)]
DECORATION_PIECES = [
    [("DecorationPiece_1", lambda x, z: tree(x - 0.9, z, 1.0, LEAVES)),
     ("DecorationPiece_2", lambda x, z: flowers(x + 0.9, z - 0.2, "#FF7AA8")),
     ("DecorationPiece_3", lambda x, z: lamp(x, z + 0.9))],
    [("Harbour_Boat", lambda x, z: boat(x - 2.0, z - 4.9, "#E8606A", "#FFFFFF")),
     ("Harbour_BlueBoat", lambda x, z: boat(x + 2.2, z - 5.3, "#5B8DEF", "#FFE680"))],
    [("Market_Stall", lambda x, z: stall(x - 0.9, z + 0.2, "#E8606A", "#FFFFFF")),
     ("Market_BlueStall", lambda x, z: stall(x + 1.1, z - 0.6, "#5B8DEF", "#FFE680"))],
    [("Orchard_Apple", lambda x, z: fruit_tree(x - 0.9, z, "#E8404A")),
     ("Orchard_Orange", lambda x, z: fruit_tree(x + 1.1, z + 0.6, "#FF9A2A"))],
]
UPGRADE_PIECES = [
    [("IslandUpgradePiece_1", lambda x, z: fence(x, z - 0.8)),
     ("IslandUpgradePiece_2", lambda x, z: well(x + 0.2, z + 0.6)),
     ("IslandUpgradePiece_3", lambda x, z: windmill(x - 1.2, z + 0.5))],
    [("Harbour_Jetty", lambda x, z: jetty(x + 5.3, z - 8.4)),
     ("Harbour_Lighthouse", lambda x, z: lighthouse(x + 0.6, z - 1.0)),
     ("Market_Crates", lambda x, z: crates(x - 1.0, z + 0.4))],
    [("Market_Barrels", lambda x, z: barrels(x, z - 0.6)),
     ("Market_Crates", lambda x, z: crates(x + 1.3, z + 0.4))],
    [("Orchard_Hay", lambda x, z: hay(x, z - 0.7)),
     ("IslandUpgradePiece_1", lambda x, z: fence(x + 0.4, z + 0.9))],
]


def pieces_template(family, kind, island, area, index, level, pieces, place):
    name = f"{family}-{island + 1}/{kind}_{island + 1}_{area + 1}_{index + 1}_{level}"
    lines = ["<!-- Made by tools/idle/make_idle_models.py. -->", "<Object>"]
    pieces = pieces[area % len(pieces)]
    for k in range(level):
        mesh_name, make = pieces[(k + index) % len(pieces)]
        piece = make(0, 0)
        x, _, z = piece_offset(piece)
        # Each piece is a mesh of its own, standing on its own foot, so that it grows in from there.
        piece_name = f"Idle/{mesh_name}"
        write(ROOT / "meshes" / f"{piece_name}.json", mesh([dict(p, Position=shifted(p, x, z)) for p in piece]))
        # Once the levels have gone round the area's pieces, a piece comes again beside its first copy.
        dx, dz = ROUND_SHIFTS[(k // len(pieces)) % len(ROUND_SHIFTS)]
        lines.append(f'  <Object name="Piece {k + 1}" position="{vec(x + dx, 0, z + dz)}"><MeshFilter Mesh="{piece_name}"/>'
                     '<MeshRenderer Material="Idle/Details"/></Object>')
    lines.append("</Object>")
    write(ROOT / "templates" / f"{name}.xml", "\n".join(lines) + "\n")
    return name


def shifted(p, x, z):
    px, py, pz = (float(c) for c in p["Position"].split())
    return vec(px - x, py, pz - z)


def piece_offset(parts):
    xs = [float(p["Position"].split()[0]) for p in parts]
    zs = [float(p["Position"].split()[2]) for p in parts]
    return sum(xs) / len(xs), 0, sum(zs) / len(zs)


# --- Islands: the ground, and the place of every area and structure ---


def shore_mesh(name="Shore", first=0):
    """Each band is a flat ring over the next one out, reaching just under the edge of the next one in, so that
    the water is drawn about once and not once for every band. A lobe's shore has only the inner bands from
    `first` on: the main ground's wide shallows lie round it already, and its own would only be drawn over."""
    parts = []
    bands = SHORE_BANDS[first:]
    outlines = [(BEACH_SIZE[0] + across, BEACH_SIZE[1] + along) for (across, along), _ in bands]
    # The beach's edges pass inside the ellipse that its corners lie on.
    inner_outlines = outlines[1:] + [(BEACH_SIZE[0] * 0.97, BEACH_SIZE[1] * 0.97)]
    for k, ((_, tint), (width, depth), (inner_width, inner_depth)) in enumerate(
            zip(bands, outlines, inner_outlines), start=first):
        inner = 0.5 * 0.995 * min(inner_width / width, inner_depth / depth)
        parts.append(part("Lathe", (0, -0.08 + 0.01 * k, 0), (width, 1, depth), tint, Segments=64,
                          Profile=["0.5 0", f"{inner:.4f} 0"]))
    write(ROOT / "meshes" / "Idle" / f"{name}.json", mesh(parts))


def sea_mesh(islands):
    """The water in tiles, in the world's own units; the scene's "Sea" stands at the origin. Fog is worked out at
    the corners of what is drawn, so one big face would show a single flat colour. Where the camera can look
    the tiles are small, and a tile that an island and its shore cover whole is left out, so that the water
    under them is not drawn for nothing."""
    def breaks(low, fine_low, fine_high, high):
        return [low] + list(range(fine_low, fine_high + 1, SEA_TILE)) + [high]

    xs = breaks(SEA_X[0], SEA_FINE_X[0], SEA_FINE_X[1], SEA_X[1])
    zs = breaks(SEA_Z[0], SEA_FINE_Z[0], SEA_FINE_Z[1], SEA_Z[1])
    # The outline of the outermost band, a little inside, as its 64 sides pass inside the ellipse.
    across, along = SHORE_BANDS[0][0]
    half = ((BEACH_SIZE[0] + across) / 2 * 0.99, (BEACH_SIZE[1] + along) / 2 * 0.99)

    def covered(island, x, z):
        return ((x - island * ISLAND_SPACING) / half[0]) ** 2 + ((z - WORLD_DEPTH) / half[1]) ** 2 <= 1

    parts = []
    for x0, x1 in zip(xs, xs[1:]):
        for z0, z1 in zip(zs, zs[1:]):
            # One island's outline, which is convex, must hold all four corners: a tile whose corners lie
            # in the outlines of two neighbours still has water between them.
            if any(all(covered(island, x, z) for x in (x0, x1) for z in (z0, z1)) for island in range(islands)):
                continue
            parts.append(part("Quad", ((x0 + x1) / 2, 0, (z0 + z1) / 2), (x1 - x0, z1 - z0, 1),
                              rotation=(90, 0, 0)))
    write(ROOT / "meshes" / "Idle" / "Sea.json", mesh(parts))


def beach_mesh():
    """The beach as the built-in cylinder, whose top is left open under the meadow: that sand would only be drawn
    over. The hole's corners lie inside the meadow's sides, which have as many corners."""
    segments = GROUND_SEGMENTS
    inside = math.cos(math.pi / segments)
    across, along = MEADOW_SIZE[0] / 2 * inside, MEADOW_SIZE[1] / 2 * inside - abs(MEADOW_SHIFT)
    inner = 0.98 * min(across / BEACH_SIZE[0], along / BEACH_SIZE[1])
    profile = ["0 -0.5", "0.5 -0.5", "0.5 -0.5", "0.5 0.5", "0.5 0.5", f"{inner:.4f} 0.5"]
    write(ROOT / "meshes" / "Idle" / "Beach.json",
          mesh([part("Lathe", (0, 0, 0), (1, 1, 1), Segments=segments, Profile=profile)]))


def meadow_mesh():
    write(ROOT / "meshes" / "Idle" / "Meadow.json",
          mesh([part("Cylinder", (0, 0, 0), (1, 1, 1), Segments=GROUND_SEGMENTS)]))


def ground_lines(x, z, across, along, name, shore="Shore", drop=0):
    """The beach, its shore and its meadow, of a ground whose beach is `across` by `along` of the main one."""
    beach = (BEACH_SIZE[0] * across, BEACH_SIZE[1] * along)
    meadow = (MEADOW_SIZE[0] * across, MEADOW_SIZE[1] * along)
    return [f'  <Object name="{name}Beach" position="{vec(x, -0.25, z)}" scale="{vec(beach[0], 0.6, beach[1])}"><MeshFilter Mesh="Idle/Beach"/><MeshRenderer Material="Idle/Sand"/></Object>',
            f'  <Object name="{name}Shore" position="{vec(x, -drop, z)}" scale="{vec(across, 1, along)}"><MeshFilter Mesh="Idle/{shore}"/><MeshRenderer Material="Idle/Shore"/></Object>',
            f'  <Object name="{name}Meadow" position="{vec(x, 0, z + MEADOW_SHIFT)}" scale="{vec(meadow[0], 0.7, meadow[1])}"><MeshFilter Mesh="Idle/Meadow"/><MeshRenderer Material="Idle/Grass"/></Object>']


def island_template(island, island_config):
    lines = ["<!-- Made by tools/idle/make_idle_models.py. -->",
             f'<Object position="{vec(island * ISLAND_SPACING, 0, WORLD_DEPTH)}">']
    areas = ", ".join(f"Area {a + 1}" for a in range(len(island_config["Areas"])))
    lines.append(f'  <IdleIslandView Areas="{areas}" SignParent="Sign"/>')
    lines += ground_lines(0, 0, 1, 1, "")
    # A lobe's shore lies under the main ground's beach where they meet, and its sand under the grass.
    for k, (x, z, across, along) in enumerate(ISLAND_LOBES[island % len(ISLAND_LOBES)]):
        lines += ground_lines(x, z, across, along, f"Lobe {k + 1} ", "LobeShore", LOBE_SHORE_DROP)
    # The next island's sign stands in the strait, nearer that island: whole at the end of the row, and the
    # camera that rests on it once that island opens sees the new shore and its first area's marker.
    lines.append('  <Object name="Sign" position="25 0.1 -3" scale="1.8 1.8 1.8"/>')
    for k, (x, z, size) in enumerate(SCENERY_TREES[island % len(SCENERY_TREES)]):
        lines.append(f'  <Object name="Tree {k + 1}" position="{vec(x, 0.35, z)}" scale="{vec(size, size, size)}">'
                     '<MeshFilter Mesh="Idle/DecorationPiece_1"/><MeshRenderer Material="Idle/Details"/></Object>')
    for area, area_config in enumerate(island_config["Areas"]):
        places = ISLAND_AREA_PLACES[island % len(ISLAND_AREA_PLACES)]
        ax, az = places[area % len(places)]
        views = []
        for key, kind, places in (("Buildings", "Building", BUILDING_PLACES),
                                  ("Decorations", "Decoration", DECORATION_PLACES),
                                  ("IslandUpgrades", "IslandUpgrade", UPGRADE_PLACES)):
            names = [f"{kind} {k + 1}" for k in range(len(area_config[key]))]
            views.append((key, kind, places, names))
        fields = " ".join(f'{key}="{", ".join(names)}"' for key, _, _, names in views)
        lines.append(f'  <Object name="Area {area + 1}" position="{vec(ax, 0.35, az)}">')
        lines.append(f'    <BoxCollider Size="13 3 9.5" Center="0 1.5 0"/>')
        lines.append(f'    <IdleAreaView WorldUiView="Badge" {fields} Animations="Marker/Badge"/>')
        for key, kind, places, names in views:
            for k, name in enumerate(names):
                x, z = places[k % len(places)]
                extra = ' HintView="BuildHint/Hint"' if kind == "Building" else ""
                lines.append(f'    <Object name="{name}" position="{vec(x, 0, z)}"><Idle{kind}View{extra}/>')
                if kind == "Building":
                    lines.append('      <Rect name="BuildHint" extends="Idle/BuildHint" position="0 1.6 0" scale="0.012"/>')
                lines.append('    </Object>')
        lines.append('    <Rect name="Badge" extends="Idle/AreaBadge" position="0 4 0" scale="0.012"/>')
        # Far enough in from the area's outer side that the world's opening view shows it whole at 9:16.
        lines.append('    <Rect name="Marker" extends="Idle/AreaMarker" position="-3.8 3.2 -3" scale="0.014"/>')
        lines.append("  </Object>")
    lines.append("</Object>")
    write(ROOT / "templates" / "Islands" / f"Island-{island + 1}.xml", "\n".join(lines) + "\n")


# --- Pictures for the rows ---


def svg(body, size=256):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 256 256">\n'
            f'{body}\n</svg>\n')


def building_picture(visual, color):
    floors = [1, 2, 2, 3][visual - 1]
    width = [110, 120, 126, 150][visual - 1]
    height = 44 * floors
    left = 128 - width // 2
    base = 214
    top = base - height
    roof = ROOFS[visual - 1]
    body = [f'<ellipse cx="128" cy="222" rx="{width // 2 + 24}" ry="14" fill="#000000" fill-opacity="0.12"/>',
            f'<rect x="{left}" y="{top}" width="{width}" height="{height}" rx="8" fill="{color}"/>',
            f'<rect x="{left}" y="{top}" width="{width}" height="{height}" rx="8" fill="none" stroke="#2E2A5A" stroke-opacity="0.18" stroke-width="4"/>',
            f'<path d="M{left - 16} {top + 4} L128 {top - 58} L{left + width + 16} {top + 4} Z" fill="{roof}"/>',
            f'<rect x="116" y="{base - 40}" width="24" height="40" rx="5" fill="{DOOR}"/>']
    for floor in range(floors):
        y = base - 36 - floor * 44 - (0 if floor == 0 else 4)
        for x in (left + 16, left + width - 40):
            body.append(f'<rect x="{x}" y="{y}" width="24" height="22" rx="4" fill="{WINDOW}"/>')
    if visual >= 3:
        tx = left + width + 4
        body.append(f'<rect x="{tx}" y="{top - 30}" width="30" height="{height + 30}" rx="6" fill="{color}"/>')
        body.append(f'<path d="M{tx - 8} {top - 28} L{tx + 15} {top - 72} L{tx + 38} {top - 28} Z" fill="{roof}"/>')
    if visual >= 4:
        body.append(f'<circle cx="{left - 14}" cy="{base - 40}" r="12" fill="#FFD040"/>')
    return svg("\n".join(body))


# What a row's badge shows of each area's pieces, as the world shows them. Index: area.
DECORATION_PICTURES = [
    ['<rect x="120" y="118" width="16" height="60" rx="6" fill="#8A5A3C"/>',
     '<circle cx="128" cy="100" r="42" fill="#BFF0A8"/>', '<circle cx="100" cy="150" r="14" fill="#FF7AA8"/>',
     '<circle cx="158" cy="154" r="12" fill="#FFD040"/>'],
    ['<path d="M70 142 L186 142 L168 174 L88 174 Z" fill="#E8606A"/>',
     '<rect x="124" y="64" width="8" height="80" rx="3" fill="#8A5A3C"/>',
     '<path d="M136 70 L136 134 L180 134 Z" fill="#FFFFFF"/>', '<path d="M120 82 L120 134 L86 134 Z" fill="#FFF4DC"/>'],
    ['<rect x="78" y="122" width="100" height="50" rx="6" fill="#B07850"/>',
     '<rect x="84" y="82" width="8" height="44" fill="#FFF4DC"/>', '<rect x="164" y="82" width="8" height="44" fill="#FFF4DC"/>',
     '<path d="M70 70 L186 70 L178 96 L78 96 Z" fill="#E8606A"/>',
     '<path d="M99 70 L128 70 L124 96 L103 96 Z M157 70 L186 70 L178 96 L153 96 Z" fill="#FFFFFF"/>',
     '<circle cx="104" cy="118" r="11" fill="#FFD040"/>', '<circle cx="128" cy="118" r="11" fill="#FF7A59"/>',
     '<circle cx="152" cy="118" r="11" fill="#7BD36A"/>'],
    ['<rect x="120" y="118" width="16" height="60" rx="6" fill="#8A5A3C"/>',
     '<circle cx="128" cy="100" r="44" fill="#58C46A"/>', '<circle cx="106" cy="92" r="9" fill="#E8404A"/>',
     '<circle cx="146" cy="84" r="9" fill="#E8404A"/>', '<circle cx="138" cy="116" r="9" fill="#E8404A"/>',
     '<circle cx="112" cy="122" r="9" fill="#E8404A"/>'],
]
UPGRADE_PICTURES = [
    ['<rect x="86" y="120" width="84" height="54" rx="8" fill="#FFF4DC"/>',
     '<path d="M74 124 L128 70 L182 124 Z" fill="#E8606A"/>', '<rect x="118" y="140" width="20" height="34" rx="4" fill="#8A5A3C"/>'],
    ['<rect x="106" y="82" width="44" height="94" rx="6" fill="#FFF4DC"/>', '<rect x="106" y="112" width="44" height="18" fill="#E8606A"/>',
     '<rect x="112" y="62" width="32" height="22" rx="4" fill="#FFE680"/>', '<path d="M100 64 L128 36 L156 64 Z" fill="#E8606A"/>'],
    ['<rect x="80" y="104" width="44" height="70" rx="14" fill="#B07850"/>', '<rect x="132" y="104" width="44" height="70" rx="14" fill="#B07850"/>',
     '<rect x="80" y="126" width="44" height="6" fill="#8A5A3C"/>', '<rect x="132" y="146" width="44" height="6" fill="#8A5A3C"/>',
     '<rect x="104" y="64" width="48" height="44" rx="6" fill="#D9B98A"/>'],
    ['<rect x="70" y="118" width="60" height="56" rx="16" fill="#F2CF5B"/>', '<rect x="126" y="110" width="60" height="64" rx="16" fill="#E8C04A"/>',
     '<path d="M84 130 L116 130 M84 150 L116 150 M140 124 L172 124 M140 146 L172 146" stroke="#C9A23A" stroke-width="5"/>'],
]


def pieces_picture(kind, level, area):
    """A plain badge: what the area grows, with dots that count the level."""
    color = "#4FBF6A" if kind == "Decoration" else "#5B8DEF"
    body = [f'<circle cx="128" cy="120" r="92" fill="{color}"/>', '<circle cx="128" cy="120" r="92" fill="none" stroke="#FFFFFF" stroke-width="10"/>']
    pictures = DECORATION_PICTURES if kind == "Decoration" else UPGRADE_PICTURES
    body += pictures[area % len(pictures)]
    for k in range(level):
        x = 128 + (k - (level - 1) / 2) * 26
        body.append(f'<circle cx="{x:g}" cy="236" r="9" fill="#FFD040" stroke="#2E2A5A" stroke-width="3"/>')
    return svg("\n".join(body))


def main():
    visuals = CONFIG["MaxBuildingVisuals"]
    shore_mesh()
    shore_mesh("LobeShore", LOBE_SHORE_FIRST_BAND)
    sea_mesh(len(CONFIG["IdleIslands"]))
    beach_mesh()
    meadow_mesh()
    for visual in range(visuals + 1):
        building_template(visual)
    colors = CONFIG["BuildingColors"]
    materials = len(CONFIG["BuildingMaterials"]) or visuals
    for island, island_config in enumerate(CONFIG["IdleIslands"]):
        island_template(island, island_config)
        for area, area_config in enumerate(island_config["Areas"]):
            color = colors[(area + island * AREAS_PER_ISLAND) % len(colors)]
            for index, building in enumerate(area_config["Buildings"]):
                top = len(building["Levels"]) - 1
                for icon in range(1, min(top, materials) + 1):
                    name = f"Buildings-{island + 1}/Building_{island + 1}_{area + 1}_{index + 1}_{icon}"
                    write(ROOT / "art" / f"{name}.svg", building_picture(min(icon, BUILDING_LOOKS), color))
            for family, kind, key, pieces in (("Decorations", "Decoration", "Decorations", DECORATION_PIECES),
                                              ("IslandUpgrades", "IslandUpgrade", "IslandUpgrades", UPGRADE_PIECES)):
                for index, structure in enumerate(area_config[key]):
                    top = len(structure["Levels"]) - 1
                    for level in range(1, top + 1):
                        name = pieces_template(family, kind, island, area, index, level, pieces, None)
                        write(ROOT / "art" / f"{name}.svg", pieces_picture(kind, level, area))


if __name__ == "__main__":
    main()
