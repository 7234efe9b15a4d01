"""Lists the starting states (`python3 -m farlume.scenarios`), or checks names
(`python3 -m farlume.scenarios --verifier NAME...`, exit status 1 on an unknown name)."""

import sys

from . import SCENARIOS, inconnus

if len(sys.argv) > 1 and sys.argv[1] == "--verifier":
    inconnu = inconnus(sys.argv[2:])
    if inconnu:
        print("unknown starting state: %s (known: %s)" % (", ".join(inconnu), ", ".join(sorted(SCENARIOS))), file=sys.stderr)
        sys.exit(1)
else:
    for nom in sorted(SCENARIOS):
        print("%-28s %s" % (nom, SCENARIOS[nom][0]))
