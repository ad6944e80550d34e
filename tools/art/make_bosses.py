"""The seven bosses and what they bring along. Each keeps a dark core for its hit points."""

from brushes import aura, glint, glow, jewel, lamp, neon, plate, spike
from shapes import arc, around, between, both_sides, box, placed, points, polar, ring, symmetric
from sprite import Sprite
from tones import (ACID, BASALT, BLUE, GOLD, ICE, INK, MAGENTA, ORANGE, PEARL, RED, STEEL,
                   TURQUOISE, VIOLET, WHITE, YELLOW)


def core(sprite, tone, outline):
    plate(sprite, placed(outline, scale=1.17), STEEL, 7, 0.5)
    sprite.polygon(outline, sprite.radial(0, 100, (0.45, INK), (0.8, tone.shadow), (1, tone.dark)))
    neon(sprite, outline + outline[:1], tone, 5)


def pair(paint, sprite, text, *style):
    """Paints an outline and its mirror image."""
    for outline in both_sides(points(text)):
        paint(sprite, outline, *style)


def spikes(sprite, tone, *rows):
    """Mirrored crystals, each row their root and tip, then their width."""
    for text, width in rows:
        root, tip = points(text)
        spike(sprite, root, tip, width, tone)
        if tip.real:
            spike(sprite, -root.conjugate(), -tip.conjugate(), width, tone)


def eyes(sprite, text, tone):
    for outline in both_sides(points(text)):
        sprite.polygon(outline, INK, stroke=INK, stroke_width=10)
        glow(sprite, sum(outline) / len(outline), 48, tone.base, 0.8)
        sprite.polygon(outline, tone.light, stroke=tone.at(0.6), stroke_width=4)


def saw(sprite, tone):
    """Spins: a wheel of scythes."""
    blade = points("-52,-116 -40,-182 14,-222 104,-208 44,-180 30,-150 42,-112")
    guard = points("-66,-96 -56,-164 -24,-186 -18,-146 28,-124 24,-90")
    plate(sprite, ring(18, 160, 140), STEEL, 6, 0.4)
    for angle in around(6):
        jewel(sprite, placed(blade, angle=angle), tone, placed([4 - 182j], angle=angle)[0])
    for angle in around(6):
        plate(sprite, placed(guard, angle=angle), STEEL, 6, 0.58)
        neon(sprite, placed(points("-39,-158 -39,-128 2,-116"), angle=angle), tone, 4)
    core(sprite, tone, ring(12, 90))


def wraith(sprite, tone):
    """Teleports: a hooded spectre between two drifting crescents."""
    spikes(sprite, tone, ("70,70 104,190", 36), ("36,90 52,214", 38), ("0,90 0,236", 44))
    pair(jewel, sprite, "128,-196 196,-126 226,-30 178,-44 164,-120", MAGENTA)
    pair(jewel, sprite, "178,-28 228,-14 208,84 148,160 174,62", tone)
    plate(sprite, symmetric("0,-232 58,-176 112,-92 146,20 116,92 60,124 0,136"), tone, 12, 0.32)
    plate(sprite, symmetric("0,-186 62,-134 104,-50 96,40"), STEEL, 6, 0.12)
    pair(neon, sprite, "116,-30 126,18 104,76", MAGENTA, 4)
    core(sprite, MAGENTA, symmetric("0,-76 62,-62 98,0 62,68 0,92"))
    eyes(sprite, "14,-112 54,-134 46,-108 22,-102", MAGENTA)
    jewel(sprite, symmetric("0,-174 11,-150 0,-126"), MAGENTA)


def crab(sprite, tone):
    """Bounces about with two satellites: a shell with raised claws."""
    for leg, foot in (("110,10 196,14 204,46 110,48", "192,26 228,122"),
                      ("96,50 168,84 156,114 84,86", "158,96 170,192"),
                      ("50,84 108,128 86,150 30,110", "94,134 84,222")):
        spikes(sprite, tone, (foot, 34))
        pair(plate, sprite, leg, STEEL, 6, 0.55)
    pair(plate, sprite, "104,-40 160,-96 190,-64 126,-4", STEEL, 7, 0.5)
    pair(jewel, sprite, "150,-102 104,-128 86,-186 128,-156 164,-140", tone)
    pair(jewel, sprite, "166,-120 164,-172 122,-226 192,-200 226,-136 208,-92", tone)
    pair(plate, sprite, "146,-122 184,-138 216,-108 200,-64 156,-70", STEEL, 7, 0.6)
    for joint in (181 - 100j, -181 - 100j):
        lamp(sprite, joint, 11, tone)
    spikes(sprite, PEARL, ("26,100 16,166", 24))
    plate(sprite, symmetric("0,-122 34,-148 84,-118 146,-30 132,54 64,116"), tone, 12, 0.3)
    pair(neon, sprite, "98,-70 126,-26 118,40", tone, 4)
    core(sprite, tone, box(-90, -72, 90, 78, 38))
    eyes(sprite, "16,-104 62,-120 58,-100 24,-94", YELLOW)


