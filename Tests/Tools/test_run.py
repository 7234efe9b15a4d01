"""tools/run in a copy of the repository whose dependency check, build and editor are stand-ins:
what it says at the end about the screenshots."""

import os
import pathlib
import shutil
import subprocess

import pytest

RACINE = pathlib.Path(__file__).resolve().parents[2]

# Writes a PNG, as the editor does, into the last --screenshots folder given, from its own folder.
EDITEUR = """#!/usr/bin/env bash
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
def copie(tmp_path):
    racine = tmp_path / "depot"
    (racine / "tools").mkdir(parents=True)
    shutil.copy2(RACINE / "tools" / "run", racine / "tools" / "run")
    _executable(racine / "tools" / "install-deps", "#!/bin/sh\n")
    _executable(racine / "build" / "release" / "Platform" / "Host" / "farlume-host", EDITEUR)
    _executable(tmp_path / "bin" / "cmake", "#!/bin/sh\n")
    return racine


@pytest.mark.parametrize("arguments, dossier", [
    ([], "build/screenshots"),
    (["--screenshots", "{ailleurs}"], "{ailleurs}"),
    (["--screenshots={ailleurs}"], "{ailleurs}"),
    (["--screenshots", "images"], "images"),
    (["--screenshots", "images", "--seconds", "1", "--screenshots={ailleurs}"], "{ailleurs}"),
], ids=["default", "given", "given_with_equals", "relative_to_the_repository", "the_last_given"])
def test_run_names_the_folder_the_screenshots_were_written_to(copie, tmp_path, arguments, dossier):
    ailleurs = str(tmp_path / "captures")
    environnement = dict(os.environ, PATH="%s:%s" % (tmp_path / "bin", os.environ["PATH"]))
    environnement.pop("FARLUME_SCREENSHOTS", None)
    fin = subprocess.run(["bash", str(copie / "tools" / "run")] + [a.format(ailleurs=ailleurs) for a in arguments],
                         cwd=tmp_path, env=environnement, capture_output=True, text=True, timeout=60)
    assert fin.returncode == 0, fin.stderr
    attendu = copie / dossier.format(ailleurs=ailleurs)
    assert "Screenshots of the windows open at exit are in %s:\nwindow_0.png\n" % attendu in fin.stdout, fin.stdout
    assert (attendu / "window_0.png").is_file()
