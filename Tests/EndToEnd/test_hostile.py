"""Hostile files in the stand-in editor: whatever sits where the options file, the pilot's
command file or the service's state should be, the editor starts, keeps running and its windows
are still captured; an unusable state is set aside (never over an earlier copy) and the header
shows the balance of a fresh one."""

import json
import os
import shutil
import sys
import time
from pathlib import Path

import pytest

from hote import Hote, executer, lire_arbres, preparer_projet, textes
from pilote import Pilote

RACINE = Path(__file__).resolve().parents[2]
LIMITE = 1024 * 1024
TITRE_PRINCIPAL = "DemoProject - Unreal Editor"


def exiger_module(resultat):
    if any("this build has no FarlumeEditor module" in ligne for ligne in resultat.lignes()):
        pytest.skip("this build has no FarlumeEditor module")


def lancer(projet, dossier, secondes=2):
    """Runs the editor with the window open; its log, and its windows' texts by title."""
    images = dossier / "images"
    arbre = dossier / "arbre.json"
    resultat = executer(["--project", projet, "--exec", "Farlume.Ouvrir", "--seconds", secondes, "--virtual-time",
                         "--world", "none", "--screenshots", images, "--dump-widgets", arbre], dossier, delai=120)
    assert resultat.code == 0, resultat.journal + resultat.sortie_erreur
    exiger_module(resultat)
    fenetres = lire_arbres(arbre)
    # Every window is still captured.
    assert sorted(os.listdir(images)) == ["window_%d.png" % i for i in range(len(fenetres))]
    return resultat, {f["title"]: textes(f) for f in fenetres}


def etat_neuf():
    """A state as the service writes it when it starts."""
    sys.path.insert(0, str(RACINE / "Platform" / "Python"))
    try:
        from farlume import etat
        return json.loads(json.dumps(etat.etat_initial(time.time())))
    finally:
        sys.path.pop(0)


# Hostile files, each made at a path: a folder, a pipe, an endless device, or too large.
def dossier(chemin, rang):
    (chemin / ("dedans-%d" % rang)).mkdir(parents=True)


def tube(chemin, rang):
    os.mkfifo(chemin)


def peripherique_sans_fin(chemin, rang):
    os.symlink("/dev/zero", chemin)


def trop_grand(texte):
    def poser(chemin, rang):
        chemin.write_text(texte[:-2] + " " * (LIMITE + 1 - len(texte)) + texte[-2:], encoding="utf-8")
    return poser


def effacer(chemin):
    if chemin.is_dir() and not chemin.is_symlink():
        shutil.rmtree(chemin)
    else:
        chemin.unlink()


SPECIAUX = {"a folder": dossier, "a named pipe": tube, "a link to an endless device": peripherique_sans_fin}


@pytest.mark.parametrize("poser", list(SPECIAUX.values()) + [trop_grand('{"langue": "fr"}')],
                         ids=list(SPECIAUX) + ["too large"])
def test_a_hostile_options_file_leaves_the_editor_in_its_own_language(tmp_path, poser):
    projet = preparer_projet(tmp_path / "projet")
    options = projet / "Saved" / "Farlume" / "options.json"
    options.parent.mkdir(parents=True)
    poser(options, 1)
    resultat, fenetres = lancer(projet, tmp_path)
    assert "Refresh" in fenetres["Farlume"]
    signale = [ligne for ligne in resultat.lignes() if "fichier ignoré" in ligne]
    assert signale == (["LogTemp: Warning: Farlume : fichier ignoré, plus de %d octets : %s" % (LIMITE, options)]
                       if poser not in SPECIAUX.values() else [])


@pytest.mark.parametrize("poser", list(SPECIAUX.values()) + [trop_grand('{"id": 3, "actions": [{"t": "capture"}]}')],
                         ids=list(SPECIAUX) + ["too large"])