def golem(sprite, tone):
    """Gathers from rubble and swells until it bursts: a horned skull of molten rock."""
    pair(jewel, sprite, "118,-96 160,-140 164,-228 214,-150 204,-80 150,-40", tone)
    spikes(sprite, tone, ("48,-140 68,-214", 36), ("0,-140 0,-226", 42), ("130,50 220,84", 44))
    magma = symmetric("0,-164 106,-142 160,-50 158,64 108,160 50,196")
    sprite.polygon(magma,
                   sprite.radial(0, 200, (0.5, tone.light), (0.75, tone.bright), (1, tone.base)))
    for rock in ("5,-176 70,-170 112,-146 100,-132 5,-108",
                 "118,-136 168,-66 162,-18 104,-30 88,-84",
                 "106,-20 174,-8 168,68 130,100 92,62",
                 "92,78 124,110 116,166 60,208 62,150"):
        pair(plate, sprite, rock, BASALT, 9, 0.52)
    plate(sprite, symmetric("54,160 52,208 0,220"), BASALT, 9, 0.52)
    sprite.polygon(symmetric("84,70 56,152"), tone.shadow)
    glow(sprite, 130j, 70, tone.base)
    for x in (-42, 0, 42):
        jewel(sprite, placed(points("-16,160 0,116 16,160"), x), tone)
    for x in (-21, 21):
        jewel(sprite, placed(points("-15,90 15,90 0,134"), x), PEARL)
    plate(sprite, symmetric("0,-102 98,-126 78,-60"), BASALT, 4, 0.3)
    core(sprite, tone, symmetric("52,-68 90,-30 86,44 50,78"))
    eyes(sprite, "20,-100 92,-128 78,-96 36,-88", YELLOW)


def hornet(sprite, tone):
    """The fastest: all wings and sting."""
    pair(jewel, sprite, "76,30 160,44 206,160 116,116", tone)
    pair(jewel, sprite, "84,-24 170,-52 238,6 160,28", TURQUOISE)
    pair(jewel, sprite, "66,-60 118,-156 226,-212 200,-106 104,-24", tone)
    pair(plate, sprite, "60,-76 112,-160 176,-190 128,-140 96,-50", STEEL, 4, 0.6)
    spike(sprite, 150j, 240j, 32, tone)
    for y, reach in ((146, 36), (116, 54), (84, 72)):
        band = [complex(-reach, y - 14), complex(reach, y - 14), complex(reach - 12, y + 26),
                (y + 44) * 1j, complex(12 - reach, y + 26)]
        plate(sprite, band, STEEL, 6, 0.5)
        neon(sprite, [complex(reach - 20, y + 18), (y + 32) * 1j, complex(20 - reach, y + 18)],
             tone, 4)
    pair(jewel, sprite, "24,-158 40,-190 22,-234 62,-194 54,-144", tone)
    plate(sprite, symmetric("28,-174 66,-140 62,-84 0,-60"), STEEL, 8, 0.55)
    core(sprite, tone, ring(6, 94, start=30))
    eyes(sprite, "11,-118 50,-146 48,-118 22,-106", RED)


def citadel(sprite, tone):
    """Hides behind a bubble and four satellites: a fortress with four towers."""
    for angle in around(4):
        for turn in (-13, 13):
            spike(sprite, polar(120, angle + turn), polar(184, angle + turn), 26, PEARL)
        spike(sprite, polar(120, angle), polar(208, angle), 38, tone)
    plate(sprite, ring(8, 160, start=22.5), PEARL, 7, 0.5)
    plate(sprite, ring(8, 146, start=22.5), STEEL, 7, 0.4)
    tower = symmetric("0,-196 54,-216 58,-166 34,-138 30,-100")
    for angle in around(4, 45):
        jewel(sprite, placed(symmetric("0,-284 36,-216 20,-170"), angle=angle), tone)
        plate(sprite, placed(tower, angle=angle), GOLD, 7, 0.52)
        plate(sprite, placed(ring(6, 24), polar(164, angle), angle), STEEL, 3, 0.2)
        lamp(sprite, polar(164, angle), 12, RED)
        neon(sprite, arc(122, angle + 24, angle + 66), tone, 6)
    core(sprite, tone, ring(8, 92, start=22.5))


