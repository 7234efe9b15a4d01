"""The editor's menus driven by clicks through the test pilot: the Farlume menu's entry (where
the editor has that menu) and the Window menu's tab both open the Farlume window."""

import pytest

from hote import executer, lire_arbres, noeuds, preparer_projet
from pilote import Pilote

TITRE_PRINCIPAL = "DemoProject - Unreal Editor"


def lancer(dossier, commande, *options):
    """One run of the editor with the pilot on; returns its windows at exit, by title."""
    dossier.mkdir()
    projet = preparer_projet(dossier / "projet")
    pilote = Pilote(projet)
    pilote.activer()
    if commande is not None:
        pilote.ecrire_commande(commande, id=1)
    arbre = dossier / "arbre.json"
    resultat = executer(["--project", projet, "--seconds", "2", "--virtual-time", "--dump-widgets", arbre] + list(options), dossier)
    assert resultat.code == 0, resultat.journal + resultat.sortie_erreur
    if any("this build has no FarlumeEditor module" in ligne for ligne in resultat.lignes()):
        pytest.skip("this build has no FarlumeEditor module")
    if commande is not None:
        assert pilote.fait() == '{"id": 1}'
    return {f["title"]: f for f in lire_arbres(arbre)}


def centre_du_texte(fenetre, texte):
    """The centre of a shown text of a window, from the window's corner."""
    for noeud in noeuds(fenetre["root"]):
        if noeud["type"] == "STextBlock" and noeud.get("text") == texte and noeud["visible"]:
            return {"x": int(noeud["x"] + noeud["w"] / 2 - fenetre["x"]), "y": int(noeud["y"] + noeud["h"] / 2 - fenetre["y"])}
    raise AssertionError("no text %r in %s" % (texte, fenetre["title"]))


@pytest.mark.parametrize("menu, entree, options", [
    ("Farlume", "Open the Farlume window\u2026", ["--farlume-menu"]),
    ("Window", "Farlume", []),
])
def test_a_menu_entry_click_opens_the_farlume_window(tmp_path, menu, entree, options):
    sans_clic = lancer(tmp_path / "avant", None, *options)
    assert list(sans_clic) == [TITRE_PRINCIPAL]
    bouton = centre_du_texte(sans_clic[TITRE_PRINCIPAL], menu)

    # The menu opens in a window of its own, above the main window.
    ouvert = lancer(tmp_path / "ouvert", [{"t": "clic", "f": 0, **bouton}, {"t": "attendre", "s": 0.2}], *options)
    menus = [f for titre, f in ouvert.items() if titre.startswith("LevelEditor.MainMenu.")]
    assert [f["title"] for f in menus] == ["LevelEditor.MainMenu." + menu]
    ligne = centre_du_texte(menus[0], entree)

    fini = lancer(tmp_path / "choisi", [{"t": "clic", "f": 0, **bouton}, {"t": "attendre", "s": 0.2},
                                        {"t": "clic", "f": 1, **ligne}, {"t": "attendre", "s": 0.5}], *options)
    # The menu closed and the window opened.
    assert sorted(fini) == sorted([TITRE_PRINCIPAL, "Farlume"])

