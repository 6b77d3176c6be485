#!/usr/bin/env python3
"""Records the demo touch script by playing it back step by step.

A route file is {"keep": SECONDS, "steps": [...]}: the presses of the existing script up to
`keep` seconds stay as they are (0 records from scratch), then each step is recorded. A step
["go", x, z] walks the hero to the ground point (x, z) with one
press-drag-hold-release of the virtual pad, corrected by further presses until he is within
0.3 m; ["walk", x, z] is one such press without corrections, for a walk that ends in a
travel (the hero is elsewhere once it has run); ["wait", seconds] stands still; ["press", "Root/Child/Path"] taps the centre of that UI
object where it is on screen at that time (it must be active there); ["hold", "Root/Child/Path", seconds]
keeps a finger on it that long; ["drag", "Root/Child/Path", dx, dy] puts a finger on it, moves it by (dx, dy)
screen pixels in half a second and holds it still until a scroll view has stopped before lifting it. Every press is checked by running `zarvex play` on the
script so far (the game is deterministic), so the script stays right when movement or content
changes. Writes {"touches": [...]} to the script file.

usage: tools/record_demo.py ZARVEX CONTENT ROUTE.json SCRIPT.json
  e.g. tools/record_demo.py build/release/app/zarvex content content/demo/route.json content/demo/touches.json
"""
import json
import math
import os
import re
import subprocess
import sys
import tempfile

PAD = (540.0, 1300.0)   # where every press starts, in screen pixels
DRAG = 100.0            # how far the finger drags: the pad's full deflection
SPEED = 5.0             # first guess of the hero's speed in m/s, refined from each press


def screen_dir(dx, dz):
    # The camera looks along the world diagonal: screen right is world (+1, +1), screen up is
    # world (-1, +1), both over sqrt 2.
    n = math.hypot(dx, dz)
    return ((dx + dz) / (n * math.sqrt(2.0)), (dz - dx) / (n * math.sqrt(2.0)))


_positions = {}  # (presses so far, seconds) -> position: the script only ever grows


def position_at(zarvex, content, touches, seconds):
    key = (len(touches), f"{seconds:.2f}")
    if key in _positions:
        return _positions[key]
    with tempfile.TemporaryDirectory() as data:
        script = os.path.join(data, "touches.json")
        with open(script, "w") as f:
            json.dump({"touches": touches}, f)
        out = subprocess.run([zarvex, "play", "--content", content, "--data-dir", data, "--seconds", f"{seconds:.2f}",
                              "--touches", script, "--status-every", "1000", "--log-level", "silent"],
                             capture_output=True, text=True, check=True).stdout
    m = re.search(r"summary t=\S+ .* player=\((-?[\d.]+),(-?[\d.]+)\)", out)
    if not m:
        raise SystemExit("no player position in:\n" + out)
    _positions[key] = (float(m.group(1)), float(m.group(2)))
    return _positions[key]


def ui_centre(zarvex, content, touches, seconds, path):
    with tempfile.TemporaryDirectory() as data:
        script = os.path.join(data, "touches.json")
        with open(script, "w") as f:
            json.dump({"touches": touches}, f)
        out = subprocess.run([zarvex, "play", "--content", content, "--data-dir", data, "--seconds", f"{seconds:.2f}",
                              "--touches", script, "--status-every", "1000", "--log-level", "silent",
                              "--where", path], capture_output=True, text=True, check=True).stdout
    m = re.search(r"^where " + re.escape(path) + r"=\((-?[\d.]+),(-?[\d.]+)\) active=1$", out, re.M)
    if not m:
        raise SystemExit(f"no active UI object {path} at t={seconds:.2f}s:\n" + out)
    return (float(m.group(1)), float(m.group(2)))


def tap(t, x, y):
    return [{"time": round(t, 3), "position": [round(x, 1), round(y, 1)], "down": True},
            {"time": round(t + 0.1, 3), "position": [round(x, 1), round(y, 1)], "down": False}]


def drag(t, x, y, dx, dy):
    out = [{"time": round(t, 3), "position": [round(x, 1), round(y, 1)], "down": True}]
    for i in range(1, 11):
        out.append({"time": round(t + 0.05 * i, 3),
                    "position": [round(x + dx * i / 10, 1), round(y + dy * i / 10, 1)], "down": True})
    end = [round(x + dx, 1), round(y + dy, 1)]
    out.append({"time": round(t + 1.3, 3), "position": end, "down": True})
    out.append({"time": round(t + 1.35, 3), "position": end, "down": False})
    return out


