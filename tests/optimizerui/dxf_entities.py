"""Prints what ezdxf reads from DXF files, as JSON: per file its version, the number of errors
its audit finds, and each entity of the model space with its layer, handle, flags and vertices.
Reals are printed to six significant digits."""
import json
import sys

import ezdxf


def vertex(v):
    x, y, z = v.dxf.location
    return {"handle": v.dxf.handle, "flags": v.dxf.flags,
            "x": float("%.6g" % x), "y": float("%.6g" % y), "z": float("%.6g" % z)}


def entity(e):
    found = {"type": e.dxftype(), "layer": e.dxf.layer, "handle": e.dxf.handle}
    if e.dxftype() == "POLYLINE":
        found["flags"] = e.dxf.flags
        found["closed"] = e.is_closed
        found["vertices"] = [vertex(v) for v in e.vertices]
    return found


def read(path):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    return {"version": doc.header.get("$ACADVER", ""),
            "errors": len(auditor.errors),
            "entities": [entity(e) for e in doc.modelspace()]}


print(json.dumps({path: read(path) for path in sys.argv[1:]}))
