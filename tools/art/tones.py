"""The playfield's materials, each a ramp of colours from deep shadow to highlight."""

WHITE = "#ffffff"
INK = "#05060f"


def mix(first, second, share):
    pairs = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in pairs).hex()


class Tone:
    def __init__(self, colours):
        self._ramp = colours.split()
        self.shadow, self.dark, self.base, self.bright, self.light = self._ramp

    def at(self, level):
        """The colour under a light of the given level, from 0 to 1."""
        position = min(max(level, 0), 1) * (len(self._ramp) - 1)
        index = min(int(position), len(self._ramp) - 2)
        return mix(self._ramp[index], self._ramp[index + 1], position - index)


RED = Tone("#38031a #950a33 #f5254d #ff7a80 #ffe6de")
ORANGE = Tone("#3d1003 #a3360a #ff7a1a #ffb55c #fff1d6")
GOLD = Tone("#3f1d02 #9a5505 #f0a616 #ffd95e #fffbe0")
YELLOW = Tone("#5c2c00 #bd7f00 #ffd60a #fff56b #ffffea")
ACID = Tone("#142d02 #417f06 #8fe312 #ccff5e #f8ffdf")
GREEN = Tone("#022b1d #067040 #14cc6a #74f7a0 #e8ffec")
TURQUOISE = Tone("#022a2e #047571 #10d8c0 #78fbe2 #e9fffa")
CYAN = Tone("#04233f #0763a0 #14bdf5 #74ecff #eeffff")
BLUE = Tone("#07124a #1238ab #2680ff #74c4ff #e8f8ff")
VIOLET = Tone("#1c0747 #5019a8 #9a45f7 #cd94ff #f8ecff")
MAGENTA = Tone("#35043a #8c0d82 #ee2fc4 #ff8ae0 #ffebfa")
ICE = Tone("#1b4a80 #4a92cf #96d8fa #d3f3ff #ffffff")
PEARL = Tone("#1f3157 #5c7bab #b0c9e8 #e8f4ff #ffffff")
LILAC = Tone("#2a1a55 #6b55a8 #bba9ea #ece3ff #ffffff")
STEEL = Tone("#080a18 #181e38 #333e66 #6877a6 #c9d6f5")
BASALT = Tone("#0f070d #2a1822 #523542 #8c6670 #e5c6c2")
