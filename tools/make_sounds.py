#!/usr/bin/env python3
"""Synthesizes the game's sounds into assets/sounds as 22,050 Hz mono 16-bit WAV files.

The effects (tap to start, pick-up, drop back, merge, launch, three blasts from light to heavy,
three piece breaks, the bots' hammer, a rebuilt piece, the win jingle with its coin ticks, the fail
sting, the button tap) and a quiet background loop for each level theme (day, dusk, night) are made
from sines, noise and envelopes, with the standard library only. The noise comes from a seeded
generator, so that every run writes the same files. Run it from anywhere:
python3 tools/make_sounds.py [assets folder]
"""

import math
import os
import random
import struct
import sys
import wave

RATE = 22050
TAU = 2.0 * math.pi


# --- Building blocks ------------------------------------------------------------------------------


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def mix_into(target, source, at_seconds=0.0, gain=1.0):
    """Adds `source` into `target` from `at_seconds` on, growing `target` if needed."""
    start = int(round(at_seconds * RATE))
    end = start + len(source)
    if end > len(target):
        target.extend([0.0] * (end - len(target)))
    for i, s in enumerate(source):
        target[start + i] += s * gain
    return target


def envelope(n, attack, decay_per_second):
    """A quick linear rise and an exponential fall."""
    a = max(1, int(attack * RATE))
    out = []
    for i in range(n):
        rise = min(1.0, i / a)
        out.append(rise * math.exp(-decay_per_second * i / RATE))
    return out


def tone(freq, seconds, decay=6.0, attack=0.004, partials=((1, 1.0),), glide=0.0):
    """A sine with overtones; `glide` bends the pitch by that many octaves over its length."""
    n = int(seconds * RATE)
    env = envelope(n, attack, decay)
    out = []
    phase = 0.0
    for i in range(n):
        f = freq * (2.0 ** (glide * i / n))
        phase += TAU * f / RATE
        s = sum(g * math.sin(phase * k) for k, g in partials)
        out.append(s * env[i])
    return out


def noise(seconds, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(int(seconds * RATE))]


def lowpass(samples, cutoff):
    """One-pole low-pass; `cutoff` is in Hz or a function of the sample index giving Hz."""
    out = []
    y = 0.0
    for i, x in enumerate(samples):
        c = cutoff(i) if callable(cutoff) else cutoff
        a = 1.0 - math.exp(-TAU * c / RATE)
        y += a * (x - y)
        out.append(y)
    return out


def highpass(samples, cutoff):
    low = lowpass(samples, cutoff)
    return [x - l for x, l in zip(samples, low)]


def bandpass(samples, centre, q=4.0):
    """A state-variable band-pass, resonant enough to give noise a pitch."""
    out = []
    low = band = 0.0
    for i, x in enumerate(samples):
        c = centre(i) if callable(centre) else centre
        f = 2.0 * math.sin(math.pi * min(c, RATE / 6.0) / RATE)
        high = x - low - band / q
        band += f * high
        low += f * band
        out.append(band)
    return out


def shape(samples, env):
    return [s * e for s, e in zip(samples, env)]


def normalize(samples, peak):
    top = max(abs(s) for s in samples) or 1.0
    return [s * peak / top for s in samples]


def fade_out(samples, seconds=0.01):
    n = min(len(samples), int(seconds * RATE))
    for i in range(n):
        samples[len(samples) - n + i] *= 1.0 - (i + 1) / n
    return samples


# --- The effects ----------------------------------------------------------------------------------


def make_start(rng):
    out = []
    mix_into(out, tone(659.3, 0.25, 9, partials=((1, 1), (2, 0.3))), 0.0)
    mix_into(out, tone(987.8, 0.3, 8, partials=((1, 1), (2, 0.25))), 0.09)
    return normalize(fade_out(out), 0.6)


def make_pick_up(rng):
    return normalize(fade_out(tone(520, 0.09, 30, partials=((1, 1), (2, 0.2)), glide=0.6)), 0.5)


def make_drop_back(rng):
    body = tone(300, 0.12, 28, partials=((1, 1), (3, 0.15)), glide=-0.7)
    click = shape(lowpass(noise(0.12, rng), 2500), envelope(int(0.12 * RATE), 0.001, 80))
    return normalize(fade_out(mix_into(body, click, 0.0, 0.3)), 0.5)


