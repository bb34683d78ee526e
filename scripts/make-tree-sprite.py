#!/usr/bin/env python3
"""Draws the navigation tree's icon strip (20 icons of 16 x 16) into remotetree.png.

The client supplies this picture; we draw our own. Slot x / 16 holds one icon; slot 7 (x = 112)
is the plain page icon. Run once; the output is committed.
"""
import struct
import sys
import zlib

W, H = 320, 16
# One colour per slot: system, network, ptz, alarm, storage, channel, smart, ...
COLOURS = [
    (58, 123, 213), (46, 157, 91), (224, 165, 38), (217, 83, 79), (120, 94, 200),
    (23, 162, 184), (232, 110, 40), (110, 120, 135), (58, 123, 213), (46, 157, 91),
    (200, 60, 140), (90, 160, 60), (40, 120, 170), (190, 130, 40), (150, 80, 170),
    (60, 150, 140), (210, 90, 90), (80, 110, 200), (130, 130, 60), (70, 140, 200),
]
# Small 8 x 8 glyphs drawn in white in the middle of each badge.
GLYPHS = [
    "00111100,01000010,10011001,10100101,10100101,10011001,01000010,00111100",  # gear-ish
    "00011000,00011000,01111110,01011010,01011010,00011000,00100100,01000010",  # network
    "00011000,00111100,01111110,00011000,00011000,01111110,00111100,00011000",  # ptz
    "00011000,00111100,00111100,01111110,01111110,11111111,00011000,00011000",  # bell
    "11111111,10000001,11111111,10000001,11111111,10000001,11111111,00000000",  # disks
    "00000000,11111100,10000110,10000101,10000110,11111100,00000000,00000000",  # camera
    "00011000,01111110,01100110,11000011,11000011,01100110,01111110,00011000",  # eye
    "01111100,01000110,01000010,01011010,01000010,01011010,01000010,01111110",  # page
]


def badge(px, slot):
    r, g, b = COLOURS[slot]
    glyph = [int(row, 2) for row in GLYPHS[slot % len(GLYPHS)].split(",")]
    x0 = slot * 16
    for y in range(16):
        for x in range(16):
            corner = (x in (0, 15) and y in (0, 15))
            inside = 0 < x < 15 and 0 < y < 15 or not corner
            if corner or not inside:
                continue
            gx, gy = x - 4, y - 4
            on = 0 <= gx < 8 and 0 <= gy < 8 and (glyph[gy] >> (7 - gx)) & 1
            px[y][x0 + x] = (255, 255, 255, 255) if on else (r, g, b, 255)


def write_png(path, px):
    raw = b"".join(b"\x00" + b"".join(struct.pack("4B", *p) for p in row) for row in px)

    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def main():
    px = [[(0, 0, 0, 0)] * W for _ in range(H)]
    for slot in range(W // 16):
        badge(px, slot)
    write_png(sys.argv[1] if len(sys.argv) > 1 else "resources/images/remotetree.png", px)


if __name__ == "__main__":
    main()
