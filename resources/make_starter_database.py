"""Makes the starter database from the freely usable DCP files in a folder.

usage: make_starter_database.py <folder of DCP files> <folder to fill>

The same files always give the same bytes. docs/database.md describes what is written.
"""

import gzip
import json
import struct
import sys
from pathlib import Path

PROFILE_NAME, COPYRIGHT = 50936, 50942
MAP_DIMS, MAP_1, MAP_2 = 50937, 50938, 50939
LOOK_DIMS, LOOK_TABLE, LOOK_ENCODING = 50981, 50982, 51108
MATRICES = {"ColorMatrix1": 50721, "ColorMatrix2": 50722,
            "ForwardMatrix1": 50964, "ForwardMatrix2": 50965}
ILLUMINANTS = {"CalibrationIlluminant1": 50778, "CalibrationIlluminant2": 50779}

ASCII, LONG, FLOAT = 2, 4, 11
TYPE_SIZES = {1: 1, 2: 1, 3: 2, 4: 4, 5: 8, 6: 1, 7: 1, 8: 2, 9: 4, 10: 8, 11: 4, 12: 8}
DCP_HEADER = b"IIRC"

# The makers whose looks the finder can find, spelled as its folders are.
MAKERS = ["Canon", "Nikon", "Sony", "Olympus", "Panasonic", "OM Digital Solutions"]

# For each of six hues from red to magenta, the cell of a grey and that of the pure colour.
LOOKS = {
    # Muted colours gain most and pure ones nothing, so that none is clipped.
    "Vivid": [(0, 1.5, 1), (0, 1, 1)] * 6,
    # No saturation is left, and each colour is as light as its Rec. 601 luma.
    "Monochrome": [cell for luma in (0.299, 0.886, 0.587, 0.701, 0.114, 0.413)
                   for cell in ((0, 0, 1), (0, 0, luma))],
}


def read_dcp(path):
    """From each tag of a little-endian DCP file to its type and its bytes."""
    dcp = path.read_bytes()
    if not dcp.startswith(DCP_HEADER):
        sys.exit(f"{path} is not a little-endian DCP file")
    (directory,) = struct.unpack_from("<I", dcp, 4)
    (count,) = struct.unpack_from("<H", dcp, directory)
    tags = {}
    for entry in range(directory + 2, directory + 2 + 12 * count, 12):
        tag, kind, values, offset = struct.unpack_from("<HHII", dcp, entry)
        size = TYPE_SIZES[kind] * values
        start = offset if size > 4 else entry + 8
        tags[tag] = kind, dcp[start:start + size]
    return tags


def to_dcp(tags):
    directory, body = DCP_HEADER + struct.pack("<IH", 8, len(tags)), b""
    body_offset = len(directory) + 12 * len(tags) + 4
    for tag, (kind, data) in sorted(tags.items()):
        field = data if len(data) <= 4 else struct.pack("<I", body_offset + len(body))
        directory += struct.pack("<HHI4s", tag, kind, len(data) // TYPE_SIZES[kind], field)
        if len(data) > 4:
            body += data + bytes(len(data) % 2)  # TIFF wants even offsets
    return directory + bytes(4) + body


def to_container(tags):
    data = {tag: value for tag, (_, value) in tags.items()}
    fields = {key: " ".join(f"{n / d:.4f}" for n, d in struct.iter_unpack("<ii", data[tag]))
              for key, tag in MATRICES.items() if tag in data}
    fields |= {key: int.from_bytes(data[tag], "little")
               for key, tag in ILLUMINANTS.items() if tag in data}
    look_table = maps = tone_curve = b""
    if LOOK_TABLE in data:
        look_table = data[LOOK_DIMS] + data.get(LOOK_ENCODING, bytes(4)) + data[LOOK_TABLE]
    if MAP_1 in data:
        tables = [data[tag] for tag in (MAP_1, MAP_2) if tag in data]
        maps = data[MAP_DIMS] + struct.pack("<II", 0, len(tables)) + b"".join(tables)

    header, body = b"MORV" + struct.pack("<i", 1), b""
    for chunk in json.dumps(fields).encode(), look_table, maps, tone_curve:
        header += struct.pack("<II", 40 + len(body) if chunk else 0, len(chunk))
        body += chunk
    return header + body


def with_look(tags, name, cells):
    return tags | {PROFILE_NAME: (ASCII, f"Lumarel {name}\0".encode()),
                   LOOK_DIMS: (LONG, struct.pack("<III", 6, 2, 1)),
                   LOOK_TABLE: (FLOAT, b"".join(struct.pack("<fff", *cell) for cell in cells)),
                   LOOK_ENCODING: (LONG, bytes(4))}


def is_free(tags):
    notice = tags.get(COPYRIGHT, (ASCII, b""))[1].lower()
    return b"public domain" in notice or b"cc0" in notice


def write(path, content):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(gzip.compress(content, mtime=0))


def add_camera(database, camera, tags):
    maker = next((m for m in MAKERS if camera.lower().startswith(m.lower() + " ")), None)
    if maker:
        camera = maker + camera[len(maker):]
        looks = {name: with_look(tags, name, cells) for name, cells in LOOKS.items()}
        for name, look in (looks | {"Standard": tags}).items():
            write(database / maker / camera / f"{camera} Camera {name}.dcp.gz", to_dcp(look))
    write(database / f"{camera}.gz", to_container(tags))


def main(source, database):
    for path in sorted(source.glob("*.dcp")):
        tags = read_dcp(path)
        if is_free(tags):
            add_camera(database, path.stem, tags)
    if not database.exists():
        sys.exit(f"No DCP file in {source} is marked as public domain or CC0")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(Path(sys.argv[1]), Path(sys.argv[2]))
