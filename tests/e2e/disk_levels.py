"""Levels of a recording made by SDL's disk audio driver (interleaved stereo float32 at 48 kHz)."""
import array
import math

WINDOW = 4800 * 2  # 100 ms of stereo


def levels(path):
    """The RMS level of every 100 ms, in dBFS (-200 for digital silence)."""
    samples = array.array("f")
    with open(path, "rb") as f:
        samples.frombytes(f.read())
    out = []
    for i in range(0, len(samples) - WINDOW, WINDOW):
        chunk = samples[i:i + WINDOW]
        rms = math.sqrt(sum(x * x for x in chunk) / WINDOW)
        out.append(20 * math.log10(rms) if rms > 0 else -200.0)
    return out
