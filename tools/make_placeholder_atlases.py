#!/usr/bin/env python3
"""Writes placeholder sprite atlases for the sample content pack: for each atlas the client loads
("atlas/<name>"), a PNG page of labelled tiles (content/atlas/<name>.png) and its atlas document
(content/atlas/<name>.json), plus their entries in content/catalog.json (label "Atlas"). Also the single
pictures the client loads by address ("single/<name>.png", label "Single": the flags, the lobby's
backgrounds and the hulls of the ship design panel), one labelled tile each, and
the skeletons of the hero-family figures ("spine/hero_<image id>", labels "Hero" and "Spine"): the body
animations "11" (idle) to "17", the animations the character's lines name, and the animation pairs of
those lines ("aniParams"), for every hero of the sample hero table and both aides, and the pictures those
skeletons name for their bodies ("atlas/figure": a silhouette tile each). Each language's worded
picture atlas ("localization/<language>", label "Localization") holds one tile until a screen names its
worded pictures.

The atlas names come from src/core/ResourceAtlas.cpp; the sprite names follow the client's naming rules
with the ids of the sample tables in content/Table, and the literal names the code asks for. Each tile
shows its sprite name (and its atlas's name) in a tiny built-in font, so screens show recognisable
pictures. Python 3 standard library only. Run from the repository root."""
import json
import os
import re
import struct
import zlib

TILE = 96            # tile edge in pixels
MARGIN = 4
OUT = os.path.join("content", "atlas")
SINGLE_OUT = os.path.join("content", "single")
SPINE_OUT = os.path.join("content", "spine")
LOCALIZATION_OUT = os.path.join("content", "localization")
# The languages of the sample pack (src/core/LanguageUtil.cpp).
LANGUAGES = ["en", "ko"]
# The worded pictures of the recruitment screen, loaded one by one in the player's language.
LOCALIZED_SINGLES = ["hero_hire/" + n for n in (
    "deco_hire_advanced_01", "deco_hire_advanced_02", "deco_hire_special_01", "deco_hire_special_02", "hire_friendship",
    "hire_advanced", "hire_normal", "hire_special", "hire_tab_01", "hire_tab_02", "hire_tab_03", "hire_tab_04")]
# Seconds of each body animation of a figure; "11" is the idle loop.
BODY_SECONDS = {"11": 2.0, "12": 1.2, "13": 1.4, "14": 1.0, "15": 1.6, "16": 1.3, "17": 1.8}
LINE_SECONDS = 1.0
# The single pictures the client loads by address: the side flags and the lobby's side backgrounds.
SINGLES = ["img/flag_arvon", "img/flag_tessal", "bg/bg_lobby_01", "bg/bg_lobby_02"]
# The grounds words are laid over (the science dashboard's cards and their label frame, the top bar's side
# frames under the level and the empire name): drawn plain.
GROUND_SPRITES = {"img_science_card_reinforce", "img_science_card_tech", "frm_science_card_label", "frm_top_01", "frm_top_02"}
# The grounds a screen tints (a room's background, a window's panel, a button's face), by grey level: drawn
# plain and neutral, so the tint the screen gives shows as its own colour, darkened as the artwork would.
TINTED_GROUNDS = {"img_war_ready_bg": 48, "img_war_race_map": 56, "img_war_target_bg": 56, "btn_tech_research": 150}
# How much lighter than its ground a ground's name is drawn (of 255 per channel).
GROUND_NAME_SHADE = 3
# Pictures a player tells apart at a glance, where a small icon's name cannot be read: each its own tone.
# The three elements' icons (the race war's tiles and schedule panel) in the colours the elements are
# named for, red, blue and green.
ICON_TONES = {"icon_item_06": (150, 40, 40), "icon_item_07": (40, 70, 160), "icon_item_08": (40, 120, 60)}
# Marks small enough that a tile's name could not be read in them: a word of their own in large letters on
# a bright ground. The "new" mark stands on a button, a tab or a cell that holds something to look at.
MARKS = {"icon_new": ("new", (200, 36, 36))}
# The status bar's back button: an arrow pointing left, the way back.
BACK_ARROWS = {"btn_navi_back"}
# The hero grade badges the hero detail and profile windows load one by one (grades 1 to 6).
SINGLES += ["common/grade_01_%02d" % n for n in range(2, 8)]
# The gremlin maker: its two backgrounds, the result's grade 1 badge and the eggs' single pictures.
SINGLES += ["bg/bg_gacha_common_02", "bg/bg_gacha_result_02", "common/grade_01_01"]
SINGLES += ["item/item_%04d" % i for i in (1011, 1021, 1031)]
# The story dialogue's background for each side.
SINGLES += ["bg/bg_dialog_1_01", "bg/bg_dialog_2_01"]


def picture_singles():
    """The campaign chapters' pictures and the raid bosses' pictures of the sample tables."""
    chapters = len(table_rows("campaign_chapter")) or 1
    bosses = set(ids("raid_npc", "image")) | set(ids("campaign_npc", "image")) | set(ids("bounty_npc", "image"))
    return ["img/img_chapter_%02d" % n for n in range(1, chapters + 1)] + ["npc/npc_%d" % i for i in sorted(bosses)]
