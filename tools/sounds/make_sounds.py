#!/usr/bin/env python3
"""The recipes of the game's sounds. Run this after changing one, and commit assets/sounds.

Every pitched sound is drawn from the C major pentatonic scale, so any two that overlap agree.
Where the game plays a clip at another pitch, its recipe is tuned so that the result is on the scale.
"""

import pathlib
import random

from synth import glide, mix, noise, normalised, note, sine, struck, swelled, write_wav

SOUNDS_FOLDER = pathlib.Path(__file__).resolve().parents[2] / "assets" / "sounds"
RECIPES = {}


def sound(name, peak):
    """Registers a recipe under its clip's name. The peak sets how loud it is beside the others."""

    def register(recipe):
        RECIPES[name] = lambda: normalised(recipe(), peak)
        return recipe

    return register


# Instruments


def partials(frequency, seconds, overtones):
    """A struck body. Each overtone is (frequency ratio, gain, share of the length)."""
    return mix(
        *((0, gain, struck(sine(frequency * ratio, seconds * share))) for ratio, gain, share in overtones)
    )


def wood(frequency, seconds):
    return partials(frequency, seconds, [(1, 1, 1), (4, 0.18, 0.3)])


def bell(frequency, seconds):
    return partials(frequency, seconds, [(1, 1, 1), (2, 0.3, 0.6), (3, 0.1, 0.35), (5.4, 0.03, 0.15)])


def bubble(frequency, seconds):
    """A drop that slides up a fifth into its note."""
    return struck(sine(glide(frequency / 1.5, frequency, seconds / 8), seconds))


def thump(frequency, seconds):
    return struck(sine(glide(frequency * 3, frequency, seconds / 4), seconds))


def melody(instrument, notes, step, seconds):
    tones = [instrument(note(name), seconds) for name in notes.split()]
    return mix(*((index * step, 1, tone) for index, tone in enumerate(tones)))


def crackle(count, seconds):
    """Tiny scattered snaps that thin out."""
    scatter = random.Random(count)
    starts = [seconds * scatter.random() ** 1.5 for _ in range(count)]
    snaps = [struck(noise(2500 + 3000 * scatter.random(), 4, 0.03), 0.001) for _ in starts]
    return mix(*((start, 1 - start / seconds, snap) for start, snap in zip(starts, snaps)))


# The interface


@sound("Button", peak=0.4)
def button():
    return mix((0, 1, bubble(note("G5"), 0.12)), (0, 0.3, wood(note("G4"), 0.08)))


@sound("Coin", peak=0.35)
def coin():
    return mix((0, 0.7, bell(note("G6"), 0.15)), (0.055, 1, bell(note("C7"), 0.4)))


@sound("Hammer", peak=0.45)
def hammer():
    knock = mix((0, 1, wood(note("G4"), 0.14)), (0, 0.4, struck(noise(1800, 2, 0.03), 0.001)))
    return mix((0, 0.7, knock), (0.11, 1, knock), (0.11, 0.25, bell(note("G6"), 0.25)))


# The puzzle


@sound("PinSwoosh", peak=0.8)
def pin_swoosh():
    slide = swelled(noise(glide(700, 3000, 0.28), 3, 0.28), crest=0.35)
    return mix((0, 1, slide), (0, 0.3, wood(note("C5"), 0.08)), (0.15, 0.14, bell(note("G6"), 0.3)))


@sound("BallColoring", peak=0.7)
def ball_coloring():
    played_at = 2
    return bubble(note("C6") / played_at, 0.14 * played_at)


@sound("BallDrop", peak=0.6)
def ball_drop():
    played_at = 1.6
    return wood(note("G5") / played_at, 0.13 * played_at)


@sound("CupFull", peak=0.6)
def cup_full():
    return melody(bell, "G5 C6 E6", 0.06, 0.7)


@sound("BombExplosion", peak=0.95)
def bomb_explosion():
    blast = struck(noise(glide(1800, 140, 0.45), 0.8, 0.9))
    return mix((0, 1, blast), (0, 0.6, thump(note("C2") / 0.8, 0.6)), (0.05, 0.08, crackle(10, 0.5)))


@sound("BigBallPop", peak=0.55)
def big_ball_pop():
    played_at = 0.8
    spill = melody(lambda pitch, seconds: bubble(pitch / played_at, seconds), "E5 G5 C6 E6", 0.03, 0.1)
    return mix(
        (0, 0.8, struck(noise(1600, 1, 0.06), 0.001)),
        (0, 1, thump(note("G3") / played_at, 0.14)),
        (0.04, 0.3, spill),
    )


# The end of a level


@sound("LevelComplete", peak=0.5)
def level_complete():
    return mix(
        (0, 1, melody(wood, "C5 E5 G5 A5", 0.085, 0.4)),
        (0.38, 0.6, melody(bell, "E5 G5 C6", 0.012, 1.2)),
        (0.38, 0.5, wood(note("C4"), 0.9)),
    )


@sound("LevelFailed", peak=0.45)
def level_failed():
    return mix((0, 1, melody(wood, "E5 D5 C5", 0.14, 0.4)), (0.44, 0.7, melody(wood, "A4 A3", 0, 0.9)))


@sound("Confetti", peak=0.9)
def confetti():
    return mix(
        (0, 0.8, struck(noise(1200, 1, 0.12), 0.001)),
        (0, 0.7, thump(note("C3"), 0.15)),
        (0.04, 0.3, crackle(30, 0.7)),
        (0.08, 0.12, melody(bell, "C7 G6 E7 A6 D7", 0.08, 0.3)),
    )


# The rewards


@sound("ChestOpen", peak=0.5)
def chest_open():
    creak = mix((0, 1, wood(note("C4"), 0.16)), (0.05, 0.6, wood(note("G4"), 0.12)))
    return mix((0, 1, creak), (0.12, 0.5, melody(bell, "G6 C7 E7", 0.05, 0.5)))


@sound("StarCollect", peak=0.4)
def star_collect():
    return mix((0, 1, bubble(note("E6"), 0.15)), (0.06, 0.8, bell(note("A6"), 0.45)))


# The idle world


@sound("IdleCollect", peak=0.35)
def idle_collect():
    return mix((0, 0.6, bell(note("E6"), 0.15)), (0.05, 0.8, bell(note("G6"), 0.2)), (0.1, 1, bell(note("C7"), 0.4)))


@sound("IdleUpgrade", peak=0.45)
def idle_upgrade():
    return mix((0, 1, wood(note("C5"), 0.12)), (0.08, 1, wood(note("G5"), 0.12)), (0.16, 0.5, bell(note("C6"), 0.5)))


@sound("IdleBuild", peak=0.5)
def idle_build():
    return mix((0, 0.8, thump(note("C3"), 0.2)), (0.06, 1, melody(wood, "G4 C5 E5", 0.07, 0.25)))


@sound("IdleLevelUp", peak=0.5)
def idle_level_up():
    return mix((0, 1, melody(bell, "C6 E6 G6 C7", 0.07, 0.6)), (0.28, 0.5, wood(note("C4"), 0.7)))


if __name__ == "__main__":
    SOUNDS_FOLDER.mkdir(exist_ok=True)
    for clip_name, make in RECIPES.items():
        write_wav(SOUNDS_FOLDER / f"{clip_name}.wav", make())
