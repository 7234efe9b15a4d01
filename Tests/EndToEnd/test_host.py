"""The stand-in editor as a whole: start-up, options, outputs and shut-down."""

import json
import os

import pytest

from hote import Hote, executer, lire_arbres, noeuds, preparer_projet, taille_png, textes

TITRE_PRINCIPAL = "DemoProject - Unreal Editor"


def exiger_module(resultat):
    """Skips a test that needs the plug-in when this build has none yet."""
    if any("this build has no FarlumeEditor module" in ligne for ligne in resultat.lignes()):
        pytest.skip("this build has no FarlumeEditor module")


def fenetre(arbres, titre):
    trouvees = [f for f in arbres if f["title"] == titre]
    assert len(trouvees) == 1, [f["title"] for f in arbres]
    return trouvees[0]


def test_the_window_opened_by_its_command_is_written_as_png_and_widget_tree(tmp_path):
    images = tmp_path / "images"
    arbre = tmp_path / "arbre.json"
    resultat = executer(["--project", tmp_path / "projet", "--exec", "Farlume.Ouvrir", "--seconds", "1", "--virtual-time",
                         "--screenshots", images, "--dump-widgets", arbre], tmp_path)
    assert resultat.code == 0, resultat.journal + resultat.sortie_erreur
    exiger_module(resultat)
    assert "Cmd: Farlume.Ouvrir" in resultat.lignes()

    arbres = lire_arbres(arbre)
    principale = fenetre(arbres, TITRE_PRINCIPAL)
    assert (principale["x"], principale["y"], principale["w"], principale["h"]) == (0, 0, 1920, 1040)
    farlume = fenetre(arbres, "Farlume")
    types = [n["type"] for n in noeuds(farlume["root"])]
    assert farlume["root"]["type"] == "SWindow"
    assert "SDockTab" in types and "SFarlumeFenetre" in types
    # Grown to its working size inside the work area on its first ticks.
    assert (farlume["w"], farlume["h"]) == (1500, 880)
    assert farlume["x"] + farlume["w"] <= 1920 and farlume["y"] + farlume["h"] <= 1040

    pngs = sorted(os.listdir(images))
    assert pngs == ["window_%d.png" % i for i in range(len(arbres))]
    for i, f in enumerate(arbres):
        assert taille_png(images / ("window_%d.png" % i)) == (round(f["w"]), round(f["h"]))

    # The back end kept its state in the project's Saved folder.
    assert (tmp_path / "projet" / "Saved" / "Farlume" / "service.json").exists()


def test_a_second_invocation_brings_the_open_tab_forward_instead_of_opening_another(tmp_path):
    arbre = tmp_path / "arbre.json"
    resultat = executer(["--project", tmp_path / "projet", "--exec", "Farlume.Ouvrir", "--exec", "Farlume.Ouvrir",
                         "--seconds", "0.2", "--virtual-time", "--dump-widgets", arbre], tmp_path)
    assert resultat.code == 0, resultat.journal
    exiger_module(resultat)
    assert [f["title"] for f in lire_arbres(arbre)].count("Farlume") == 1


def test_an_interrupted_host_writes_its_outputs_and_closes_cleanly(tmp_path):
    images = tmp_path / "images"
    arbre = tmp_path / "arbre.json"
    with Hote(["--project", tmp_path / "projet", "--world", "none", "--screenshots", images, "--dump-widgets", arbre], tmp_path) as hote:
        hote.attendre_ligne("editor ready")
        assert hote.arreter() == 0
    arbres = lire_arbres(arbre)
    assert [f["title"] for f in arbres] == [TITRE_PRINCIPAL]
    assert "No map open" in textes(arbres[0])
    assert sorted(os.listdir(images)) == ["window_0.png"]
    with open(tmp_path / "hote.log", encoding="utf-8") as journal:
        assert journal.read().rstrip().endswith("editor closed")


@pytest.mark.parametrize("menu", [False, True])
def test_the_farlume_menu_is_in_the_menu_bar_only_when_asked_for(tmp_path, menu):
    arbre = tmp_path / "arbre.json"
    options = ["--farlume-menu"] if menu else []
    resultat = executer(["--project", tmp_path / "projet", "--seconds", "0", "--virtual-time", "--dump-widgets", arbre] + options, tmp_path)
    assert resultat.code == 0, resultat.journal
    barre = textes(fenetre(lire_arbres(arbre), TITRE_PRINCIPAL))
    assert barre[:3] == ["File", "Edit", "Window"]
    assert ("Farlume" in barre) == menu


def test_the_editor_world_comes_from_the_project_a_file_or_nowhere(tmp_path):
    projet = ["--project", tmp_path / "projet", "--seconds", "0", "--virtual-time"]

    def lancer(nom, *options):
        (tmp_path / nom).mkdir()
        return executer(projet + list(options), tmp_path / nom)

    assert "LogHost: Display: map /Game/Maps/Studio open with 8 actors" in lancer("defaut").lignes()

    carte = tmp_path / "carte.map.json"
    carte.write_text(json.dumps({"package": "/Game/Maps/Essai", "actors": [{"name": "Seul"}]}))
    assert "LogHost: Display: map /Game/Maps/Essai open with 1 actors" in lancer("fichier", "--world", carte).lignes()
    assert "LogHost: Display: no map open" in lancer("aucune", "--world", "none").lignes()

    carte.write_text('{"package": "/Game/Maps/Essai", "actors": [{"components": [{"type": "fusee"}]}]}')
    fautive = lancer("fautive", "--world", carte)
    assert fautive.code == 1
    assert any("unknown component type" in ligne for ligne in fautive.lignes())


