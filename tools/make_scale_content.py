#!/usr/bin/env python3
"""Writes a copy of the shipped content whose first map holds FACTOR times its loose drops and
converters, for the scale benchmarks.

The Scrapyard's loose drops (bottles, tyres, the diamond) and its grinder are repeated FACTOR - 1
more times on a grid beside the yard, away from where the hero starts, so that he picks up none
of them. Copies of a saved object get an id of their own (a prefab of their own per copy), so the
save holds each once. Everything else is copied as shipped.

usage: tools/make_scale_content.py FACTOR OUT_DIR
  e.g. tools/make_scale_content.py 10 /tmp/zx_scale_10
"""
import copy
import json
import os
import shutil
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
DROPS = ("world/LooseTrashBottle", "world/LooseTrashTyre", "world/LooseDiamond")
CONVERTERS = ("world/Grinder",)
SPACING = 14.0   # metres between two copies of the yard's objects
COLUMNS = 10
ORIGIN = (40.0, -60.0)  # the first copy's offset, well outside the yard's paths


def load(path):
    with open(path) as f:
        return json.load(f)


def save(path, data):
    with open(path, "w") as f:
        json.dump(data, f, indent=1)


def first_record(prefab, kind):
    for component in prefab.get("components", []):
        if component.get("type") != "EntityComponent":
            continue
        for record in component.get("components", []):
            if record.get("type") == kind:
                return record
    return None


def prefab_name(out, prefab):
    """The name that a prefab's objects take when the scene gives them none."""
    return load(os.path.join(out, "prefabs", prefab + ".json")).get("name") or os.path.basename(prefab)


def variant(out, name, kind, copy_index):
    """A prefab of its own for a copy of a saved object, or the shipped one when it is not saved."""
    path = os.path.join(out, "prefabs", name + ".json")
    prefab = load(path)
    record = first_record(prefab, kind)
    if record is None or not record.get("isSaveable"):
        return name
    if isinstance(record["id"], int):
        record["id"] = record["id"] + 1000 * copy_index
    else:
        record["id"] = f"{record['id']}_{copy_index}"
    copy_name = f"{name}_x{copy_index}"
    save(os.path.join(out, "prefabs", copy_name + ".json"), prefab)
    return copy_name


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    factor = int(sys.argv[1])
    out = sys.argv[2]
    if factor < 1:
        raise SystemExit("FACTOR must be 1 or more")
    if os.path.exists(out):
        shutil.rmtree(out)
    shutil.copytree(ROOT, out)
    scene_path = os.path.join(out, "scenes", "Scrapyard.json")
    scene = load(scene_path)
    originals = [o for o in scene["objects"] if o.get("prefab") in DROPS + CONVERTERS]
    added = []
    for k in range(1, factor):
        dx = ORIGIN[0] + SPACING * ((k - 1) % COLUMNS)
        dz = ORIGIN[1] + SPACING * ((k - 1) // COLUMNS)
        for o in originals:
            kind = "ResDropComponent" if o["prefab"] in DROPS else "ResConverterComponent"
            c = copy.deepcopy(o)
            c["prefab"] = variant(out, o["prefab"], kind, k)
            # Scene objects are addressed by name, and a name given twice is refused: every copy
            # gets its own, from the shipped object's or else its prefab's.
            c["name"] = f"{c.get('name') or prefab_name(out, o['prefab'])}_x{k}"
            position = c.setdefault("transform", {}).setdefault("position", [0, 0, 0])
            c["transform"]["position"] = [position[0] + dx, position[1], position[2] + dz]
            added.append(c)
    scene["objects"].extend(added)
    save(scene_path, scene)
    print(f"{out}: {len(originals)} objects of the first map repeated {factor} times ({len(added)} added)")


if __name__ == "__main__":
    main()
