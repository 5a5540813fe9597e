"""Finds the stretches of sound in a 16-bit PCM WAV file, also one that is
still being recorded (the data chunk is read to the file's current end,
whatever its header says).

    sound_bursts.py FILE [FROM]
    sound_bursts.py --complete FILE

print one line per burst that starts at FROM seconds or later and has ended:
"START LENGTH" in seconds. With --complete the file is whole, and a burst
that lasts to its end counts as ended. A burst is a run of 10 ms frames whose RMS
amplitude reaches 0.02 of full scale; quiet gaps shorter than 0.1 s do not
end it, so one sound with a short dip stays one burst, while the quiet end of
one sound before the next starts separates them.
"""
import array
import math
import struct
import sys

FRAME = 0.01
LOUD = 0.02
GAP = 0.1


def samples(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:4] != b"RIFF" or data[8:12] != b"WAVE":
        raise SystemExit(f"{path}: not a WAV file")
    at = 12
    channels = rate = None
    while at + 8 <= len(data):
        kind, size = struct.unpack_from("<4sI", data, at)
        body = at + 8
        if kind == b"fmt ":
            fmt, channels, rate = struct.unpack_from("<HHI", data, body)
            bits = struct.unpack_from("<H", data, body + 14)[0]
            if fmt not in (1, 0xFFFE) or bits != 16:
                raise SystemExit(f"{path}: not 16-bit PCM")
        elif kind == b"data":
            pcm = data[body:]
            pcm = pcm[: len(pcm) - len(pcm) % (2 * channels)]
            return array.array("h", pcm), channels, rate
        at = body + size + (size & 1)
    raise SystemExit(f"{path}: no sound data")


def loudness(pcm, channels, rate):
    step = int(rate * FRAME) * channels
    levels = []
    for start in range(0, len(pcm) - step + 1, step):
        chunk = pcm[start:start + step]
        levels.append(math.sqrt(sum(v * v for v in chunk) / len(chunk)) / 32768)
    return levels


def bursts(levels, complete):
    found = []
    start = last_loud = None
    for i, level in enumerate(levels):
        if level >= LOUD:
            if start is None:
                start = i
            last_loud = i
        elif start is not None and (i - last_loud) * FRAME >= GAP:
            found.append((start * FRAME, (last_loud + 1 - start) * FRAME))
            start = None
    # A burst still loud at the end of a recording may not be over yet.
    if start is not None and complete:
        found.append((start * FRAME, (last_loud + 1 - start) * FRAME))
    return found


def main():
    complete = sys.argv[1] == "--complete"
    args = sys.argv[2:] if complete else sys.argv[1:]
    path = args[0]
    since = float(args[1]) if len(args) > 1 else 0.0
    pcm, channels, rate = samples(path)
    skip = max(0, int(since / FRAME)) * int(rate * FRAME) * channels
    levels = loudness(pcm[skip:], channels, rate)
    offset = skip // channels / rate
    for start, length in bursts(levels, complete):
        print(f"{offset + start:.2f} {length:.2f}")


if __name__ == "__main__":
    main()
