"""The service's log. What the editor's Python writes to its standard error goes to the
editor's log, as error lines, in the stand-in and in the engine alike."""

import sys
import traceback


def dire(ligne):
    print("Farlume: %s" % ligne, file=sys.stderr, flush=True)


def dire_panne(ligne):
    """A line and the traceback of the exception being handled, for whoever looks into it."""
    dire("%s\n%s" % (ligne, traceback.format_exc().rstrip("\n")))
