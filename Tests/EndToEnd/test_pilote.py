"""The interface test pilot in the stand-in editor: its file protocol, and the real Farlume
window driven through it.

Runs whose commands are all written before the editor starts use virtual time (the editor
runs its seconds as fast as it can, then exits); runs that answer the pilot as it goes use a
running editor and wait for each acknowledgement."""

import os

import pytest

from hote import Hote, executer, lire_arbres, noeuds, preparer_projet
from pilote import Pilote

TITRE_PRINCIPAL = "DemoProject - Unreal Editor"
LIGNE_ACTIF = "LogTemp: Display: Farlume : pilote de test de l'interface ACTIF"
# The page buttons, in their order on screen.
ONGLETS = ["1 · Prepare and analyze", "2 · Estimate and accept", "3 · Track and retrieve", "This project", "Reserved cards", "Account"]
# Long enough for the Farlume window to take its working size and place.
POSE = {"t": "attendre", "s": 1}


def exiger_module(resultat):
    if any("this build has no FarlumeEditor module" in ligne for ligne in resultat.lignes()):
        pytest.skip("this build has no FarlumeEditor module")


def lancer(projet, dossier, secondes, *options):
    resultat = executer(["--project", projet, "--seconds", secondes, "--virtual-time"] + list(options), dossier, delai=120)
    assert resultat.code == 0, resultat.journal + resultat.sortie_erreur
    exiger_module(resultat)
    return resultat


def projet_pilote(dossier):
    projet = preparer_projet(dossier / "projet")
    pilote = Pilote(projet)
    pilote.activer()
    return projet, pilote


class Rectangle:
    def __init__(self, noeud):
        self.x, self.y, self.l, self.h = noeud["x"], noeud["y"], noeud["w"], noeud["h"]

    def centre_dans(self, fenetre):
        """The centre, in whole screen units from the window's corner."""
        return int(self.x + self.l / 2 - fenetre.x), int(self.y + self.h / 2 - fenetre.y)

    def dans(self, fenetre):
        return (self.x - fenetre.x, self.y - fenetre.y, self.x + self.l - fenetre.x, self.y + self.h - fenetre.y)


@pytest.fixture(scope="module")
def plan(tmp_path_factory):
    """Where the windows and the Farlume window's header widgets are once it has settled."""
    dossier = tmp_path_factory.mktemp("plan")
    arbre = dossier / "arbre.json"
    lancer(dossier / "projet", dossier, 1.5, "--exec", "Farlume.Ouvrir", "--dump-widgets", arbre)
    fenetres = {f["title"]: f for f in lire_arbres(arbre)}
    farlume = fenetres["Farlume"]
    libelles = {n["text"]: n for n in noeuds(farlume["root"]) if n["type"] == "STextBlock" and n.get("text")}
    boutons = {}
    for bouton in (n for n in noeuds(farlume["root"]) if n["type"] == "SButton"):
        for libelle in (n for n in noeuds(bouton) if n["type"] == "STextBlock" and n.get("text") in ONGLETS):
            boutons[libelle["text"]] = (Rectangle(bouton), Rectangle(libelle))
    assert list(boutons) == ONGLETS
    return {
        "fenetres": {titre: Rectangle(f) for titre, f in fenetres.items()},
        "onglets": [boutons[texte] for texte in ONGLETS],
        "titre": Rectangle(libelles["Farlume"]),
    }


def test_without_its_marker_the_pilot_never_reads_writes_or_logs(tmp_path):
    projet = preparer_projet(tmp_path / "projet")
    pilote = Pilote(projet)
    # A read of this pipe would block the editor until the test ends it: the run could not end.
    os.mkfifo(pilote.dossier / "commande.json")
    resultat = lancer(projet, tmp_path, 2, "--exec", "Farlume.Ouvrir")
    assert pilote.fichiers() == ["commande.json"]
    assert not [ligne for ligne in resultat.lignes() if "pilote" in ligne]


