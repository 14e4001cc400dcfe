#!/usr/bin/env bash
# Every test of the build in BUILD_DIR is of exactly one of the kinds KIND...
# (a label each), and the workflows that the README and the release run,
# `release` and `package` in PRESETS, test each kind in a step of its own,
# a test preset that takes that label alone: so every test runs once, and a
# kind that runs nothing fails its step (noTestsAction).
#   check_test_kinds.sh BUILD_DIR PRESETS KIND...
set -euo pipefail
shopt -s inherit_errexit
build=$1 presets=$2
shift 2
listing=$(mktemp)
trap 'rm -f "$listing"' EXIT
(cd "$build" && ctest --show-only=json-v1) >"$listing"
python3 -c '
import json, sys
listing, presets, kinds = sys.argv[1], sys.argv[2], sys.argv[3:]
faults = []
tests = json.load(open(listing))["tests"]
if not tests:
    faults.append("the build registers no test")
for test in tests:
    labels = set()
    for prop in test.get("properties", []):
        if prop["name"] == "LABELS":
            labels.update(prop["value"])
    if len(labels & set(kinds)) != 1:
        faults.append(test["name"] + ": labels " + (", ".join(sorted(labels)) or "none") + ", not one of " + ", ".join(kinds))
presets = json.load(open(presets))
test_presets = {p["name"]: p for p in presets["testPresets"]}
for workflow in presets["workflowPresets"]:
    if workflow["name"] not in ("release", "package"):
        continue
    steps = [step["name"] for step in workflow["steps"] if step["type"] == "test"]
    wanted = ["release-" + kind for kind in kinds]
    if steps != wanted:
        faults.append("workflow " + workflow["name"] + " tests " + ", ".join(steps) + ", not " + ", ".join(wanted))
for kind in kinds:
    preset = test_presets.get("release-" + kind, {})
    label = preset.get("filter", {}).get("include", {}).get("label")
    if label != "^" + kind + "$" or preset.get("filter", {}).get("exclude"):
        faults.append("test preset release-" + kind + " does not take the label " + kind + " alone")
for fault in faults:
    print(fault)
if not faults:
    print("each of %d tests is of one kind, and the workflows test each kind in a step of its own" % len(tests))
sys.exit(1 if faults else 0)' "$listing" "$presets" "$@"