# Skeletal UI effects ("spine/<name>", label "Spine"): the hero detail window's frame, whose "show_text"
# event reveals the text block, and the glow behind the hero profile's name.
# The gremlin incubator's picture: a square of this many skeleton units around the machine's origin, with
# the three sockets where the maker's slots stand (their positions in the same units, as the maker places
# the empty slots) and the size of an ingredient's picture.
INCUBATOR_EDGE = 900
INCUBATOR_SOCKETS = [("tube", -333, 24.2), ("egg", 0, -81), ("tonic", 336, 31.5)]
INCUBATOR_SOCKET_SIZE = 180

UI_SKELETONS = {
    "fx_hero_detail": {"name": "fx_hero_detail", "bones": [{"name": "root"}], "skins": ["default"],
                       "events": {"show_text": {}},
                       "animations": {"idle": {"duration": 0.8, "events": [{"time": 0.3, "name": "show_text"}]}}},
    # The battle HUD: the start banner, whose "text_on" shows its caption and opens the info bar and
    # "text_off" clears the caption, and the two markers of the distance read-out.
    # Its one slot shows a labelled banner tile, so the banner is drawn rather than named.
    "fx_battle_start": {"name": "fx_battle_start", "bones": [{"name": "root"}], "skins": ["default"],
                        "slots": [{"name": "banner", "bone": "root", "attachment": "fx_battle_start"}],
                        "events": {"text_on": {}, "text_off": {}},
                        "animations": {"msg_on": {"duration": 1.6, "events": [{"time": 0.3, "name": "text_on"},
                                                                             {"time": 1.3, "name": "text_off"}]}}},
    # The ready room's "VS" between the two sides: "into" once, then "loop".
    "fx_war_vs": {"name": "fx_war_vs", "bones": [{"name": "root"}], "skins": ["default"],
                  "animations": {"into": {"duration": 0.5}, "loop": {"duration": 1.0}}},
    "fx_battle_distance": {"name": "fx_battle_distance", "bones": [{"name": "root"}], "skins": ["default"],
                           "animations": {"idle": {"duration": 1.0}}},
    "fx_hero_name": {"name": "fx_hero_name", "bones": [{"name": "root"}], "skins": ["default"],
                     "animations": {"idle": {"duration": 1.5}}},
    # The gremlin maker: the incubator's four animations, the hatch effect whose "end" raises the birth
    # events in order, the result title with its "show_name", the opening burst and the glitter.
    # The machine's picture spans its three sockets (see INCUBATOR_SOCKETS).
    "gremlin_incubator": {"name": "gremlin_incubator", "skeleton": {"width": INCUBATOR_EDGE, "height": INCUBATOR_EDGE},
                          "bones": [{"name": "root"}], "skins": ["default"],
                          "slots": [{"name": "machine", "bone": "root", "attachment": "gremlin_incubator"}],
                          "animations": {"idle": {"duration": 1.0}, "start": {"duration": 0.6}, "run": {"duration": 1.2},
                                         "end": {"duration": 0.8}}},
    "fx_gremlin_hatch": {"name": "fx_gremlin_hatch", "bones": [{"name": "root"}], "skins": ["default"],
                         "events": {"start": {}, "incubator_back_off": {}, "gremlin_black_start": {}, "gremlin_black_end": {}, "result": {}},
                         "animations": {"end": {"duration": 2.0, "events": [
                             {"time": 0.1, "name": "start"}, {"time": 0.3, "name": "incubator_back_off"},
                             {"time": 0.6, "name": "gremlin_black_start"}, {"time": 1.0, "name": "gremlin_black_end"},
                             {"time": 1.4, "name": "result"}]}}},
    "fx_gremlin_result_name": {"name": "fx_gremlin_result_name", "bones": [{"name": "root"}], "skins": ["default"],
                               "events": {"show_name": {}},
                               "animations": {"idle": {"duration": 0.8, "events": [{"time": 0.4, "name": "show_name"}]}}},
    "fx_gremlin_open": {"name": "fx_gremlin_open", "bones": [{"name": "root"}], "skins": ["default"],
                        "animations": {"flore": {"duration": 0.7}}},
    "fx_gremlin_glitter": {"name": "fx_gremlin_glitter", "bones": [{"name": "root"}], "skins": ["default"],
                           "animations": {"idle": {"duration": 1.0}}},
}


def recruit_skeleton(name, animations):
    """A recruitment effect: `animations` maps a name to (seconds, [(event, time), ...])."""
    events = sorted({e for _, keys in animations.values() for e, _ in keys})
    return {"name": name, "bones": [{"name": "root"}], "skins": ["default"], "events": {e: {} for e in events},
            "animations": {a: {"duration": d, "events": [{"name": e, "time": at} for e, at in keys]}
                           for a, (d, keys) in animations.items()}}