def make_merge(rng):
    # An upward sparkle from C5; the game raises it a semitone a place of the chain.
    out = []
    for k, f in enumerate((523.3, 659.3, 784.0, 1046.5)):
        mix_into(out, tone(f, 0.22, 14, partials=((1, 1), (2, 0.3), (3, 0.1))), 0.045 * k)
    return normalize(fade_out(out), 0.6)


def make_launch(rng):
    n = int(0.3 * RATE)
    sweep = bandpass(noise(0.3, rng), lambda i: 500 + 2600 * (i / n), q=2.0)
    env = [math.sin(math.pi * min(1.0, i / n)) ** 1.5 for i in range(n)]
    return normalize(fade_out(shape(sweep, env)), 0.6)


def make_blast(rng, weight):
    """weight 0 (light) to 2 (heavy): lower thump, longer rumble, more crackle."""
    seconds = 0.5 + 0.3 * weight
    n = int(seconds * RATE)
    thump = tone(90 - 18 * weight, seconds, 7 - 1.5 * weight, attack=0.002,
                 partials=((1, 1), (2, 0.3)), glide=-1.0)
    rumble = lowpass(noise(seconds, rng), lambda i: 2400 * math.exp(-4.0 * i / n) + 150)
    rumble = shape(rumble, envelope(n, 0.002, 5.5 - 1.2 * weight))
    crack = shape(highpass(noise(seconds, rng), 1500), envelope(n, 0.001, 30))
    out = mix_into(thump, rumble, 0.0, 2.2)
    mix_into(out, crack, 0.0, 0.5 + 0.15 * weight)
    # A soft knee so the loudest moment is dense, not spiky.
    out = [math.tanh(1.6 * s) for s in normalize(out, 1.0)]
    return normalize(fade_out(out, 0.05), 0.75)


def make_break(rng, centre):
    """A short crumble: a few grains of resonant noise around `centre` Hz."""
    out = silence(0.26)
    t = 0.0
    for _ in range(5):
        grain = bandpass(noise(0.08, rng), centre * rng.uniform(0.8, 1.25), q=3.0)
        grain = shape(grain, envelope(len(grain), 0.001, rng.uniform(35, 60)))
        mix_into(out, grain, t, rng.uniform(0.5, 1.0))
        t += rng.uniform(0.02, 0.04)
    thud = tone(centre / 6, 0.12, 30, attack=0.001)
    mix_into(out, thud, 0.0, 0.4)
    return normalize(fade_out(out[: int(0.26 * RATE)]), 0.6)


def make_hammer(rng):
    knock = tone(880, 0.11, 40, attack=0.0005, partials=((1, 1), (2.76, 0.5), (5.4, 0.25)))
    click = shape(highpass(noise(0.11, rng), 3000), envelope(int(0.11 * RATE), 0.0005, 120))
    return normalize(fade_out(mix_into(knock, click, 0.0, 0.5)), 0.45)


def make_rebuild(rng):
    out = tone(392, 0.3, 10, partials=((1, 1), (2, 0.4), (3, 0.15)), glide=0.25)
    mix_into(out, tone(784, 0.2, 12, partials=((1, 1), (2, 0.2))), 0.06, 0.6)
    return normalize(fade_out(out), 0.5)


def make_coin(rng):
    out = tone(2637, 0.12, 30, attack=0.001, partials=((1, 1), (1.5, 0.5)))
    return mix_into(out, tone(3951, 0.1, 35, attack=0.001), 0.03, 0.6)


def make_win(rng):
    out = []
    # C major up to the octave, the last note held, then coins counted in.
    notes = ((523.3, 0.0), (659.3, 0.12), (784.0, 0.24), (1046.5, 0.36))
    for f, at in notes:
        held = 0.7 if f > 1000 else 0.25
        mix_into(out, tone(f, held, 5 if held > 0.5 else 9, partials=((1, 1), (2, 0.35), (3, 0.1))), at)
    mix_into(out, tone(261.6, 0.9, 3.5, partials=((1, 1), (2, 0.3))), 0.36, 0.5)
    for k in range(8):
        mix_into(out, make_coin(rng), 0.7 + 0.09 * k, 0.45)
    return normalize(fade_out(out, 0.05), 0.65)


