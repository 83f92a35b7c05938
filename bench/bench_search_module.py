#!/usr/bin/python3

# SPDX-FileCopyrightText: The Quendrill developers
#
# SPDX-License-Identifier: MIT

"""The lesson page's search module against the program's own search on the same maze, in one
run: bench_search's open-window case (FindRoute, every cell of the 21 x 14 search window
entered) and the module under Node on the same field (search_module_timing.js), alternately,
each the median of 101 samples of 200 calls. Prints each round and the ratio of the medians.
Information only: the module also records every step, as the page needs.
Usage: bench_search_module.py BUILD_DIR LESSON.html [ROUNDS]"""

import json
import os
import re
import statistics
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def native(build):
    out = subprocess.run([os.path.join(build, "bench", "bench_search")], capture_output=True,
                         text=True).stdout
    # The first case is the open window; its FindRoute line holds the time.
    case = out.split("(a) open window", 1)[1]
    return float(re.search(r"FindRoute\s+(\d+) ns", case).group(1)), \
        int(re.search(r"flood reaches (\d+) cells", case).group(1))


def module(page):
    out = subprocess.run(["node", os.path.join(HERE, "search_module_timing.js"), page,
                          os.path.join(HERE, "..")], capture_output=True, text=True,
                         check=True).stdout
    return json.loads(out)


def main():
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    build, page = sys.argv[1], sys.argv[2]
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    with open("/proc/loadavg") as f:
        print("load average before: %s" % " ".join(f.read().split()[:3]))
    natives, modules, pages = [], [], []
    for k in range(rounds):
        ns, reached = native(build)
        m = module(page)
        assert not m["found"] and m["entered"] == reached, (m, reached)
        natives.append(ns)
        modules.append(m["moduleNs"])
        pages.append(m["searchMazeNs"])
        print("round %d: FindRoute %.1f us, module %.1f us (%.2f), searchMaze %.0f us" % (
            k + 1, ns / 1000, m["moduleNs"] / 1000, m["moduleNs"] / ns, m["searchMazeNs"] / 1000))
    with open("/proc/loadavg") as f:
        print("load average after: %s" % " ".join(f.read().split()[:3]))
    n, m, p = (statistics.median(v) for v in (natives, modules, pages))
    print("median: FindRoute %.1f us, the module's search %.1f us: %.2f times; the page's "
          "searchMaze %.0f us (%.0f times FindRoute)" % (n / 1000, m / 1000, m / n, p / 1000,
                                                        p / n))


if __name__ == "__main__":
    main()