def test_a_capture_lists_both_windows_and_writes_an_opaque_png_of_each(tmp_path, plan):
    projet, pilote = projet_pilote(tmp_path)
    pilote.ecrire_commande([POSE, {"t": "capture"}], id=1)
    resultat = lancer(projet, tmp_path, 2, "--exec", "Farlume.Ouvrir")

    assert [ligne for ligne in resultat.lignes() if "pilote" in ligne] == [LIGNE_ACTIF]
    assert (pilote.dossier / "fait.json").read_bytes() == b'{"id": 1}'
    brut = (pilote.dossier / "fenetres.json").read_bytes()
    assert brut.startswith(b'[\r\n\t{\r\n\t\t"i": 0,\r\n\t\t"titre": "DemoProject - Unreal Editor",\r\n')
    assert b"\n" not in brut.replace(b"\r\n", b"")

    fenetres = pilote.fenetres()
    assert [(f["i"], f["titre"]) for f in fenetres] == [(0, TITRE_PRINCIPAL), (1, "Farlume")]
    for fenetre in fenetres:
        assert list(fenetre) == ["i", "titre", "x", "y", "l", "h", "capture", "px_l", "px_h"]
        attendu = plan["fenetres"][fenetre["titre"]]
        assert (fenetre["x"], fenetre["y"], fenetre["l"], fenetre["h"]) == (attendu.x, attendu.y, attendu.l, attendu.h)
        assert fenetre["capture"] is True
        image = pilote.image(fenetre["i"])
        assert (image.largeur, image.hauteur) == (fenetre["px_l"], fenetre["px_h"]) == (round(attendu.l), round(attendu.h))
        assert image.alphas() == {255}
    assert sorted(pilote.fichiers()) == ["ACTIF", "commande.json", "fait.json", "fenetre_0.png", "fenetre_1.png", "fenetres.json"]


def test_clicks_are_journaled_and_a_missing_window_gets_nothing(tmp_path, plan):
    projet, pilote = projet_pilote(tmp_path)
    farlume = plan["fenetres"]["Farlume"]
    onglet = plan["onglets"][0][1].centre_dans(farlume)
    titre = plan["titre"].centre_dans(farlume)
    pilote.ecrire_commande([
        POSE,
        {"t": "clic", "f": 1, "x": onglet[0], "y": onglet[1]},
        {"t": "double", "f": 1, "x": titre[0], "y": titre[1]},
        {"t": "clic", "f": 99, "x": onglet[0], "y": onglet[1]},
        {"t": "capture"},
    ], id=1)
    lancer(projet, tmp_path, 3, "--exec", "Farlume.Ouvrir")
    assert pilote.fait() == '{"id": 1}'

    journal = pilote.journal()
    ecran = lambda point: (point[0] + farlume.x, point[1] + farlume.y)
    assert [(ligne.sens, (ligne.x, ligne.y)) for ligne in journal] == [
        ("bas", ecran(onglet)), ("haut", ecran(onglet)),
        ("bas", ecran(titre)), ("haut", ecran(titre)), ("bas", ecran(titre)), ("haut", ecran(titre)),
    ]
    assert all(ligne.cible == "STextBlock / Farlume" for ligne in journal)
    # A page button takes the click; the title is only text.
    assert [ligne.traite for ligne in journal] == [True, True, False, False, False, False]
    assert len({ligne.heure for ligne in journal}) <= 2


def test_an_id_of_2_4_is_acknowledged_as_2_and_runs_once_however_often_it_is_read(tmp_path, plan):
    projet, pilote = projet_pilote(tmp_path)
    onglet = plan["onglets"][0][1].centre_dans(plan["fenetres"]["Farlume"])
    pilote.ecrire_texte_commande('{"id": 2.4, "actions": [{"t": "attendre", "s": 1}, {"t": "clic", "f": 1, "x": %d, "y": %d}]}' % onglet)
    # Idle, the pilot reads the file again every 0.2 s: a dozen times more in these seconds.
    lancer(projet, tmp_path, 4, "--exec", "Farlume.Ouvrir")
    assert (pilote.dossier / "fait.json").read_bytes() == b'{"id": 2}'
    assert [ligne.sens for ligne in pilote.journal()] == ["bas", "haut"]


def test_a_partly_written_command_is_read_again_until_it_is_whole(tmp_path):
    projet, pilote = projet_pilote(tmp_path)
    with Hote(["--project", projet, "--virtual-time", "--world", "none"], tmp_path) as hote:
        pilote.hote = hote
        hote.attendre_ligne("editor ready")
        entiere = '{"id": 7, "actions": [{"t": "capture"}]}'
        for debut in (entiere[:25], entiere[:-1]):
            pilote.ecrire_texte_commande(debut)
            # The editor's clock runs faster than the wall clock here: many polls of the pilot.
            pilote.patienter(0.5)
            assert pilote.fait() is None
        pilote.ecrire_texte_commande(entiere)
        pilote.attendre_fait('{"id": 7}')
        # Editor time runs fast here: a notification (an untitled window) may have come meanwhile.
        assert [f["titre"] for f in pilote.fenetres() if f["titre"]] == [TITRE_PRINCIPAL]
        assert hote.arreter() == 0


