"""The tour, end to end: every step of every page runs on the simulated service in virtual time
and leaves its picture; each step checks what it expects the window to show."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent / "tour"))

import tour  # noqa: E402
from pilote import lire_png  # noqa: E402


def test_the_tour_walks_every_step_and_writes_a_picture_of_each(tmp_path):
    captures = tmp_path / "captures"
    faites = tour.visiter(tmp_path / "visite", captures)
    attendues = ["ouverture"] + [nom for _, nom, _ in tour.etapes()]
    assert [p.name.split("-", 1)[1][:-len(".png")] for p in faites] == attendues
    for chemin in faites:
        image = lire_png(chemin.read_bytes())
        assert image.largeur >= 1500 and image.hauteur >= 880
