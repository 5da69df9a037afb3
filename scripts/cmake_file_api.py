"""The build's own graph of targets, as CMake's file API (codemodel-v2) gives it for a configured
tree: each target, its folder, its definition and the libraries it links, with the backtrace to
the CMake call that wrote each. The query is written by scripts/build before CMake configures."""
import glob
import json
import os
import sys

# Folders of what the tests build for themselves: no target of the program.
TEST_FOLDERS = ("tests", "bench", "fuzz")
LIBRARY_TYPES = {"STATIC_LIBRARY", "SHARED_LIBRARY", "MODULE_LIBRARY", "OBJECT_LIBRARY"}


class Target:
    def __init__(self, data):
        self.name = data["name"]
        self.id = data["id"]
        self.type = data["type"]
        self.folder = data["paths"]["source"]
        self.graph = data.get("backtraceGraph", {"nodes": [], "files": [], "commands": []})
        self.definition = self.frame(data.get("backtrace"))
        self.dependencies = data.get("dependencies", [])

    def frames(self, node):
        found = []
        while node is not None:
            entry = self.graph["nodes"][node]
            if "command" in entry:
                found.append((self.graph["files"][entry["file"]], entry.get("line", 0),
                              self.graph["commands"][entry["command"]]))
            node = entry.get("parent")
        return found

    def frame(self, node):
        """The call of a CMake file of the tree that wrote it: the outermost call of the chain
        (a pv_module call rather than the target_link_libraries inside the function)."""
        found = self.frames(node)
        return found[-1][:2] if found else ("(unknown)", 0)

    def is_link(self, node):
        found = self.frames(node)
        return bool(found) and found[0][2] == "target_link_libraries"

    @property
    def is_test(self):
        return self.folder.split("/", 1)[0] in TEST_FOLDERS

    @property
    def is_library(self):
        return self.type in LIBRARY_TYPES


def read_targets(build):
    reply = os.path.join(build, ".cmake/api/v1/reply")
    indexes = sorted(glob.glob(os.path.join(reply, "index-*.json")))
    if not indexes:
        sys.exit(f"check-modules: {build} holds no reply of CMake's file API: configure it with scripts/build")
    index = json.load(open(indexes[-1]))
    codemodel = None
    for response in index.get("reply", {}).values():
        if isinstance(response, dict) and response.get("kind") == "codemodel":
            codemodel = response
        elif isinstance(response, dict):
            for inner in response.values():
                if isinstance(inner, dict) and inner.get("kind") == "codemodel":
                    codemodel = inner
    if codemodel is None:
        sys.exit(f"check-modules: CMake's file API gave {build} no codemodel")
    model = json.load(open(os.path.join(reply, codemodel["jsonFile"])))
    targets = {}
    for entry in model["configurations"][0]["targets"]:
        target = Target(json.load(open(os.path.join(reply, entry["jsonFile"]))))
        targets[target.id] = target
    return targets


def link_reach(targets):
    """Every library each target links, directly or through others, as CMake resolved them."""
    return {t.name: {targets[d["id"]].name for d in t.dependencies
                     if d["id"] in targets and t.is_link(d.get("backtrace"))}
            for t in targets.values()}