def test_a_hostile_command_file_is_ignored_and_the_next_command_runs(tmp_path, poser):
    projet = preparer_projet(tmp_path / "projet")
    pilote = Pilote(projet)
    pilote.activer()
    poser(pilote.dossier / "commande.json", 1)
    with Hote(["--project", projet, "--virtual-time", "--world", "none", "--exec", "Farlume.Ouvrir"], tmp_path) as hote:
        pilote.hote = hote
        hote.attendre_ligne("editor ready")
        if poser not in SPECIAUX.values():
            hote.attendre_ligne("fichier ignoré")
        pilote.patienter(0.5)
        assert pilote.fait() is None
        effacer(pilote.dossier / "commande.json")
        pilote.dernier_id = 3
        pilote.commander([{"t": "attendre", "s": 1}, {"t": "capture"}])
        # The toasts' window may be listed too.
        assert {TITRE_PRINCIPAL, "Farlume"} <= {f["titre"] for f in pilote.fenetres()}
        assert all(f["capture"] for f in pilote.fenetres())
        assert hote.arreter() == 0
    with open(tmp_path / "hote.log", encoding="utf-8") as journal:
        assert sum("fichier ignoré" in ligne for ligne in journal) == (0 if poser in SPECIAUX.values() else 1)


def etat_modifie(changer):
    def poser(chemin, rang):
        donnees = etat_neuf()
        donnees["compte"]["solde_cents"] = 1000 * rang
        changer(donnees)
        chemin.write_text(json.dumps(donnees), encoding="utf-8")
    return poser


def etat_en_octets(faire):
    def poser(chemin, rang):
        donnees = etat_neuf()
        donnees["compte"]["solde_cents"] = 1000 * rang
        chemin.write_bytes(faire(json.dumps(donnees).encode("utf-8")))
    return poser


# Every kind of state the service cannot use.
ETATS = {
    "not UTF-8": etat_en_octets(lambda octets: octets.replace(b'"connecte"', b'"connect\xe9"')),
    "account is text": etat_modifie(lambda d: d.update(compte="oops")),
    "orders is a number": etat_modifie(lambda d: d.update(commandes=7)),
    "no account": etat_modifie(lambda d: d.pop("compte")),
    "NaN": etat_en_octets(lambda octets: octets.replace(b'"reserve_cents": 0', b'"reserve_cents": NaN')),
    "nested 100,000 deep": etat_en_octets(lambda octets: octets[:-1] + b', "x": ' + b"[" * 100000 + b"]" * 100000 + b"}"),
    "a folder": dossier,
    "a named pipe": tube,
}


@pytest.mark.parametrize("poser", ETATS.values(), ids=ETATS.keys())
def test_an_unusable_state_twice_in_a_row_keeps_both_copies_and_the_header_shows_the_balance(tmp_path, poser):
    projet = preparer_projet(tmp_path / "projet")
    etat = projet / "Saved" / "Farlume" / "service.json"
    etat.parent.mkdir(parents=True)
    copies = []
    for rang in (1, 2):
        if os.path.lexists(etat):
            effacer(etat)
        poser(etat, rang)
        avant = etat.read_bytes() if etat.is_file() and not etat.is_symlink() else None
        run = tmp_path / ("run%d" % rang)
        run.mkdir()
        resultat, fenetres = lancer(projet, run)
        assert any(t.startswith("Balance: US$50.00  ·  reserved: ") for t in fenetres["Farlume"]), fenetres["Farlume"]
        copie = etat.parent / ("service.json.illisible" if rang == 1 else "service.json.illisible-2")
        assert [ligne for ligne in resultat.lignes() if "moved to %s" % copie in ligne]
        copies.append((copie, avant))
        assert json.loads(etat.read_text(encoding="utf-8"))["compte"]["solde_cents"] == 5000
    # Each run kept its own copy, the first one untouched by the second.
    for copie, avant in copies:
        assert os.path.lexists(copie)
        if avant is not None:
            assert copie.read_bytes() == avant
