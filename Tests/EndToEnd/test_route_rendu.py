"""The main road end to end: the window driven through the pilot, as a person would, on the
simulated service in virtual time. What the window shows is checked in its widget dump (texts
and colours), what the service did in its state file and the editor's log."""

import json
import sys
from pathlib import Path

import pytest

sys.path.insert(0, str(Path(__file__).resolve().parent / "tour"))

import etapes_rendu  # noqa: E402
from visite import Visite, noeuds  # noqa: E402

VERT = (0.20, 0.72, 0.33, 1.0)
ROUGE = (0.94, 0.20, 0.20, 1.0)
TEXTE = (0.79, 0.79, 0.79, 1.0)
LIVRAISON_MAX = 400


def etat_service(visite):
    with open(visite.projet / "Saved" / "Farlume" / "service.json", encoding="utf-8") as fichier:
        return json.load(fichier)


def couleur(noeud):
    assert noeud is not None
    return tuple(round(c, 2) for c in noeud["color"])


def montres(visite, texte, partiel=False):
    """Every visible text block of the window showing this text."""
    _, fenetre = visite.fenetre()
    return [n for n in noeuds(fenetre["root"]) if n.get("visible") and "text" in n
            and (n["text"] == texte or (partiel and texte in n["text"]))]


def test_a_failing_shot_and_rejected_frames_show_on_page_two(tmp_path):
    with Visite(tmp_path, scenarios=["commande_en_cours", "plan_en_echec", "empreintes_fausses"]) as visite:
        visite.cliquer("3 · Track and retrieve")
        echec = visite.exiger("Failed")
        assert couleur(echec) == ROUGE
        assert visite.trouver("Cancel (only delivered shots are charged)") is not None

        visite.attendre_montre("Progress: —", LIVRAISON_MAX, pas=5.0)
        assert visite.trouver("Cancel (only delivered shots are charged)") is None

        # The automatic retrieval rejected three frames; the poll brings its report.
        visite.attendre_montre(" · 3 frame(s) with a wrong checksum rejected", 60, pas=5.0, partiel=True)
        rejet, = montres(visite, " · 3 frame(s) with a wrong checksum rejected", partiel=True)
        assert rejet["text"].startswith("261 / 360 frames retrieved and verified in ")

        visite.cliquer("Open the frames folder")
        dossier = etat_service(visite)["derniere_recup"]["dossier"]
        assert "Effect: folder " + dossier in visite.journal()

        visite.cliquer("Retrieve and verify the frames")
        ligne, = montres(visite, "264 / 360 frames retrieved and verified in ", partiel=True)
        assert couleur(ligne) == VERT and "wrong checksum" not in ligne["text"]
        commande = etat_service(visite)["commandes"][-1]
        assert commande["fin"] == "echec" and commande["facture_cents"] < commande["prix_cents"]


@pytest.mark.parametrize("langue", ["en", "fr"])
def test_the_main_road_goes_from_the_renders_to_verified_frames(tmp_path, langue):
    with Visite(tmp_path, langue=langue) as visite:
        etapes = dict(etapes_rendu.ETAPES)
        for nom in ("analyse", "benchmark_requis"):
            etapes[nom](visite)
        avant = etat_service(visite)
        assert not avant["mesures"], "nothing is measured before the benchmark"
        deja = len(avant["commandes"])
        for nom in ("devis", "acceptation"):
            etapes[nom](visite)
        avant = etat_service(visite)
        assert avant["devis"]["accepte"] is False and avant["mesures"], "the benchmark measured the project"
        assert len(avant["commandes"]) == deja, "ticking the box alone launches nothing"

        etapes["lancement"](visite)
        lance = etat_service(visite)
        commande, = lance["commandes"][deja:]
        assert lance["devis"]["accepte"] is True and commande["fin"] is None
        assert lance["compte"]["reserve_cents"] == commande["prix_cents"] > 0

        for nom in ("suivi", "livraison"):
            etapes[nom](visite)
        livres = montres(visite, etapes_rendu.texte(visite, "livre"))
        assert livres and {couleur(n) for n in livres} == {VERT}
        assert couleur(visite.trouver(etapes_rendu.texte(visite, "rendu_fini"))) == TEXTE

        etapes["recuperation"](visite)
        ligne, = montres(visite, etapes_rendu.texte(visite, "recuperees"), partiel=True)
        assert couleur(ligne) == VERT

        fin = etat_service(visite)
        commande = fin["commandes"][-1]
        assert (commande["fin"], commande["recuperee"], commande["facture_cents"]) == ("terminee", True, commande["prix_cents"])
        assert fin["compte"]["reserve_cents"] == 0
        assert fin["compte"]["solde_cents"] == lance["compte"]["solde_cents"] - commande["prix_cents"]
        debit = fin["compte"]["mouvements"][-1]
        assert (debit["genre"], debit["cents"], debit["ref"]) == ("rendu", -commande["prix_cents"], commande["id"])
        assert fin["derniere_recup"]["commande"] == commande["id"] and fin["derniere_recup"]["images"] == "360"
        assert ligne["text"].endswith(fin["derniere_recup"]["dossier"])


def test_a_frames_folder_that_cannot_be_made_shows_on_page_three_and_spoils_nothing_else(tmp_path):
    with Visite(tmp_path, scenarios=["commande_en_cours"]) as visite:
        sortie = visite.projet / "Saved" / "MovieRenders"
        sortie.write_text("a file where the frames folder goes")
        dossier = str(sortie / "SEQ_Intro")
        visite.cliquer("3 · Track and retrieve")
        visite.attendre_montre("The frames could not be retrieved: the folder " + dossier, LIVRAISON_MAX, pas=5.0, partiel=True)
        ligne, = montres(visite, "The frames could not be retrieved", partiel=True)
        assert ligne["text"].endswith("the retrieval is tried again every minute.")
        journal = visite.journal()
        assert "cannot be retrieved: the folder " + dossier in journal and "unexpected problem" not in journal
        # The other pages answer as usual.
        visite.cliquer("Account")
        assert visite.trouver("unexpected problem", partiel=True) is None
        assert visite.trouver("US$", partiel=True) is not None

        # Once the folder can be made, the next try retrieves the frames.
        sortie.unlink()
        visite.cliquer("3 · Track and retrieve")
        visite.attendre_montre("360 / 360 frames retrieved and verified in " + dossier, 90, pas=5.0)