# The recruitment's effects: the opening, the card back (its "next" lets the next card start), the card
# effects, the reveal with its darkening, lighting and result events, the glitter, the name plate.
REVEAL_EVENTS = [("text_on", 0.2), ("ch_black_vfx_start", 0.3), ("ch_black_end", 1.0), ("result", 1.3), ("text_off", 1.6)]
UI_SKELETONS.update({
    "fx_recruit_opening": recruit_skeleton("fx_recruit_opening", {"idle": (0.8, [])}),
    "fx_recruit_card": recruit_skeleton("fx_recruit_card", {
        "show_R": (0.4, [("next", 0.1)]), "change_SR": (0.6, [("particle", 0.3)]), "idle_R": (1.0, []), "idle_SR": (1.0, []),
        "flip_R": (0.4, [("flip", 0.1), ("particle", 0.2)]), "flip_SR": (0.5, [("flip", 0.1), ("particle", 0.3)]), "end": (0.3, [])}),
    "fx_recruit_card_sr": recruit_skeleton("fx_recruit_card_sr", {"change": (1.0, []), "idle": (1.0, [])}),
    "fx_recruit_rotate": recruit_skeleton("fx_recruit_rotate", {"idle": (0.8, [])}),
    "fx_recruit_open": recruit_skeleton("fx_recruit_open", {"idle_R": (1.8, REVEAL_EVENTS), "idle_SR": (2.2, REVEAL_EVENTS),
                                                            "end": (0.3, [])}),
    "fx_recruit_glitter": recruit_skeleton("fx_recruit_glitter", {"idle": (1.2, [])}),
    "fx_recruit_name": recruit_skeleton("fx_recruit_name", {"idle": (0.6, [("show_name", 0.2)])}),
    "fx_recruit_gacha": recruit_skeleton("fx_recruit_gacha", {"idle": (0.8, [])}),
})
# The battle's skill cut-ins: the small cut-in's light, upper and lower layers ("skill_small", 2 s; the
# lower layer's events bring the hero and the skill icon in and out), the large cut-ins' plain and event
# layers (one looping animation per large cut-in, 3 s, with the character and skill events), and the
# start banner's "msg_on" with its text events.
SMALL_CUTIN_EVENTS = [("ch_in", 0.2), ("skill_in_start", 0.4), ("skill_in_end", 0.7), ("skill_out_start", 1.4), ("skill_out_end", 1.7)]
LARGE_CUTIN_EVENTS = [("Ani_Start", 0.0), ("Ch_In", 0.3), ("Skill_In", 0.6), ("Skill_Out", 2.0), ("Ch_Out", 2.3), ("Ani_End", 2.9)]
UI_SKELETONS.update({
    "fx_battle_skill_small_light": recruit_skeleton("fx_battle_skill_small_light", {"skill_small": (2.0, [])}),
    "fx_battle_skill_small_upper": recruit_skeleton("fx_battle_skill_small_upper", {"skill_small": (2.0, [])}),
    "fx_battle_skill_small_lower": recruit_skeleton("fx_battle_skill_small_lower", {"skill_small": (2.0, SMALL_CUTIN_EVENTS)}),
    "fx_battle_skill_large_none": recruit_skeleton("fx_battle_skill_large_none",
                                                   {"skill_large_%02d" % n: (3.0, []) for n in range(1, 10)}),
    "fx_battle_skill_large_event": recruit_skeleton("fx_battle_skill_large_event",
                                                    {"skill_large_%02d" % n: (3.0, LARGE_CUTIN_EVENTS) for n in range(1, 10)}),
    "fx_battle_msg": recruit_skeleton("fx_battle_msg", {"msg_on": (1.6, [("text_on", 0.3), ("text_off", 1.3)])}),
})
# The race map's bonus arrow: one looping animation per clock, in either side's skin.
UI_SKELETONS["fx_war_buff_arrow"] = {"name": "fx_war_buff_arrow", "bones": [{"name": "root"}], "skins": ["default", "arvon", "tessal"],
                                     "animations": {str(c): {"duration": 1.0} for c in (2, 4, 6, 8, 10, 12)}}
# The medal exchange's box: the opening, the waiting loop, and per reward a once animation with its
# reward events ("item_in" shows an item; "ch_in" brings the hero's silhouette, "ch_open" lights him) and
# its loop.
UI_SKELETONS.update({
    "fx_medal_change": recruit_skeleton("fx_medal_change", {
        "1_opening": (0.8, []), "2_box_loop": (1.0, []), "3_1_get_item": (1.0, [("item_in", 0.6)]), "3_2_get_item_loop": (1.0, []),
        "4_1_get_ch": (2.0, [("ch_in", 0.4), ("ch_open", 1.6)]), "4_2_get_ch_loop": (1.0, [])}),
})
# The daily calendars' take effect (its "check" marks the day) and the mission point box (closed, the
# waiting loop of a claimable box, opened).
UI_SKELETONS.update({
    "fx_daily_take": recruit_skeleton("fx_daily_take", {"take": (0.8, [("check", 0.35)])}),
    "fx_mission_point_box": recruit_skeleton("fx_mission_point_box", {"on": (0.5, []), "ready": (1.0, []), "off": (0.5, [])}),
})
# The world sprites of the lobby's background layers (src/core/BackgroundPrefabs.cpp).
BACKGROUND_SPRITES = ["bg_lobby_far", "bg_lobby_arvon", "bg_lobby_arvon_blur", "bg_lobby_tessal", "bg_lobby_tessal_blur",
                      "bg_lobby_common"]
# The backgrounds stretched over a whole screen are grounds as well: at full size their names would be
# drawn a screen wide behind every label.
GROUND_SPRITES |= set(BACKGROUND_SPRITES) | {"img_battle_background"}

