"""tools/run in a copy of the repository whose dependency check, build and editor are stand-ins:
where the editor runs, what it is given, and what it says at the end about the screenshots."""

import json
import os
import pathlib
import shutil
import subprocess

import pytest

RACINE = pathlib.Path(__file__).resolve().parents[2]

# Notes the folder it runs in and its arguments, then writes a PNG, as the editor does, into the
# last --screenshots folder given, from its own folder.
EDITEUR = """#!/usr/bin/env bash
/usr/bin/python3 -c 'import json, os, sys; print(json.dumps([os.getcwd()] + sys.argv[1:]))' "$@" > "$FARLUME_TEST_APPEL"
dossier=""
while [ $# -gt 0 ]; do
	case "$1" in
		--screenshots) dossier="$2"; shift ;;
		--screenshots=*) dossier="${1#--screenshots=}" ;;
	esac
	shift
done
mkdir -p "$dossier" && : > "$dossier/window_0.png"
"""


def _executable(chemin, texte):
    chemin.parent.mkdir(parents=True, exist_ok=True)
    chemin.write_text(texte, encoding="utf-8")
    chemin.chmod(0o755)


@pytest.fixture
def lancer(tmp_path):
    """Runs the copy's tools/run from a folder of the caller's, outside the repository; returns
    the run, the editor's folder and arguments, and the caller's folder."""
    racine = tmp_path / "depot"
    (racine / "tools").mkdir(parents=True)
    shutil.copy2(RACINE / "tools" / "run", racine / "tools" / "run")
    _executable(racine / "tools" / "install-deps", "#!/bin/sh\n")
    _executable(racine / "build" / "release" / "Platform" / "Host" / "farlume-host", EDITEUR)
    _executable(tmp_path / "bin" / "cmake", "#!/bin/sh\n")
    appelant = tmp_path / "appelant"
    appelant.mkdir()
    appel = tmp_path / "appel.json"
    environnement = dict(os.environ, PATH="%s:%s" % (tmp_path / "bin", os.environ["PATH"]), FARLUME_TEST_APPEL=str(appel))
    environnement.pop("FARLUME_SCREENSHOTS", None)

    def lancer_avec(arguments):
        fin = subprocess.run(["bash", str(racine / "tools" / "run")] + arguments,
                             cwd=appelant, env=environnement, capture_output=True, text=True, timeout=60)
        assert fin.returncode == 0, fin.stderr
        return fin, json.loads(appel.read_text(encoding="utf-8")), appelant

    lancer_avec.racine = racine
    return lancer_avec


@pytest.mark.parametrize("arguments, dit", [
    ([], "{depot}/build/screenshots"),
    (["--screenshots", "{ailleurs}"], "{ailleurs}"),
    (["--screenshots={ailleurs}"], "{ailleurs}"),
    (["--screenshots", "images"], "images"),
    (["--screenshots", "images", "--seconds", "1", "--screenshots={ailleurs}"], "{ailleurs}"),
], ids=["default", "given", "given_with_equals", "relative_to_the_callers_folder", "the_last_given"])
def test_run_names_the_folder_the_screenshots_were_written_to(lancer, tmp_path, arguments, dit):
    noms = {"ailleurs": str(tmp_path / "captures"), "depot": str(lancer.racine)}
    fin, _, appelant = lancer([a.format(**noms) for a in arguments])
    dossier = dit.format(**noms)
    assert "Screenshots of the windows open at exit are in %s:\nwindow_0.png\n" % dossier in fin.stdout, fin.stdout
    assert (appelant / dossier / "window_0.png").is_file()


def test_run_takes_every_relative_path_from_the_callers_folder(lancer):
    arguments = ["--project", "shot01", "--screenshots", "pictures", "--log", "journal.txt", "--dump-widgets=arbre.json",
                 "--world", "Maps/studio.map.json", "--dialog-file=dialogue.json", "--control", "pilote",
                 "--python-path=python"]
    fin, (dossier, *recus), appelant = lancer(arguments)
    # The editor runs in the caller's folder, given the paths as they were typed.
    assert dossier == str(appelant)
    assert recus == ["--exec", "Farlume.Ouvrir", "--screenshots", "pictures"] + arguments
    assert (appelant / "pictures" / "window_0.png").is_file()
    assert "are in pictures:" in fin.stdout
