"""The build's own graph of targets, as CMake's file API (codemodel-v2) gives it for a configured
tree: each target, its folder, its definition and the libraries it links, with the backtrace to
the CMake call that wrote each. The query is written by scripts/build before CMake configures."""
import glob
import json
import os
import re
import sys

# Folders of what the tests build for themselves: no target of the program.
TEST_FOLDERS = ("tests", "bench", "fuzz")
LIBRARY_TYPES = {"STATIC_LIBRARY", "SHARED_LIBRARY", "MODULE_LIBRARY", "OBJECT_LIBRARY"}
# The test frameworks the build finds for the tests, by their library's name on a link line: a
# library of the tests too, though no target of ours.
TEST_FRAMEWORKS = {"gtest": "GoogleTest", "gtest_main": "GoogleTest", "gmock": "GoogleMock",
                   "gmock_main": "GoogleMock", "benchmark": "Google Benchmark",
                   "benchmark_main": "Google Benchmark", "Qt5Test": "Qt Test"}


class Target:
    def __init__(self, data):
        self.name = data["name"]
        self.id = data["id"]
        self.type = data["type"]
        self.folder = data["paths"]["source"]
        self.graph = data.get("backtraceGraph", {"nodes": [], "files": [], "commands": []})
        self.definition = self.frame(data.get("backtrace"))
        self.dependencies = data.get("dependencies", [])
        self.artifacts = [a["path"] for a in data.get("artifacts", [])]
        self.fragments = [f for f in data.get("link", {}).get("commandFragments", []) if f.get("role") == "libraries"]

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


_texts = {}


def call_text(root, path, line):
    """The lines of the CMake call that starts at that line: [(line, text)]."""
    if path not in _texts:
        try:
            _texts[path] = open(os.path.join(root, path), encoding="utf-8", errors="replace").read().split("\n")
        except OSError:
            _texts[path] = []
    lines = _texts[path]
    found, depth, started = [], 0, False
    for number in range(line, len(lines) + 1):
        text = re.sub(r"#.*", "", lines[number - 1])
        found.append((number, text))
        for c in text:
            if c == "(":
                depth += 1
                started = True
            elif c == ")":
                depth -= 1
        if started and depth <= 0:
            break
    return found


def where_written(root, path, line, name):
    """The line that writes the link, and whether the call names the library itself."""
    lines = call_text(root, path, line)
    word = re.compile(r"(?<![\w:.+-])" + re.escape(name) + r"(?![\w:.+-])")
    for number, text in lines:
        # The call's first word names the target being given the link.
        if number == line:
            text = text.split("(", 1)[1] if "(" in text else text
            text = text.split(None, 1)[1] if len(text.split(None, 1)) > 1 else ""
        if word.search(text):
            return f"{path}:{number}", True
    for number, text in lines:
        if "${" in text or "$<" in text:
            return f"{path}:{number}", False
    return f"{path}:{line}", False



def call_owner(root, path, line):
    """The target a call gives links to: its first word (pv_module(NAME ...),
    target_link_libraries(NAME ...))."""
    lines = call_text(root, path, line)
    text = " ".join(t for _, t in lines)
    match = re.search(r"\(\s*([\w.+-]+)", text)
    return match.group(1) if match else None


def library_stem(fragment):
    """libQt5Test.so.5.15.8 -> Qt5Test, /usr/lib/libgtest.a -> gtest, -lgtest -> gtest."""
    name = os.path.basename(fragment.strip('"'))
    if name.startswith("-l"):
        return name[2:]
    name = name[3:] if name.startswith("lib") else name
    return re.split(r"\.(?:so|a)\b", name)[0]


def framework_links(targets, root):
    """(target, framework, "file:line") for each test framework a call of a target names, as the
    link lines show them."""
    by_name = {t.name for t in targets.values()}
    found = set()
    for target in targets.values():
        for fragment in target.fragments:
            stem = library_stem(fragment["fragment"])
            if stem not in TEST_FRAMEWORKS or "backtrace" not in fragment:
                continue
            path, line = target.frame(fragment["backtrace"])
            owner = call_owner(root, path, line)
            if owner not in by_name:
                continue
            where = f"{path}:{line}"
            for number, text in call_text(root, path, line):
                if stem.lower() in text.replace("::", "").lower():
                    where = f"{path}:{number}"
                    break
            found.add((owner, f"{TEST_FRAMEWORKS[stem]} ({stem})", where))
    return sorted(found)


def written_links(targets, root, build):
    """name -> {library: ("file:line", named)}: the links each target writes. They come from two
    readings of the build: the libraries CMake made each target depend on, and the libraries on
    every link line, each with the call that named it (CMake breaks a ring of static libraries in
    the first, never in the second). A library another of the target's links brings is that
    one's, checked there, unless the target's own call names it."""
    reach = {t.name: {targets[d["id"]].name for d in t.dependencies
                      if d["id"] in targets and t.is_link(d.get("backtrace"))}
             for t in targets.values()}
    direct = {}
    for target in targets.values():
        for dependency in target.dependencies:
            other = targets.get(dependency["id"])
            if other is None or not target.is_link(dependency.get("backtrace")):
                continue
            path, line = target.frame(dependency.get("backtrace"))
            where, named = where_written(root, path, line, other.name)
            brought = {targets[d["id"]].name for d in target.dependencies if d["id"] in targets} - {other.name}
            if not named and any(other.name in reach.get(n, ()) for n in brought):
                continue
            direct.setdefault(target.name, {})[other.name] = (where, named)
    artifact = {}
    for target in targets.values():
        for path in target.artifacts:
            artifact[os.path.normpath(os.path.join(build, path))] = target.name
    by_name = {t.name for t in targets.values()}
    for target in targets.values():
        for fragment in target.fragments:
            library = artifact.get(os.path.normpath(os.path.join(build, fragment["fragment"].strip('"'))))
            if library is None or "backtrace" not in fragment:
                continue
            path, line = target.frame(fragment["backtrace"])
            owner = call_owner(root, path, line)
            if owner not in by_name or owner == library or library in direct.get(owner, {}):
                continue
            where, named = where_written(root, path, line, library)
            if named:
                direct.setdefault(owner, {})[library] = (where, named)
    return direct


def link_reach(direct):
    """name -> every library it links, directly or through others."""
    reach = {}

    def walk(name, seen):
        for nxt in direct.get(name, {}):
            if nxt not in seen:
                seen.add(nxt)
                walk(nxt, seen)
        return seen

    for name in direct:
        reach[name] = walk(name, set())
    return reach