# 3x5 glyphs (capital shapes), rows top to bottom, '#' is ink.
FONT = {
    "a": ".#./#.#/###/#.#/#.#", "b": "##./#.#/##./#.#/##.", "c": ".##/#../#../#../.##", "d": "##./#.#/#.#/#.#/##.",
    "e": "###/#../##./#../###", "f": "###/#../##./#../#..", "g": ".##/#../#.#/#.#/.##", "h": "#.#/#.#/###/#.#/#.#",
    "i": "###/.#./.#./.#./###", "j": "..#/..#/..#/#.#/.#.", "k": "#.#/#.#/##./#.#/#.#", "l": "#../#../#../#../###",
    "m": "#.#/###/###/#.#/#.#", "n": "##./#.#/#.#/#.#/#.#", "o": ".#./#.#/#.#/#.#/.#.", "p": "##./#.#/##./#../#..",
    "q": ".#./#.#/#.#/##./.##", "r": "##./#.#/##./#.#/#.#", "s": ".##/#../.#./..#/##.", "t": "###/.#./.#./.#./.#.",
    "u": "#.#/#.#/#.#/#.#/###", "v": "#.#/#.#/#.#/#.#/.#.", "w": "#.#/#.#/###/###/#.#", "x": "#.#/#.#/.#./#.#/#.#",
    "y": "#.#/#.#/.#./.#./.#.", "z": "###/..#/.#./#../###", "0": "###/#.#/#.#/#.#/###", "1": ".#./##./.#./.#./###",
    "2": "##./..#/.#./#../###", "3": "##./..#/.#./..#/##.", "4": "#.#/#.#/###/..#/..#", "5": "###/#../##./..#/##.",
    "6": ".##/#../###/#.#/###", "7": "###/..#/.#./.#./.#.", "8": "###/#.#/###/#.#/###", "9": "###/#.#/###/..#/##.",
    "_": ".../.../.../.../###", "-": ".../.../###/.../...", "?": "##./..#/.#./.../.#.",
}


def glyph(ch):
    return FONT.get(ch, FONT["?"]).split("/")