def press(t, sx, sy, hold):
    end = (PAD[0] + sx * DRAG, PAD[1] + sy * DRAG)
    out = [{"time": round(t, 3), "position": [PAD[0], PAD[1]], "down": True}]
    for i in range(1, 6):
        out.append({"time": round(t + 0.02 * i, 3),
                    "position": [round(PAD[0] + sx * DRAG * i / 5, 1), round(PAD[1] + sy * DRAG * i / 5, 1)],
                    "down": True})
    out.append({"time": round(t + 0.1 + hold, 3), "position": [round(end[0], 1), round(end[1], 1)], "down": True})
    out.append({"time": round(t + 0.15 + hold, 3), "position": [round(end[0], 1), round(end[1], 1)], "down": False})
    return out


def main():
    if len(sys.argv) != 5:
        raise SystemExit(__doc__)
    zarvex, content, route_file, out_file = sys.argv[1:]
    route = json.load(open(route_file))
    keep = float(route.get("keep", 0))
    touches = []
    if keep > 0:
        touches = [p for p in json.load(open(out_file))["touches"] if p["time"] <= keep]
    t = (touches[-1]["time"] + 0.3) if touches else 1.5
    speed = SPEED
    for step in route["steps"]:
        if step[0] == "wait":
            t += float(step[1])
            continue
        if step[0] == "hold":
            x, y = ui_centre(zarvex, content, touches, t, step[1])
            held = float(step[2])
            touches += [{"time": round(t, 3), "position": [round(x, 1), round(y, 1)], "down": True},
                        {"time": round(t + held, 3), "position": [round(x, 1), round(y, 1)], "down": False}]
            print(f"t={t:.2f}s held {step[1]} at ({x:.1f},{y:.1f}) for {held:.2f}s", file=sys.stderr)
            t += held + 0.5
            continue
        if step[0] == "drag":
            x, y = ui_centre(zarvex, content, touches, t, step[1])
            touches += drag(t, x, y, float(step[2]), float(step[3]))
            print(f"t={t:.2f}s dragged {step[1]} from ({x:.1f},{y:.1f}) by ({step[2]},{step[3]})", file=sys.stderr)
            t += 1.65
            continue
        if step[0] == "press":
            x, y = ui_centre(zarvex, content, touches, t, step[1])
            touches += tap(t, x, y)
            print(f"t={t:.2f}s pressed {step[1]} at ({x:.1f},{y:.1f})", file=sys.stderr)
            t += 0.6
            continue
        target = (float(step[1]), float(step[2]))
        if step[0] == "walk":
            here = position_at(zarvex, content, touches, t)
            dx, dz = target[0] - here[0], target[1] - here[1]
            dist = math.hypot(dx, dz)
            sx, sy = screen_dir(dx, dz)
            hold = max(0.02, dist / speed - 0.1)
            touches += press(t, sx, sy, hold)
            t += 0.15 + hold + 0.35
            print(f"t={t:.2f}s walked from {here} towards {target}", file=sys.stderr)
            continue
        for _ in range(6):
            here = position_at(zarvex, content, touches, t)
            dx, dz = target[0] - here[0], target[1] - here[1]
            dist = math.hypot(dx, dz)
            if dist < 0.3:
                break
            sx, sy = screen_dir(dx, dz)
            hold = max(0.02, dist / speed - 0.1)
            touches += press(t, sx, sy, hold)
            t += 0.15 + hold + 0.35
            there = position_at(zarvex, content, touches, t)
            moved = math.hypot(there[0] - here[0], there[1] - here[1])
            if moved > 0.5:
                speed = max(1.0, min(10.0, moved / (hold + 0.1)))
        print(f"t={t:.2f}s at {position_at(zarvex, content, touches, t)} for {target}", file=sys.stderr)
        t += 0.2
    with open(out_file, "w") as f:
        f.write('{"touches": [\n')
        f.write(",\n".join("  " + json.dumps(p) for p in touches))
        f.write("\n]}\n")


if __name__ == "__main__":
    main()
