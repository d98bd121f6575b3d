#!/usr/bin/env python3
"""Writes aiparam.json, the six computer styles, from a few knobs each."""
import json, sys

BASE_POWER = [-2, 5, -18, -17, -16, -15, -14, -9, -12, -11, -10, -9, -8, 28]
BASE_RPOWER = [-17, -18, 5, -2, -8, -9, -10, -7, -12, -13, -14, -15, -16, 28]

def style(combo=20, number_step=2, keep_top=2, top_penalty=25, steady=500, steady2=12,
          power_scale=1.0, joker=28, two=5, eight=-9, weight_power=1, weight_combo=1):
    power = [round(v * power_scale) for v in BASE_POWER]
    rpower = [round(v * power_scale) for v in BASE_RPOWER]
    power[13] = rpower[13] = joker
    power[1] = two
    rpower[2] = two
    power[7] = eight
    return {
        "CardPower": power,
        "CardRPower": rpower,
        "weightCardPower": weight_power,
        "Combination": [-combo * m for m in range(15)],
        "weightCombination": weight_combo,
        "Number": [5000] + [2000 - number_step * n for n in range(1, 15)],
        "weightNumber": 1,
        "MostPowerful": [0 if m <= keep_top else -top_penalty for m in range(15)],
        "weightMostPowerful": 1,
        "SteadilyClear": steady,
        "SteadilyClear2": steady2,
    }

STYLES = [
    # 0: balanced, the strongest; also plays for a human who is away.
    style(number_step=12, combo=8),
    # 1: hoards the joker and the 2s and is loath to spend its best card.
    style(joker=40, two=12, top_penalty=60, keep_top=1),
    # 2: sheds as fast as it can, whatever the shape of what is left.
    style(number_step=30, combo=4),
    # 3: tidy: keeps the hand in few combinations.
    style(combo=45, steady2=30),
    # 4: bold: spends its strongest cards early and cares little for safe finishes.
    style(top_penalty=0, steady=200, steady2=0),
    # 5: cautious: waits for plays nobody can beat.
    style(steady=900, steady2=60, power_scale=1.5),
]

if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else "aiparam.json"
    with open(out, "w") as f:
        json.dump({f"type{i}": s for i, s in enumerate(STYLES)}, f, indent=1)
        f.write("\n")
