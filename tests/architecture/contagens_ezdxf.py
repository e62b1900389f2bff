#!/usr/bin/python3
"""Independent counts for the drawings of ../shared/dxf, by ezdxf (Debian's
python3-ezdxf; run with /usr/bin/python3). Not part of CTest: it prints the
numbers the corpus test's table was checked against.

For each file: the model-space entities of the kinds the reader takes, with
every INSERT expanded through its block (nested INSERTs too, arrays
included), paper space left out. Polylines are split by vertex count (the
reader keeps up to 50 vertices as a polyline; bulges not counted here).
"""
import glob
import os
import sys

import ezdxf

KINDS = ("LINE", "CIRCLE", "ARC", "LWPOLYLINE", "POLYLINE", "TEXT", "MTEXT")


def vertices(e):
    if e.dxftype() == "LWPOLYLINE":
        pts = [(p[0], p[1]) for p in e.get_points()]
    else:
        if e.is_poly_face_mesh or e.is_polygon_mesh:
            return None
        pts = [(v.dxf.location.x, v.dxf.location.y) for v in e.vertices
               if not (v.dxf.flags & (16 | 128))]
    if len(pts) > 1 and abs(pts[-1][0] - pts[0][0]) < 1e-5 and abs(pts[-1][1] - pts[0][1]) < 1e-5:
        pts.pop()
    return pts


def count(entities, c, depth=0):
    for e in entities:
        t = e.dxftype()
        if t == "INSERT":
            if depth >= 8:
                continue
            c["INSERT"] += 1
            try:
                sub = list(e.virtual_entities())
            except Exception:
                continue
            count(sub, c, depth + 1)
        elif t in KINDS:
            if t in ("LWPOLYLINE", "POLYLINE"):
                v = vertices(e)
                if v is None:
                    continue
                c["POLY"] += 1
                if len(v) > 50:
                    c["POLY>50"] += 1
                c["VERT"] += len(v)
            else:
                c[t] += 1


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../../shared/dxf")
    for f in sorted(glob.glob(os.path.join(folder, "*.dxf"))):
        try:
            doc = ezdxf.readfile(f)
        except Exception as ex:  # the binary file, for one
            print(f"{os.path.basename(f)}: not read ({type(ex).__name__})")
            continue
        c = dict.fromkeys(("LINE", "CIRCLE", "ARC", "TEXT", "MTEXT", "POLY", "POLY>50", "VERT", "INSERT"), 0)
        count(doc.modelspace(), c)
        print(os.path.basename(f) + ": " + " ".join(f"{k}={v}" for k, v in c.items()))


if __name__ == "__main__":
    main()
