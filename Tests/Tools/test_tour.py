"""tools/tour in a copy of the repository whose dependency check, build and tour are stand-ins:
the tour runs in the caller's folder, so that --out and --host are taken from there."""

import json
import os
import shutil
import subprocess

from test_run import RACINE, _executable

TOUR = "import json, os, sys\nprint(json.dumps([os.getcwd()] + sys.argv[1:]))\n"


def test_tour_takes_its_paths_from_the_callers_folder(tmp_path):
    racine = tmp_path / "depot"
    (racine / "tools").mkdir(parents=True)
    shutil.copy2(RACINE / "tools" / "tour", racine / "tools" / "tour")
    _executable(racine / "tools" / "install-deps", "#!/bin/sh\n")
    _executable(racine / "Tests" / "EndToEnd" / "tour" / "tour.py", TOUR)
    _executable(tmp_path / "bin" / "cmake", "#!/bin/sh\n")
    appelant = tmp_path / "appelant"
    appelant.mkdir()
    environnement = dict(os.environ, PATH="%s:%s" % (tmp_path / "bin", os.environ["PATH"]))
    fin = subprocess.run(["bash", str(racine / "tools" / "tour"), "--language", "ko", "--out", "visite", "--host", "bin/hote"],
                         cwd=appelant, env=environnement, capture_output=True, text=True, timeout=60)
    assert fin.returncode == 0, fin.stderr
    assert json.loads(fin.stdout) == [str(appelant), "--language", "ko", "--out", "visite", "--host", "bin/hote"]