def crusher(sprite, tone):
    """Comes down on the ship: a press with teeth."""
    spikes(sprite, tone, ("176,90 184,212", 54), ("108,100 110,184", 48), ("38,100 38,206", 56))
    pair(plate, sprite, "128,-160 164,-160 164,20 128,20", PEARL, 10, 0.5)
    pair(plate, sprite, "116,-206 176,-206 190,-190 190,-104 176,-88 104,-88 104,-190", STEEL, 8,
         0.55)
    for y in (-176, -150, -124):
        pair(neon, sprite, f"126,{y} 168,{y}", tone, 6)
    plate(sprite, symmetric("192,-20 224,14 224,104 204,128"), STEEL, 9, 0.5)
    band = box(-208, 54, 208, 108, 8)
    plate(sprite, band, GOLD, 3, 0.55)
    with sprite.group(clip_path=sprite.clip(band)):
        for x in range(30, 260, 48):
            for stripe in both_sides(placed(points("0,50 24,50 -16,112 -40,112"), x)):
                sprite.polygon(stripe, STEEL.shadow)
    pair(neon, sprite, "134,18 196,18", tone, 6)
    spikes(sprite, tone, ("46,-140 62,-216", 34), ("0,-130 0,-232", 42))
    plate(sprite, symmetric("0,-150 66,-166 114,-110 120,60 76,118"), STEEL, 10, 0.52)
    core(sprite, tone, box(-88, -68, 88, 76, 22))
    eyes(sprite, "16,-112 76,-134 72,-104 24,-98", tone)


def satellite(sprite, tone):
    for angle in around(3):
        spike(sprite, polar(100, angle + 60), polar(228, angle + 60), 76, tone)
    plate(sprite, ring(12, 158, start=15), STEEL, 10, 0.4)
    for angle in around(3):
        plate(sprite, placed(symmetric("52,-204 112,-150 92,-100 0,-110"), angle=angle), PEARL, 12)
        neon(sprite, placed(points("-44,-168 44,-168"), angle=angle), tone, 12)
    with sprite.group(transform="scale(1.3)"):
        core(sprite, tone, ring(12, 92, start=15))


def boss(draw, tone):
    sprite = Sprite(512)
    with aura(sprite, tone.base, 7, 1), aura(sprite, tone.bright, 2, 1):
        draw(sprite, tone)
    return sprite


def stone():
    """A white-hot mine: small and deadly, so it must shout."""
    sprite, outline = Sprite(256), ring(8, 92, start=22.5)
    with aura(sprite, ORANGE.base, 6, 1):
        for angle in around(8):
            jewel(sprite, placed(symmetric("0,-118 26,-78 0,-60"), angle=angle), ORANGE)
        plate(sprite, outline, RED, 12, 0.58)
    face = placed(outline, scale=0.78)
    sprite.polygon(face, sprite.radial(0, 72, (0.4, INK), (1, RED.dark)))
    neon(sprite, face + face[:1], GOLD, 7)
    return sprite


def piece():
    """Pale, to be tinted like the boss it belongs to."""
    sprite = Sprite(128)
    with aura(sprite, WHITE, 4, 0.6):
        jewel(sprite, points("8,-52 38,-14 26,34 -12,52 -36,10 -24,-26"), PEARL, -2 - 8j)
    return sprite


def bubble():
    sprite = Sprite(640)
    sprite.circle(0, 290, sprite.radial(0, 290, (0.5, BLUE.base, 0.05), (0.86, VIOLET.base, 0.24),
                                        (1, ICE.base, 0.65)))
    with aura(sprite, BLUE.base, 8, 1):
        neon(sprite, arc(290, 0, 360), ICE, 6)
    sprite.line(arc(260, -66, -28), WHITE, 13, opacity=0.65)
    sprite.line(arc(260, -20, -16), WHITE, 13, opacity=0.65)
    sprite.line(arc(266, 112, 168), MAGENTA.bright, 7, opacity=0.5)
    glint(sprite, polar(260, -48), 44)
    return sprite


def portal():
    sprite = Sprite(640)
    sprite.circle(0, 316, sprite.radial(0, 316, (0.2, INK), (0.55, VIOLET.shadow, 0.95),
                                        (0.8, VIOLET.base, 0.6), (1, VIOLET.base, 0)))
    shares = [step / 30 for step in range(31)]
    for index, angle in enumerate(around(21)):
        tone, reach = ((MAGENTA, 300), (VIOLET, 250), (BLUE, 280))[index % 3]
        path = [polar(between(30, reach, share), angle + 230 * share) for share in shares]
        back = [point * (1 - 0.3 * share * (1 - share)) for point, share in zip(path, shares)]
        fill = sprite.radial(0, 300, (0.1, tone.dark, 0), (0.55, tone.base, 0.5),
                             (0.82, tone.bright, 0.9), (1, tone.base, 0.3))
        sprite.polygon(path + back[::-1], fill)
    with aura(sprite, MAGENTA.base, 9, 1):
        neon(sprite, arc(250, 0, 360), MAGENTA, 7)
    return sprite


BOSSES = ((saw, RED), (wraith, VIOLET), (crab, TURQUOISE), (golem, ORANGE), (hornet, ACID),
          (citadel, BLUE), (crusher, RED))

for number, recipe in enumerate(BOSSES, start=1):
    boss(*recipe).save(f"Image/Bosses/boss_{number}")
boss(satellite, MAGENTA).save("Image/Bosses/satellite")
for make in (stone, piece, bubble, portal):
    make().save(f"Image/Bosses/{make.__name__}")
