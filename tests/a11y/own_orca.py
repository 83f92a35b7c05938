# SPDX-FileCopyrightText: The Quendrill developers
#
# SPDX-License-Identifier: MIT

"""Debian's Orca, run as /usr/bin/orca runs it, but under a process name of its own.

Orca refuses to start while any process of the same user is named "orca", and names itself so:
a test's Orca would then refuse to start beside the user's own screen reader or another test's,
and block them in turn. This one lives on its own X server and session bus, where no other Orca
can be, so it takes no notice of Orcas elsewhere and is named so that they take none of it.
Arguments are Orca's.
"""

import runpy
import sys

sys.dont_write_bytecode = True
NAME = "orca-quendrill"  # at most 15 bytes: the kernel's limit for a process name

launcher = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")
main = launcher["main"]
named = main.__globals__["setProcessName"]
main.__globals__["setProcessName"] = lambda name: named(NAME)
main.__globals__["otherOrcas"] = lambda: []
sys.exit(main())