def make_fail(rng):
    out = []
    for k, f in enumerate((392.0, 370.0, 349.2)):
        mix_into(out, tone(f, 0.3, 5, partials=((1, 1), (2, 0.5), (3, 0.3))), 0.22 * k)
    last = tone(311.1, 0.6, 3, partials=((1, 1), (2, 0.5), (3, 0.3)), glide=-0.08)
    mix_into(out, last, 0.66)
    return normalize(fade_out(lowpass(out, 3000), 0.05), 0.6)


def make_tap(rng):
    click = tone(1500, 0.05, 90, attack=0.0005, partials=((1, 1), (2, 0.3)))
    return normalize(fade_out(click), 0.4)


# --- The loops ------------------------------------------------------------------------------------

LOOP_SECONDS = 3.0


def on_loop(freq):
    """The nearest frequency with a whole number of cycles in the loop, so that it closes."""
    return round(freq * LOOP_SECONDS) / LOOP_SECONDS


def make_loop(rng, chord, wobble, wind, ticks):
    n = int(LOOP_SECONDS * RATE)
    out = [0.0] * n
    for f in chord:
        f = on_loop(f)
        for i in range(n):
            t = i / RATE
            trem = 0.75 + 0.25 * math.sin(TAU * on_loop(wobble) * t + f)
            out[i] += trem * (math.sin(TAU * f * t) + 0.2 * math.sin(TAU * 2 * f * t))
    # Wind: low-passed noise, its end blended into its start so the seam is not heard.
    blend = int(0.5 * RATE)
    air = lowpass(lowpass(noise(LOOP_SECONDS + 0.5, rng), 500), 700)
    for i in range(blend):
        w = i / blend
        air[i] = air[i] * w + air[n + i] * (1.0 - w)
    top = max(abs(a) for a in air[:n]) or 1.0
    for i in range(n):
        out[i] = out[i] / len(chord) + wind * air[i] / top
    for at, f in ticks:
        chirp = tone(f, 0.05, 60, attack=0.002, glide=0.2)
        start = int(at * RATE)
        for i, s in enumerate(chirp):
            out[(start + i) % n] += 0.25 * s
    return normalize(out, 0.35)


# --- Writing --------------------------------------------------------------------------------------


def write(folder, name, samples):
    path = os.path.join(folder, name + ".wav")
    frames = b"".join(
        struct.pack("<h", max(-32767, min(32767, int(round(s * 32767))))) for s in samples)
    with wave.open(path, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(frames)
    return len(frames) + 44


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "assets")
    folder = os.path.join(assets, "sounds")
    os.makedirs(folder, exist_ok=True)
    rng = random.Random(21)
    sounds = [
        ("Start", make_start),
        ("PickUp", make_pick_up),
        ("DropBack", make_drop_back),
        ("Merge", make_merge),
        ("Launch", make_launch),
        ("Blast1", lambda r: make_blast(r, 0)),
        ("Blast2", lambda r: make_blast(r, 1)),
        ("Blast3", lambda r: make_blast(r, 2)),
        ("Break1", lambda r: make_break(r, 900)),
        ("Break2", lambda r: make_break(r, 1300)),
        ("Break3", lambda r: make_break(r, 700)),
        ("Hammer", make_hammer),
        ("Rebuild", make_rebuild),
        ("Win", make_win),
        ("Fail", make_fail),
        ("Tap", make_tap),
        ("LoopDay", lambda r: make_loop(r, (261.6, 329.6, 392.0), 0.33, 0.5,
                                        ((0.4, 3200), (0.5, 3600), (1.9, 3000)))),
        ("LoopDusk", lambda r: make_loop(r, (220.0, 261.6, 329.6, 392.0), 0.67, 0.6, ())),
        ("LoopNight", lambda r: make_loop(r, (146.8, 174.6, 220.0), 0.33, 0.4,
                                          tuple((k * 0.375, 4400) for k in range(8)))),
    ]
    total = 0
    for name, make in sounds:
        total += write(folder, name, make(rng))
    print("wrote %d sounds, %d bytes, to %s" % (len(sounds), total, folder))


if __name__ == "__main__":
    main()