class Page:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = bytearray(width * height * 3)

    def fill(self, x, y, w, h, rgb):
        for row in range(max(0, y), min(self.height, y + h)):
            start = (row * self.width + max(0, x)) * 3
            end = (row * self.width + min(self.width, x + w)) * 3
            self.pixels[start:end] = bytes(rgb) * ((end - start) // 3)

    def text(self, x, y, s, scale, rgb):
        for i, ch in enumerate(s):
            for r, line in enumerate(glyph(ch)):
                for c, cell in enumerate(line):
                    if cell == "#":
                        self.fill(x + (i * 4 + c) * scale, y + r * scale, scale, scale, rgb)

    def png(self):
        raw = b"".join(b"\x00" + bytes(self.pixels[r * self.width * 3:(r + 1) * self.width * 3]) for r in range(self.height))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def wrap(label, per_line):
    """Splits a sprite name into lines, preferring breaks after '_'."""
    lines, cur = [], ""
    for part in re.findall(r"[^_]+_?|_", label):
        while len(part) > per_line:
            if cur:
                lines.append(cur)
                cur = ""
            lines.append(part[:per_line])
            part = part[per_line:]
        if len(cur) + len(part) > per_line:
            lines.append(cur)
            cur = ""
        cur += part
    if cur:
        lines.append(cur)
    return lines


def colour_of(name):
    # Dark tones, one a name: the labels the screens set over a picture are mostly light (white, cream,
    # yellow), and they must stand out from the placeholder as they would from the artwork.
    h = zlib.crc32(name.encode()) & 0xFFFFFF
    return (16 + (h & 0x3F), 16 + ((h >> 8) & 0x3F), 16 + ((h >> 16) & 0x3F))


def draw_atlas(atlas, sprites):
    cols = max(1, int(len(sprites) ** 0.5 + 0.999))
    rows = (len(sprites) + cols - 1) // cols
    page = Page(cols * TILE, rows * TILE)
    base = colour_of(atlas)
    entries = []
    for i, name in enumerate(sprites):
        col, row = i % cols, i // cols
        x, y = col * TILE, row * TILE
        if name in TINTED_GROUNDS:
            # No frame: stretched over a whole room, a tile's edge would stand out as a band.
            ground = (TINTED_GROUNDS[name],) * 3
            page.fill(x, y, TILE, TILE, ground)
        else:
            ground = ICON_TONES.get(name, base)
            page.fill(x, y, TILE, TILE, tuple(c // 2 for c in ground))
            page.fill(x + 2, y + 2, TILE - 4, TILE - 4, ground)
        if name in BACK_ARROWS:
            page.fill(x, y, TILE, TILE, (44, 56, 72))
            mid, head = y + TILE // 2, TILE // 3
            for dy in range(-head, head + 1):
                # The head: a triangle whose point is at the left, then the shaft to the right.
                left = x + 16 + abs(dy)
                page.fill(left, mid + dy, head - abs(dy) // 2, 1, (240, 240, 240))
            page.fill(x + 16 + head // 2, mid - 6, TILE - 32 - head // 2, 12, (240, 240, 240))
            entries.append({"name": name, "x": x, "y": page.height - y - TILE, "width": TILE, "height": TILE})
            continue
        if name in MARKS:
            word, tone = MARKS[name]
            page.fill(x, y, TILE, TILE, tone)
            scale = (TILE - 2 * MARGIN) // (len(word) * 4)
            page.text(x + (TILE - (len(word) * 4 - 1) * scale) // 2, y + (TILE - 5 * scale) // 2, word, scale, (255, 255, 255))
            entries.append({"name": name, "x": x, "y": page.height - y - TILE, "width": TILE, "height": TILE})
            continue
        if name in GROUND_SPRITES or name in TINTED_GROUNDS or name.startswith("bg/"):
            # A ground that words are laid over (a single background, "bg/...", fills a whole screen): its
            # name small along its foot, a shade off the ground's own colour. Stretched over a screen or a
            # card, each pixel of the letters becomes a block many pixels wide, and brighter letters would
            # stand a screen wide behind the words laid over the ground; this shade only just shows.
            faint = tuple(c + GROUND_NAME_SHADE for c in ground)
            for n, line in enumerate(wrap(name.rsplit("/", 1)[-1], (TILE - 2 * MARGIN) // 4)[:2]):
                page.text(x + MARGIN, y + TILE - MARGIN - 12 + n * 6, line, 1, faint)
            entries.append({"name": name, "x": x, "y": page.height - y - TILE, "width": TILE, "height": TILE})
            continue
        page.text(x + MARGIN, y + MARGIN, atlas[:22], 1, (160, 160, 160))
        lines = wrap(name, (TILE - 2 * MARGIN) // 8)
        top = y + MARGIN + 10 + max(0, (TILE - 18 - len(lines) * 12) // 2)
        for n, line in enumerate(lines[:6]):
            page.text(x + (TILE - len(line) * 8 + 2) // 2, top + n * 12, line, 2, (255, 255, 255))
        # Sprite rectangles count from the page's lower-left corner, as the engine's rectangles do.
        entries.append({"name": name, "x": x, "y": page.height - y - TILE, "width": TILE, "height": TILE})
    return page, entries


def draw_incubator(page, x, y, edge):
    """The incubator: a machine's body across the tile, its name along the top and a labelled socket for
    each ingredient where the maker's slot for it stands, so a player sees where to touch."""
    scale = edge / INCUBATOR_EDGE
    page.fill(x + 4, y + edge // 4, edge - 8, edge // 2, (52, 60, 72))
    page.fill(x + 6, y + edge // 4 + 2, edge - 12, edge // 2 - 4, (34, 40, 50))
    label = "gremlin_incubator"
    page.text(x + (edge - len(label) * 4) // 2, y + edge // 4 + 6, label, 1, (200, 205, 215))
    half = int(INCUBATOR_SOCKET_SIZE * scale / 2)
    for word, sx, sy in INCUBATOR_SOCKETS:
        cx, cy = x + edge // 2 + int(sx * scale), y + edge // 2 - int(sy * scale)
        page.fill(cx - half, cy - half, 2 * half, 2 * half, (120, 170, 190))
        page.fill(cx - half + 2, cy - half + 2, 2 * half - 4, 2 * half - 4, (22, 30, 38))
        page.text(cx - len(word) * 2, cy - 3, word, 1, (235, 235, 235))


def draw_figures(sprites):
    """The figures' pictures: a standing silhouette (a round head over shoulders and a body) on a dark
    tile, tinted by the name, with the name small along the foot, so a figure reads as a figure."""
    edge = 2 * TILE
    cols = max(1, int(len(sprites) ** 0.5 + 0.999))
    rows = (len(sprites) + cols - 1) // cols
    page = Page(cols * edge, rows * edge)
    entries = []
    for i, name in enumerate(sprites):
        x, y = (i % cols) * edge, (i // cols) * edge
        tint = colour_of(name)
        page.fill(x, y, edge, edge, (24, 28, 36))
        if name == "gremlin_incubator":
            draw_incubator(page, x, y, edge)
            entries.append({"name": name, "x": x, "y": page.height - y - edge, "width": edge, "height": edge})
            continue
        if name.startswith("fx_"):
            # An effect's picture is a band across its tile with its name, not a standing figure.
            page.fill(x, y + edge // 3, edge, edge // 3, tint)
            label = name[:(edge - 2 * MARGIN) // 8]
            page.text(x + (edge - len(label) * 8) // 2, y + edge // 2 - 5, label, 2, (235, 235, 235))
            entries.append({"name": name, "x": x, "y": page.height - y - edge, "width": edge, "height": edge})
            continue
        light = tuple(min(255, c + 90) for c in tint)
        cx, head = x + edge // 2, edge // 7
        for r in range(-head, head + 1):
            half = int((head * head - r * r) ** 0.5)
            page.fill(cx - half, y + edge // 5 + head + r, 2 * half, 1, light)
        for r in range(edge // 2):
            half = edge // 6 + r // 4
            page.fill(cx - half, y + edge // 5 + 2 * head + 6 + r, 2 * half, 1, tint)
        label = name[:(edge - 2 * MARGIN) // 4]
        page.text(x + (edge - len(label) * 4) // 2, y + edge - MARGIN - 6, label, 1, (235, 235, 235))
        entries.append({"name": name, "x": x, "y": page.height - y - edge, "width": edge, "height": edge})
    return page, entries


# ---- what the client asks for ----------------------------------------------------------------

def table_rows(name):
    with open(os.path.join("content", "Table", "en", name + ".json"), encoding="utf-8") as f:
        doc = json.load(f)
    while isinstance(doc, dict) and len(doc) == 1:
        doc = next(iter(doc.values()))
    return doc if isinstance(doc, list) else []


def ids(table, field):
    return sorted({r[field] for r in table_rows(table) if isinstance(r, dict) and isinstance(r.get(field), int) and r[field] > 0})


def atlas_names():
    with open(os.path.join("src", "core", "ResourceAtlas.cpp"), encoding="utf-8") as f:
        source = f.read()
    block = re.search(r"AtlasNames\(\)\s*\{.*?=\s*\{(.*?)\};", source, re.S).group(1)
    return re.findall(r'"([a-z_]+)"', block)


def source_literals(pattern):
    """String literals of src/ that match `pattern` (names the code asks for by name)."""
    found = set()
    for root, _, files in os.walk("src"):
        for f in files:
            if f.endswith((".cpp", ".h")):
                with open(os.path.join(root, f), encoding="utf-8") as src:
                    found.update(m for m in re.findall(r'"([a-z][a-z0-9_]*)"', src.read()) if re.fullmatch(pattern, m))
    return found


def hero_res_id(image_id):
    if image_id in (701, 702):
        return "hero_%03d_1" % image_id
    if 801 <= image_id <= 810 or 851 <= image_id <= 860 or 901 <= image_id <= 910 or image_id == 1301:
        return "npc_%03d" % image_id
    return "hero_%03d_%02d_%d" % (image_id // 1000, (image_id // 10) % 100, image_id % 10)


def science_res_id(img):
    if img < 100:
        return "science_%02d" % img
    if img < 1000:
        return "science_%02d_%02d" % (img // 100, img % 100)
    return "science_%02d_%02d_%d" % ((img // 1000) % 100, (img // 10) % 100, img % 10)


# Parts with a picture of their own; every other part shows the picture of its grade 1.
OWN_EQUIPMENT_PICTURES = {2136, 2236, 2336, 2436, 3401, 3501, 3601, 3701, 4301, 4401, 4501, 4601, 4701}


def equipment_image(part_id):
    return part_id if part_id in OWN_EQUIPMENT_PICTURES else part_id // 10 * 10 + 1


def hull_singles():
    """The single hull pictures of the ship design panel: "fleet/arvon/fleet_<hull id>" (hulls share the one side)."""
    return ["fleet/arvon/fleet_%d" % i for i in ids("ship_data", "id")]


def sprite_names():
    grades = ["grade_%02d_%02d" % (kind, g) for kind in (1, 2, 3) for g in range(1, 8)]
    icons = source_literals(r"(icon|btn|frm|img|mark|txt|deco)_[a-z0-9_]+")
    icons |= {"grade_deco_%02d" % g for g in (1, 2)}
    icons |= {"icon_status_%02d" % (n + 7) for n in range(5)} | {"frm_top_%02d" % s for s in (1, 2)}
    # The hero detail window's four stat rows.
    icons |= {"icon_stat_%03d" % n for n in range(1, 5)}
    # The recruitment's cost icons.
    icons |= {"ticket_%03d" % n for n in range(1, 5)} | {"item_diamond"}
    ships = sorted(set(ids("ship_data", "id")) | {1108, 1208, 1308, 1408})
    fleet = ["fleet_%d" % b for b in ships]
    npc_images = set(range(801, 811)) | set(range(851, 861)) | set(range(901, 911)) | {1301}
    # The enemy ships and weapons of the target window, and the campaign rounds' reward icons.
    # An NPC row's icon numbers list one ship kind or weapon kind per decimal digit (zeros dropped).
    npc_ship_icons = set(range(1, 10))
    npc_weapon_icons = set(range(1, 10))
    round_drops = set(ids("campaign", "drop")) | {101}
    heroes = {hero_res_id(i) for i in set(ids("hero_name", "heroId")) | {701, 702, 301012}}
    # A gremlin's picture carries its grade plus one: "gremlin_<main option>_<1 to 7>".
    gremlins = ["gremlin_%02d_%d" % (tid, g) for tid in ids("gremlin_data", "tid") for g in range(1, 8)]
    # The formations of the formation table and of the research tree.
    forms = ["form_%d" % i for i in sorted(set(ids("ship_formation", "id"))
                                           | {r["id"] for r in table_rows("tech_research") if isinstance(r, dict) and r.get("show") == 9})]
    names = {
        "common": grades + sorted(icons) + ["science_01_%04d" % i for i in ships] + BACKGROUND_SPRITES,
        # The race map's bonus icons are numbered at run time.
        "common_small": sorted(icons | {"icon_war_%02d" % n for n in range(2, 7)}),
        "effect": ["fx_tube_normal", "fx_tube_adv", "fx_tube_rare"],
        "war": sorted(source_literals(r"thm_[a-z0-9]+") | {"marker_war_arvon", "marker_war_tessal"}),
        "npc_war": ["fleet_%d" % i for i in sorted(npc_ship_icons)] + ["reward_%d_round" % d for d in sorted(round_drops)],
        "hero": sorted(heroes),
        "npc": ["npc_%03d" % i for i in sorted(npc_images)],
        # The booster rows show the items 603 to 606 by attribute.
        "item": ["item_unknown"] + ["item_%04d" % i for i in sorted(set(ids("item", "id")) | set(range(603, 607)))],
        "gremlin": gremlins, "gremlin_long": gremlins, "gremlin_vertical": gremlins,
        "island_long": ["island_%02d" % e for e in range(1, 7)],
        "island_small": ["island_%02d" % e for e in range(1, 7)],
        "shop": ["shop_%04d" % i for i in ids("shop", "id")],
        "science": [science_res_id(i) for i in ids("tech_research", "id")]
        + ["science_02_%04d" % i for i in ids("tech_reinforce", "id")],
        "skill": ["ability_%03d" % i for i in sorted(set(ids("hero_ability", "image")) | set(ids("hero_ability", "jid")))]
        + sorted({"skill_%02d" % (i % 100) for i in ids("hero_skill", "id")})
        # Apostle skills (above 900) keep their whole number.
        + sorted({"skill_%03d" % i for i in ids("hero_skill", "id") if 900 < i <= 3000})
        + ["leader_%04d" % i for i in ids("hero_leaderskill", "id")],
        "tech_equipment": sorted({"eq_%d" % equipment_image(i)
                                  for t in ("weapon_data", "ship_engine", "ship_armor", "ship_device") for i in ids(t, "id")}
                                 # The equipment technologies of the research trees (weapons, engines, armour,
                                 # devices and the alien kinds).
                                 | {"eq_%d" % equipment_image(r["id"]) for r in table_rows("tech_research")
                                    if isinstance(r, dict) and r.get("show") in (1, 2, 3, 4, 6, 7, 8, 11, 12)}),
        "tech_formation": forms, "tech_formation_small": forms, "war_formation": forms,
        "title": ["title_%03d" % i for i in ids("title", "id")] + ["title_frame_%02d" % n for n in range(1, 11)],
    }
    for side in ("arvon", "tessal"):
        for size in ("long", "ship", "small"):
            names["fleet_%s_%s" % (size, side)] = fleet
    # The mission rewards' resource icons and the calendars' action and war point icons; the drop
    # events' own items, named "item_<id>" without padding.
    names["common"] = sorted(set(names["common"]) | {"item_gold", "item_mineral", "item_AP", "item_warpoint"}
                             # The booster time grades and the target window's weapon icons.
                             | {"grade_04_%02d" % g for g in range(3)} | {"icon_stat_12%d" % w for w in npc_weapon_icons})
    names["item"] = names["item"] + sorted({"item_%d" % r["needitem"] for r in table_rows("drop_event")
                                            if isinstance(r, dict) and r.get("needitem")})
    # The science tree kinds' icons, by science resource id: the two dashboard cards (1 and 2), the
    # reinforcement categories (201 to 203), the technology families (101 to 104), the fleet's parts (1011
    # to 1014) and the alien kinds (0). The dashboard cards' grounds and label frame ("img_science_card_*",
    # "frm_science_card_label") come with the names the source asks for.
    names["science"] = names["science"] + [science_res_id(i) for i in (0, 1, 2, 101, 102, 103, 104, 201, 202, 203, 1011, 1012, 1013, 1014)]
    return names


def words_of(image_id):
    """The lines of a character in the aide, hero and NPC words tables, in table order."""
    lines = []
    for table in ("aide_words", "hero_words", "npc_words"):
        for group in table_rows(table):
            ids = set()
            for v in (group.get("chs") or {}).values():
                try:
                    ids.add(int(str(v).strip()))
                except ValueError:
                    pass
            if image_id in ids:
                lines += group.get("ments") or []
    return lines


def skeleton(image_id):
    """A placeholder skeleton: a body that bobs through each animation and a face above it."""
    pairs = {}
    seconds = dict(BODY_SECONDS)
    for line in words_of(image_id):
        body, second = str(line.get("ani_id1", "")).strip(), str(line.get("ani_id2", "")).strip()
        for name in (body, second):
            if name:
                seconds.setdefault(name, LINE_SECONDS)
        if body and second and second not in pairs.setdefault(body, []):
            pairs[body].append(second)
    animations = {}
    for name, d in seconds.items():
        lift = 6 if name == "11" else 18
        animations[name] = {"duration": d, "bones": {"body": [{"time": 0, "x": 0, "y": 0}, {"time": d / 2, "x": 0, "y": lift},
                                                               {"time": d, "x": 0, "y": 0}]}}
    name = "hero_%d" % image_id
    return {"name": name, "bones": [{"name": "root"}, {"name": "body", "parent": "root"}, {"name": "face", "parent": "body", "y": 320}],
            "slots": [{"name": "body", "bone": "body", "attachment": name}], "skins": ["default"], "animations": animations,
            "aniParams": [{"track0": body, "track1": seconds} for body, seconds in pairs.items()]}


def gremlin_figure_ids():
    return sorted({tid * 10 + grade + 1 for tid in ids("gremlin_data", "tid") for grade in range(1, 8)})


def gremlin_skeleton(image_id):
    name = "gremlin_%d" % image_id
    return {"name": name, "bones": [{"name": "root"}, {"name": "body", "parent": "root"}],
            "slots": [{"name": "body", "bone": "body", "attachment": name}], "skins": ["default"],
            "animations": {"idle": {"duration": 1.5, "bones": {"body": [{"time": 0, "x": 0, "y": 0}, {"time": 0.75, "x": 0, "y": 8},
                                                                         {"time": 1.5, "x": 0, "y": 0}]}},
                           "joy": {"duration": 1.0}}}


def figure_ids():
    # Computer-run commanders stand in the target window and the ready room as figures too.
    npcs = set(ids("bounty_npc", "image")) | set(ids("campaign_npc", "image")) | set(ids("raid_npc", "image"))
    return sorted(set(ids("hero_name", "heroId")) | {701, 702} | npcs)


def main():
    os.makedirs(OUT, exist_ok=True)
    known = sprite_names()
    entries = []
    for atlas in atlas_names():
        # An atlas whose names the code builds only at run time still gets one tile, named after itself.
        sprites = list(dict.fromkeys(known.get(atlas) or [atlas]))
        page, rects = draw_atlas(atlas, sprites)
        with open(os.path.join(OUT, atlas + ".png"), "wb") as f:
            f.write(page.png())
        with open(os.path.join(OUT, atlas + ".json"), "w", encoding="utf-8") as f:
            json.dump({"name": atlas, "page": atlas + ".png", "sprites": rects}, f, indent=1)
            f.write("\n")
        entries.append({"address": "atlas/" + atlas, "file": "atlas/%s.json" % atlas, "kind": "atlas", "labels": ["Atlas"]})
        print("atlas/%s: %d sprites" % (atlas, len(sprites)))

    for name in SINGLES + hull_singles() + picture_singles():
        page, _ = draw_atlas("single", [name])
        path = os.path.join(SINGLE_OUT, name + ".png")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(page.png())
        address = "single/%s.png" % name
        entries.append({"address": address, "file": address, "kind": "sprite", "labels": ["Single"]})
        print(address)

    # Each language's single worded pictures ("<language>/single/<name>.png", label "Localization", kept
    # under localization/): the recruitment screen's decorations.
    for lang in LANGUAGES:
        for name in LOCALIZED_SINGLES:
            page, _ = draw_atlas(lang, [name])
            address = "%s/single/%s.png" % (lang, name)
            file = "localization/" + address
            path = os.path.join("content", file)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(page.png())
            entries.append({"address": address, "file": file, "kind": "sprite", "labels": ["Localization"]})
            print(address)

    for lang in LANGUAGES:
        atlas = "localization_" + lang
        page, rects = draw_atlas(atlas, [atlas])
        os.makedirs(LOCALIZATION_OUT, exist_ok=True)
        with open(os.path.join(LOCALIZATION_OUT, lang + ".png"), "wb") as f:
            f.write(page.png())
        with open(os.path.join(LOCALIZATION_OUT, lang + ".json"), "w", encoding="utf-8") as f:
            json.dump({"name": "localization/" + lang, "page": lang + ".png", "sprites": rects}, f, indent=1)
            f.write("\n")
        address = "localization/" + lang
        entries.append({"address": address, "file": address + ".json", "kind": "atlas", "labels": ["Localization"]})
        print(address)

    os.makedirs(SPINE_OUT, exist_ok=True)
    for image_id in figure_ids():
        address = "spine/hero_%d" % image_id
        with open(os.path.join("content", address + ".json"), "w", encoding="utf-8") as f:
            json.dump(skeleton(image_id), f, indent=1)
            f.write("\n")
        entries.append({"address": address, "file": address + ".json", "kind": "skeleton", "labels": ["Hero", "Spine"]})
        print(address)

    # Gremlin figures ("spine/gremlin_<image id>", labels "Gremlin" and "Spine"): every species of the
    # sample gremlin table in grades 1 to 7, an idle loop and one emotion.
    for image_id in gremlin_figure_ids():
        address = "spine/gremlin_%d" % image_id
        with open(os.path.join("content", address + ".json"), "w", encoding="utf-8") as f:
            json.dump(gremlin_skeleton(image_id), f, indent=1)
            f.write("\n")
        entries.append({"address": address, "file": address + ".json", "kind": "skeleton", "labels": ["Gremlin", "Spine"]})
        print(address)

    for name, descriptor in UI_SKELETONS.items():
        address = "spine/" + name
        with open(os.path.join("content", address + ".json"), "w", encoding="utf-8") as f:
            json.dump(descriptor, f, indent=1)
            f.write("\n")
        entries.append({"address": address, "file": address + ".json", "kind": "skeleton", "labels": ["Spine"]})
        print(address)

    # The pictures the figures' skeletons name for their bodies, so a figure is drawn as one rather than
    # as its name (one atlas of the pack, "atlas/figure").
    figures = sorted({"hero_%d" % i for i in figure_ids()} | {"gremlin_%d" % i for i in gremlin_figure_ids()}
                     | {slot["attachment"] for d in UI_SKELETONS.values() for slot in d.get("slots", []) if slot.get("attachment")})
    page, rects = draw_figures(figures)
    with open(os.path.join(OUT, "figure.png"), "wb") as f:
        f.write(page.png())
    with open(os.path.join(OUT, "figure.json"), "w", encoding="utf-8") as f:
        json.dump({"name": "figure", "page": "figure.png", "sprites": rects}, f, indent=1)
        f.write("\n")
    entries.append({"address": "atlas/figure", "file": "atlas/figure.json", "kind": "atlas", "labels": ["Atlas"]})
    print("atlas/figure: %d figures" % len(figures))

    # The catalogue keeps every other entry; the atlas, single, skeleton and worded picture entries are
    # replaced as one section.
    catalog_path = os.path.join("content", "catalog.json")
    with open(catalog_path, encoding="utf-8") as f:
        catalog = json.load(f)
    others = [e for e in catalog.get("assets", []) if not e.get("address", "").startswith(("atlas/", "single/", "spine/", "localization/")
                                                                                   + tuple(lang + "/single/" for lang in LANGUAGES))]
    # Sorted by address, so either generator leaves the same file.
    catalog["assets"] = sorted(others + entries, key=lambda e: e.get("address", ""))
    with open(catalog_path, "w", encoding="utf-8") as f:
        json.dump(catalog, f, indent=2, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()
