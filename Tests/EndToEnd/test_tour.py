"""The tour, end to end: every step of every page runs on the simulated service in virtual time
and leaves its picture; each step checks what it expects the window to show."""

import re
import sys
from pathlib import Path

import pytest

sys.path.insert(0, str(Path(__file__).resolve().parent / "tour"))

import tour  # noqa: E402
from pilote import lire_png  # noqa: E402
from visite import Visite  # noqa: E402


def test_the_tour_walks_every_step_and_writes_a_picture_of_each(tmp_path):
    captures = tmp_path / "captures"
    faites = tour.visiter(tmp_path / "visite", captures)
    attendues = ["ouverture"] + [nom for _, nom, _ in tour.etapes()]
    assert [p.name.split("-", 1)[1][:-len(".png")] for p in faites] == attendues
    for chemin in faites:
        image = lire_png(chemin.read_bytes())
        assert image.largeur >= 1500 and image.hauteur >= 880


# Words of Latin letters a Japanese, Chinese or Korean screen may show: names of products, of the
# demo's things and of the languages, file kinds and units.
NOMS = {
    "farlume", "unreal", "engine", "movie", "render", "queue", "sequencer", "path", "tracer", "windows", "discord",
    "nvidia", "geforce", "rtx", "gpu", "gpus", "hairstrands", "pro", "png", "jpeg", "exr", "tiff", "faq", "us", "db",
    "mb", "gb", "min", "h", "s", "x", "fl", "xxxx", "local", "english", "français", "español", "deutsch",
    "intro", "foret", "titre", "generique", "port", "studio", "seq", "game", "maps", "cinematics", "demo", "gift",
    "bienvenue", "example", "alex", "hanako", "xiaoming", "minjun", "daigaku", "daxue", "daehak",
}


def _mots_anglais(texte):
    """The Latin words of a visible text that are no name, code, unit, path or address."""
    texte = re.sub(r"\S*[/\\@.]\S*[A-Za-z]\S*|(?<![A-Za-z])[A-Z0-9]+(?:[-_][A-Za-z0-9]+)+|[A-Za-z]*\d[A-Za-z0-9]*", " ", texte)
    return [m for m in re.findall(r"[A-Za-zÀ-ÖØ-öø-ÿ]+", texte) if m.lower() not in NOMS and not m.isupper()]


@pytest.mark.parametrize("langue", ["ja", "zh", "ko"])
def test_no_step_of_the_tour_shows_english_in_japanese_chinese_or_korean(tmp_path, langue):
    fautes = []
    with Visite(tmp_path / "visite", langue=langue) as visite:
        for zone, nom, fonction in tour.etapes():
            if zone == "langue":
                break  # the tour ends by switching the interface to French
            fonction(visite)
            fautes += ["%s: %r %s" % (nom, t, _mots_anglais(t)) for t in visite.textes() if _mots_anglais(t)]
    assert not fautes, "\n".join(dict.fromkeys(fautes))