def test_each_page_button_shows_its_page_in_the_next_capture(tmp_path, plan):
    projet, pilote = projet_pilote(tmp_path)
    arbre = tmp_path / "arbre.json"
    with Hote(["--project", projet, "--exec", "Farlume.Ouvrir", "--dump-widgets", arbre], tmp_path) as hote:
        pilote.hote = hote
        pilote.commander([POSE, {"t": "capture"}])
        fenetre = pilote.fenetre("Farlume")
        farlume = plan["fenetres"]["Farlume"]
        assert (fenetre["x"], fenetre["y"]) == (farlume.x, farlume.y)

        # Every other page in screen order, then back to the first.
        for rang in list(range(1, len(ONGLETS))) + [0]:
            bouton, libelle = plan["onglets"][rang]
            x, y = bouton.centre_dans(farlume)
            deja = len(pilote.journal())
            pilote.commander([{"t": "clic", "f": fenetre["i"], "x": x, "y": y}, {"t": "capture"}])

            assert [(l.sens, l.traite, l.cible) for l in pilote.journal()[deja:]] == [
                ("bas", True, "STextBlock / Farlume"), ("haut", True, "STextBlock / Farlume")], ONGLETS[rang]
            image = pilote.image(fenetre["i"])
            # The chosen page's button label is the one drawn light.
            clartes = [image.rouge_max(*autre.dans(farlume)) for _, autre in plan["onglets"]]
            assert clartes.index(max(clartes)) == rang and clartes.count(max(clartes)) == 1, (ONGLETS[rang], clartes)
        assert hote.arreter() == 0


def test_typed_text_goes_into_the_clicked_text_box_and_enter_commits_it_unchanged(tmp_path, plan):
    farlume = plan["fenetres"]["Farlume"]
    onglet = plan["onglets"][ONGLETS.index("This project")][0].centre_dans(farlume)
    ouvrir_page = [POSE, {"t": "clic", "f": 1, "x": onglet[0], "y": onglet[1]}, {"t": "attendre", "s": 0.5}]

    def lancer_page(nom, actions):
        dossier = tmp_path / nom
        dossier.mkdir()
        projet, pilote = projet_pilote(dossier)
        pilote.ecrire_commande(actions, id=1)
        arbre = dossier / "arbre.json"
        lancer(projet, dossier, 4, "--exec", "Farlume.Ouvrir", "--dump-widgets", arbre)
        assert pilote.fait() == '{"id": 1}'
        fenetre = [f for f in lire_arbres(arbre) if f["title"] == "Farlume"][0]
        # The page's budget box: its one text box without a hint.
        champs = [n for n in noeuds(fenetre["root"]) if n["type"] == "SEditableTextBox" and n.get("visible") and not n.get("hint")]
        return pilote, champs

    _, champs = lancer_page("avant", ouvrir_page)
    if not champs:
        pytest.skip('the page "This project" of this build has no text box to type into')
    champ, initial = Rectangle(champs[0]), champs[0].get("text", "")
    x, y = champ.centre_dans(farlume)
    pilote, champs = lancer_page("saisie", ouvrir_page + [
        {"t": "clic", "f": 1, "x": x, "y": y},
        {"t": "touche", "k": "End"},
        {"t": "texte", "s": "75"},
        {"t": "touche", "k": "Enter"},
        {"t": "capture"},
    ])

    clic = pilote.journal()[-2:]
    assert [(l.sens, (l.x, l.y)) for l in clic] == [("bas", (x + farlume.x, y + farlume.y)), ("haut", (x + farlume.x, y + farlume.y))]
    assert [l.cible for l in clic] == ["SEditableTextBox / Farlume"] * 2
    assert clic[0].traite, "the box takes the press that focuses it"
    apres = [n for n in champs if (n["x"], n["y"]) == (champ.x, champ.y)]
    assert len(apres) == 1
    # Enter in a one-line box commits: no line break, nothing else changes the text.
    assert apres[0].get("text", "") == initial + "75"
