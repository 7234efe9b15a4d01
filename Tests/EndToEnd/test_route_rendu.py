"""The main road end to end: the window driven through the pilot, as a person would, on the
simulated service in virtual time. What the window shows is checked in its widget dump (texts
and colours), what the service did in its state file and the editor's log."""

import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent / "tour"))

from visite import Visite, VisiteErreur, noeuds  # noqa: E402

VERT = (0.20, 0.72, 0.33, 1.0)
ROUGE = (0.94, 0.20, 0.20, 1.0)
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


def attendre_montre(visite, voulu, limite, pas=5.0, partiel=False):
    """Lets editor time pass until the window shows the text; fails past the limit."""
    ecoule = 0.0
    while visite.trouver(voulu, partiel=partiel) is None:
        if ecoule >= limite:
            raise VisiteErreur("%r not shown after %s editor seconds; shown: %r" % (voulu, limite, visite.textes()))
        visite.attendre(pas)
        ecoule += pas


def test_a_failing_shot_and_rejected_frames_show_on_page_two(tmp_path):
    with Visite(tmp_path, scenarios=["commande_en_cours", "plan_en_echec", "empreintes_fausses"]) as visite:
        visite.cliquer("3 · Track and retrieve")
        echec = visite.exiger("Failed")
        assert couleur(echec) == ROUGE
        assert visite.trouver("Cancel (only delivered shots are charged)") is not None

        attendre_montre(visite, "Progress: —", LIVRAISON_MAX)
        assert visite.trouver("Cancel (only delivered shots are charged)") is None

        # The automatic retrieval rejected three frames; the poll brings its report.
        attendre_montre(visite, " · 3 frame(s) with a wrong checksum rejected", 60, partiel=True)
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