def test_an_unknown_command_is_reported_and_the_editor_goes_on(tmp_path):
    resultat = executer(["--project", tmp_path / "projet", "--exec", "Farlume.Inconnue", "--seconds", "0", "--virtual-time"], tmp_path)
    assert resultat.code == 0
    assert "LogHost: Warning: unknown command: Farlume.Inconnue" in resultat.lignes()


@pytest.mark.parametrize("arguments, message", [
    (["--work-area", "10x10"], "--work-area"),
    (["--seconds", "-1"], "--seconds"),
    (["--seconds"], "needs a value"),
    (["--virtual-time=yes"], "takes no value"),
    (["--bavard"], "unknown option --bavard"),
])
def test_a_bad_command_line_is_refused_with_the_usage(tmp_path, arguments, message):
    resultat = executer(arguments, tmp_path)
    assert resultat.code == 2
    assert message in resultat.sortie_erreur
    assert "usage: farlume-host" in resultat.sortie_erreur


def test_pending_notifications_become_toasts_with_their_sound_and_flash(tmp_path):
    arbre = tmp_path / "arbre.json"
    service = os.path.join(os.path.dirname(__file__), "fixtures", "notifications")
    resultat = executer(["--project", tmp_path / "projet", "--python-path", service, "--seconds", "21", "--virtual-time",
                         "--dump-widgets", arbre], tmp_path)
    assert resultat.code == 0, resultat.journal
    exiger_module(resultat)
    # Only the delivered render sounds and flashes the main window; the due date stays quiet.
    assert resultat.effets() == [("sound", "/Engine/EditorSounds/Notifications/CompileSuccess_Cue.CompileSuccess_Cue"),
                                 ("flash", TITRE_PRINCIPAL)]
    notifications = [f for f in lire_arbres(arbre) if f["title"] == ""]
    assert len(notifications) == 1
    zone = notifications[0]
    assert zone["x"] + zone["w"] == 1920 - 16 and zone["y"] + zone["h"] == 1040 - 16
    assert textes(zone) == ["\u2714", "Rendu livré", "SEQ_Intro : 360 images", "Open the frames folder",
                            "Devis à accepter", "Le devis expire bientôt", "Open Farlume"]


@pytest.mark.parametrize("carte, attendu", [
    (None, {"carte": "/Game/Maps/Studio", "objets_non_construits": 3, "captures_non_construites": 1, "lumieres_precalculees": 3,
            "lumieres_invalides": 2, "maillages_precalcules": 3, "maillages_non_construits": 2}),
    ("none", {"carte": ""}),
])
def test_the_back_end_reads_the_open_map_through_the_reflected_function(tmp_path, carte, attendu):
    arbre = tmp_path / "arbre.json"
    service = os.path.join(os.path.dirname(__file__), "fixtures", "eclairage")
    options = ["--world", carte] if carte else []
    resultat = executer(["--project", tmp_path / "projet", "--python-path", service, "--seconds", "21", "--virtual-time",
                         "--dump-widgets", arbre] + options, tmp_path)
    assert resultat.code == 0, resultat.journal
    exiger_module(resultat)
    zone = [f for f in lire_arbres(arbre) if f["title"] == ""][0]
    assert json.loads(textes(zone)[0]) == attendu


@pytest.mark.parametrize("nom", [b"Proj_\xe9t\xe9", b"Proj_\xff\xfe", "Projét".encode("utf-8"), b"Proj_\xe2\x82"],
                         ids=["latin1", "no-utf8-start", "utf8", "cut-utf8"])
def test_a_project_folder_whose_name_is_not_utf8_keeps_its_state_map_and_pilot_inside_itself(tmp_path, nom):
    # The name as Linux keeps it: bytes, here turned into a str that gives them back unchanged.
    projet = preparer_projet(tmp_path / os.fsdecode(nom))
    pilote = projet / "Saved" / "Farlume" / "pilote"
    pilote.mkdir(parents=True)
    (pilote / "ACTIF").write_text("")
    (pilote / "commande.json").write_text('{"id": 1}')
    resultat = executer(["--project", projet, "--exec", "Farlume.Ouvrir", "--seconds", "1", "--virtual-time"], tmp_path)
    assert resultat.code == 0, resultat.journal + resultat.sortie_erreur
    exiger_module(resultat)

    assert any(ligne.startswith("LogHost: Display: map ") and " open with " in ligne for ligne in resultat.lignes()), resultat.journal
    assert (projet / "Saved" / "Farlume" / "service.json").exists()
    assert (pilote / "fait.json").read_text() == '{"id": 1}'
    # Nothing was written beside the project under another spelling of its name.
    assert sorted(os.listdir(os.fsencode(tmp_path))) == sorted([nom, b"hote.log"])
