#!/usr/bin/env python3
"""Writes placeholder sound clips for the sample content pack, 16-bit mono WAV files at 22.05 kHz, and
their entries in content/catalog.json:

- every effect the effect player names ("sound/sfx/<SfxKind member>", label "Sfx"), its clip named like
  the member: short blips for buttons, chimes for messages, rising runs for results, noise bursts for
  weapons and hits, sweeps for skills, and a seamless half-second loop for the looping effects;
- the music of every scene music kind for each side ("sound/bgm/<side>/<BgmKind member>", label "Bgm"): a
  few seconds of soft chords that loop without a seam, in a major key for Arvon and a minor key for
  Tessal;
- the spoken lines the voice player is asked for ("sound/voice/<hero|npc|gremlin>/<voice file>", label
  "Voice"): the voice files of the hero, aide and NPC words tables (the aides speak hero voice files) and
  the gremlin figures' lines "gremlin_<species>_emotion1" and "gremlin_<species>_<emotion>", a short
  warble each.

The names come from src/core/SfxKind.h, src/core/SoundPlayers.h, the sample tables in content/Table and
the gremlin skeletons in content/spine. Every clip is synthesised from its name, so running the script
again writes the same files. Python 3 standard library only. Run from the repository root."""
import glob
import json
import math
import os
import re
import shutil
import struct
import wave
import zlib

RATE = 22050
PEAK = 0.35
OUT = os.path.join("content", "sound")
SIDES = ["arvon", "tessal"]
LANGUAGES = ["en", "ko"]
BGM_SECONDS = 3.0


def enum_members(path, enum):
    with open(path, encoding="utf-8") as f:
        source = f.read()
    body = re.search(r"enum class %s\s*:\s*int\s*\{(.*?)\}" % enum, source, re.S).group(1)
    return [name for name, value in re.findall(r"(\w+)\s*=\s*(-?\d+)", body) if int(value) >= 0]


def voice_files():
    """Voice file names by player list: the words tables' lines and the gremlin figures' lines."""
    voices = {"hero": set(), "npc": set(), "gremlin": set()}
    # The aides' lines are hero voice files: the voice player looks them up among the hero clips.
    for table, kind in (("hero_words", "hero"), ("aide_words", "hero"), ("npc_words", "npc")):
        for lang in LANGUAGES:
            path = os.path.join("content", "Table", lang, table + ".json")
            if not os.path.exists(path):
                continue
            with open(path, encoding="utf-8") as f:
                voices[kind] |= {v.strip() for v in re.findall(r'"voice_file"\s*:\s*"([^"]*)"', f.read()) if v.strip()}
    # A gremlin figure's species is its image id over ten; it speaks "emotion1" when it appears and the
    # name of the emotion it plays when touched (every animation but the idle loop).
    for path in glob.glob(os.path.join("content", "spine", "gremlin_*.json")):
        match = re.fullmatch(r"gremlin_(\d+)\.json", os.path.basename(path))
        if not match:
            continue
        with open(path, encoding="utf-8") as f:
            animations = json.load(f).get("animations", {})
        species = int(match.group(1)) // 10
        voices["gremlin"].add("gremlin_%d_emotion1" % species)
        voices["gremlin"] |= {"gremlin_%d_%s" % (species, a) for a in animations if a != "idle"}
    return {kind: sorted(names) for kind, names in voices.items()}


def seed_of(name):
    return zlib.crc32(name.encode("utf-8"))


def envelope(i, count, attack=0.005, release=0.03):
    t = i / RATE
    left = (count - i) / RATE
    return min(1.0, t / attack if attack > 0 else 1.0, left / release if release > 0 else 1.0)


def tone(freq, seconds, shape="sine", attack=0.005, release=0.03, decay=0.0):
    count = int(seconds * RATE)
    out = []
    for i in range(count):
        phase = 2 * math.pi * freq * i / RATE
        if shape == "square":
            v = 0.6 if math.sin(phase) >= 0 else -0.6
        elif shape == "triangle":
            v = 2 / math.pi * math.asin(math.sin(phase))
        else:
            v = math.sin(phase)
        gain = envelope(i, count, attack, release) * (math.exp(-decay * i / RATE) if decay else 1.0)
        out.append(v * gain)
    return out


def noise(seed, seconds, decay):
    state = seed or 1
    count = int(seconds * RATE)
    out = []
    low = 0.0
    for i in range(count):
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        white = state / 0x3FFFFFFF - 1.0
        low += 0.25 * (white - low)      # a little low-pass, so bursts thump rather than hiss
        out.append(low * 2.0 * math.exp(-decay * i / RATE) * envelope(i, count, 0.002, 0.02))
    return out


def sweep(f0, f1, seconds):
    count = int(seconds * RATE)
    out, phase = [], 0.0
    for i in range(count):
        freq = f0 + (f1 - f0) * i / count
        phase += 2 * math.pi * freq / RATE
        out.append(math.sin(phase) * envelope(i, count, 0.01, 0.05))
    return out


def mix(*parts):
    length = max(len(p) for p in parts)
    return [sum(p[i] for p in parts if i < len(p)) for i in range(length)]


def concat(*parts):
    return [v for p in parts for v in p]


