"""The language chosen on the account page, end to end on the simulated service: every page
shows the new language at once, and the options file keeps the choice for the next start."""

import json
import sys
from pathlib import Path

import pytest

sys.path.insert(0, str(Path(__file__).resolve().parent / "tour"))

from etapes_compte import amener  # noqa: E402
from etapes_langue import BOUTONS_PAGES, NOMS_LANGUES, verifier_entete  # noqa: E402
from visite import Visite  # noqa: E402

# A text of the account page's own in each language: the language card's caption.
CARTE_LANGUE = {"fr": "Langue de Farlume", "en": "Farlume language", "de": "Sprache von Farlume", "ko": "Farlume 언어"}


def options(visite):
    return json.loads((visite.projet / "Saved" / "Farlume" / "options.json").read_text(encoding="utf-8"))


@pytest.mark.parametrize("depart, cible", [("en", "de"), ("fr", "ko")])
def test_the_chosen_language_shows_on_every_page_and_is_kept(tmp_path, depart, cible):
    with Visite(tmp_path, langue=depart) as visite:
        visite.cliquer(BOUTONS_PAGES[depart][5])
        amener(visite, NOMS_LANGUES[cible])
        visite.cocher(NOMS_LANGUES[cible])
        visite.langue = cible

        amener(visite, CARTE_LANGUE[cible])
        assert visite.case(NOMS_LANGUES[cible])["checked"] is True
        assert options(visite)["langue"] == cible
        for bouton in BOUTONS_PAGES[cible]:
            visite.cliquer(bouton)
            verifier_entete(visite)
            assert CARTE_LANGUE[depart] not in visite.textes()


def test_auto_goes_back_to_the_editors_language(tmp_path):
    with Visite(tmp_path, langue="en") as visite:
        visite.cliquer("Account")
        amener(visite, "Deutsch")
        visite.cocher("Deutsch")
        amener(visite, "Automatisch (Sprache des Editors)")
        visite.cocher("Automatisch (Sprache des Editors)")
        visite.langue = "en"
        verifier_entete(visite)
        amener(visite, "Auto (editor language)")
        assert visite.case("Auto (editor language)")["checked"] is True
        assert options(visite)["langue"] == "auto"