def loop_tone(freqs, seconds):
    """A tone that loops without a seam: each partial makes whole cycles over the clip."""
    count = int(seconds * RATE)
    whole = [round(f * seconds) / seconds for f in freqs]
    return [sum(math.sin(2 * math.pi * f * i / RATE) for f in whole) / len(whole) for i in range(count)]


def effect(name):
    seed = seed_of(name)
    base = 330 + seed % 12 * 40          # each effect its own pitch
    if name.endswith("_loop") or name in ("incubator_run",):
        return loop_tone([base, base * 1.5], 0.5)
    if name.startswith(("weapon_", "hit_", "raid_weapon_")) or "explosion" in name or name in ("raid_attack",):
        body = noise(seed, 0.35 if "explosion" in name else 0.18, 18 if "explosion" in name else 30)
        return mix(body, tone(base / 3, 0.15, "triangle", decay=20))
    if name.startswith("skill_"):
        return sweep(base, base * 2.5, 0.25)
    if name.startswith(("msg_", "medal_", "vs")):
        step = 1.5 if ("lose" in name or "defeat" in name or "error" in name) else 1.26
        if step == 1.5:
            return concat(tone(base * 1.26, 0.14, release=0.02), tone(base, 0.22, decay=6))
        return concat(tone(base, 0.12, release=0.02), tone(base * step, 0.22, decay=6))
    if name.startswith(("result_", "gacha_", "incubator_", "raid_", "in_", "move_")):
        return concat(*(tone(base * r, 0.08, "triangle", release=0.02) for r in (1, 1.26, 1.5, 2)))
    # Buttons, slots, cards, toggles: one short blip.
    return tone(base * 2, 0.07, "square", attack=0.002, release=0.03, decay=25)


def music(kind, side):
    """Soft chords of the kind's key, each fading in and out, so the end meets the start in silence."""
    seed = seed_of(kind)
    root = 110 * 2 ** ((seed % 7) / 12)
    third = 2 ** (3 / 12) if side == "tessal" else 2 ** (4 / 12)
    chords = [(1, third, 1.5), (2 ** (5 / 12), 2 ** (5 / 12) * third, 2 ** (5 / 12) * 1.5),
              (2 ** (7 / 12), 2 ** (7 / 12) * third, 2 ** (7 / 12) * 1.5), (1, third, 1.5)]
    each = BGM_SECONDS / len(chords)
    out = []
    for chord in chords:
        count = int(each * RATE)
        for i in range(count):
            fade = math.sin(math.pi * i / count)     # zero at both ends of every chord
            v = sum(math.sin(2 * math.pi * root * r * i / RATE) for r in chord) / len(chord)
            out.append(v * fade)
    return out


def voice(name, kind):
    """A short warble: a voiced tone with a wandering pitch, higher for gremlins."""
    seed = seed_of(name)
    pitch = (520 if kind == "gremlin" else 160 + seed % 5 * 25)
    seconds = 0.3 + seed % 4 * 0.05
    count = int(seconds * RATE)
    out, phase = [], 0.0
    for i in range(count):
        t = i / RATE
        freq = pitch * (1 + 0.12 * math.sin(2 * math.pi * (4 + seed % 3) * t))
        phase += 2 * math.pi * freq / RATE
        v = math.sin(phase) + 0.5 * math.sin(2 * phase) + 0.25 * math.sin(3 * phase)
        syllables = 0.6 + 0.4 * math.sin(2 * math.pi * 6 * t)
        out.append(v / 1.75 * syllables * envelope(i, count, 0.02, 0.08))
    return out


def write_wav(path, samples):
    peak = max((abs(v) for v in samples), default=0) or 1.0
    scale = PEAK / peak
    os.makedirs(os.path.dirname(path), exist_ok=True)
    frames = b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, v * scale)) * 32767))) for v in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def main():
    entries = []
    # Clips of names the client no longer asks for go with the old set.
    shutil.rmtree(OUT, ignore_errors=True)

    def add(address, samples, label):
        file = address + ".wav"
        write_wav(os.path.join("content", file), samples)
        entries.append({"address": address, "file": file, "kind": "audio", "labels": ["Sound", label]})
        print(address)

    for name in enum_members(os.path.join("src", "core", "SfxKind.h"), "SfxKind"):
        add("sound/sfx/" + name, effect(name), "Sfx")
    for kind in enum_members(os.path.join("src", "core", "SoundPlayers.h"), "BgmKind"):
        for side in SIDES:
            add("sound/bgm/%s/%s" % (side, kind), music(kind, side), "Bgm")
    for kind, names in voice_files().items():
        for name in names:
            add("sound/voice/%s/%s" % (kind, name), voice(name, kind), "Voice")

    # The catalogue keeps every other entry; the sound entries are replaced as one section.
    catalog_path = os.path.join("content", "catalog.json")
    with open(catalog_path, encoding="utf-8") as f:
        catalog = json.load(f)
    others = [e for e in catalog.get("assets", []) if not e.get("address", "").startswith("sound/")]
    # Sorted by address, as the atlas generator leaves it.
    catalog["assets"] = sorted(others + entries, key=lambda e: e.get("address", ""))
    with open(catalog_path, "w", encoding="utf-8") as f:
        json.dump(catalog, f, indent=2, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()
