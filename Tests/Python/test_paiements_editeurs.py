"""Money moves once, and only as the user saw it, when several editors work on one project, each
with its own service process and its own clock, and when the lock or the state file cannot be
used."""

import json
import os
import shutil
import stat
import tempfile

import pytest

from conftest import b64, mesurer
from test_editeurs import Editeur


@pytest.fixture
def projet():
    """A project folder that another user of the machine may work in, as a shared project is."""
    racine = tempfile.mkdtemp(prefix="farlume-projet-")
    os.chmod(racine, 0o755)
    saved = os.path.join(racine, "Saved")
    os.makedirs(os.path.join(saved, "Farlume"))
    for dossier in (saved, os.path.join(saved, "Farlume")):
        os.chmod(dossier, 0o777)
    ouverts = []

    def ouvrir(**options):
        ouverts.append(Editeur(saved, **options))
        return ouverts[-1]

    yield saved, ouvrir
    for editeur in ouverts:
        editeur.fermer()
    shutil.rmtree(racine)


def _etat(saved):
    with open(os.path.join(saved, "Farlume", "service.json"), encoding="utf-8") as fichier:
        return json.load(fichier)


def _autre_utilisateur():
    """Another user than the owner of the project's files: files this test makes read-only or
    unreadable are so for that user even when the test runs with every right."""
    return 65534 if os.geteuid() == 0 else None


@pytest.mark.parametrize("etapes, reserve_prix_de", [
    # The other editor changes the level and estimates: the first one's tick is for another quote.
    ([("A", "estimer()"), ("B", "choisir_niveau('extra')"), ("B", "estimer()"), ("A", "accepter(1)")], None),
    # Even the same level estimated again elsewhere is not the quote this window shows.
    ([("A", "estimer()"), ("B", "estimer()"), ("A", "accepter(1)")], None),
    # The first editor estimates again: it now shows the extra-rush quote and may accept it.
    ([("A", "estimer()"), ("B", "choisir_niveau('extra')"), ("B", "estimer()"), ("A", "estimer()"), ("A", "accepter(1)")], "A"),
    ([("A", "estimer()"), ("A", "accepter(1)")], "A"),
], ids=["other_level_estimated_elsewhere", "same_level_estimated_elsewhere", "estimated_again_here", "one_editor"])
def test_accept_reserves_only_the_quote_this_editor_showed(projet, etapes, reserve_prix_de):
    _, ouvrir = projet
    editeurs = {"A": ouvrir(), "B": ouvrir()}
    mesurer(editeurs["A"])
    montres = {}
    for nom, appel in etapes:
        reponse = editeurs[nom].appeler(appel)
        if appel == "estimer()":
            montres[nom] = reponse["prix_cents"]
    if reserve_prix_de:
        assert "erreur" not in reponse
    else:
        assert reponse["erreur"] == ("The quote has changed since this window showed it (another editor estimated again). "
                                     "Nothing was reserved: estimate again.")
    # The price this editor showed is reserved, or nothing.
    assert editeurs["B"].appeler("entete()")["reserve_cents"] == (montres[reserve_prix_de] if reserve_prix_de else 0)


@pytest.mark.parametrize("preparer, confirmes, enregistres, refus", [
    # A lock file nobody may write is still locked, through a read-only descriptor.
    ("verrou_lecture_seule", 40, 40, None),
    ("verrou_dossier", 0, 0, "The service cannot use the lock file "),
    ("verrou_lien_mort", 0, 0, "The service cannot use the lock file "),
    # A state that cannot be read now is neither replaced by a fresh one nor moved aside.
    ("etat_illisible", 0, 0, "The service cannot read its state file "),
], ids=["read_only_lock_of_another_user", "lock_is_a_folder", "lock_is_a_dangling_link", "state_unreadable"])
def test_no_purchase_is_confirmed_and_then_lost_when_the_lock_or_the_state_cannot_be_used(projet, preparer, confirmes, enregistres, refus):
    saved, ouvrir = projet
    ouvrir().appeler("entete()")
    fichier_etat = os.path.join(saved, "Farlume", "service.json")
    verrou = fichier_etat + ".verrou"
    os.unlink(verrou)
    # Shared with the other users of the project, who read it and replace it.
    os.chmod(fichier_etat, 0o644)
    avant = open(fichier_etat, "rb").read()
    if preparer == "verrou_lecture_seule":
        open(verrou, "w").close()
        os.chmod(verrou, 0o444)
    elif preparer == "verrou_dossier":
        os.mkdir(verrou)
    elif preparer == "verrou_lien_mort":
        os.symlink(os.path.join(saved, "absent"), verrou)
    else:
        os.chmod(fichier_etat, 0)

    # Two editors of another user buy in parallel, twenty purchases each.
    acheteurs = [ouvrir(utilisateur=_autre_utilisateur()) for _ in range(2)]
    for acheteur in acheteurs:
        for _ in range(20):
            acheteur.envoyer({"appel": "acheter_credits('10')"})
    reponses = [acheteur.lire() for acheteur in acheteurs for _ in range(20)]

    assert sum("erreur" not in reponse for reponse in reponses) == confirmes
    if refus:
        assert all(reponse["erreur"].startswith(refus) for reponse in reponses)
    if preparer != "etat_illisible":
        # Each write kept the permissions of the file it replaced.
        assert stat.S_IMODE(os.stat(fichier_etat).st_mode) == 0o644
    os.chmod(fichier_etat, 0o644)
    assert len(_etat(saved)["achats"]) - 1 == enregistres
    if enregistres == 0:
        assert open(fichier_etat, "rb").read() == avant
    # Nothing set aside, no temporary file left.
    assert sorted(os.listdir(os.path.dirname(fichier_etat))) == ["service.json", "service.json.verrou"]


@pytest.mark.parametrize("retard_s, scenarios, appels_devant, duree_s, appel_derriere, lire, attendu", [
    # Wrong codes typed ahead stay counted for an editor 2 s behind, or half a second: the lock-out holds.
    (2, (), ["appliquer_code('%s')" % b64("FL-GUES-SING-%04d" % rang) for rang in range(10)], 0,
     "appliquer_code('%s')" % b64("BIENVENUE"), "erreur", "Too many wrong codes: try again in 60 min."),
    (0.5, (), ["appliquer_code('%s')" % b64("FL-GUES-SING-%04d" % rang) for rang in range(10)], 0,
     "appliquer_code('%s')" % b64("BIENVENUE"), "erreur", "Too many wrong codes: try again in 60 min."),
    # A 4-card session 50 minutes in, ended from an editor 48 minutes behind, costs its 50 minutes.
    (48 * 60, (), ["reserver_session('rtx5090', 4, 120, 0, 1)"], 50 * 60, "fermer_session()", "du_cents", 1287),
], ids=["codes_2s_behind", "codes_half_a_second_behind", "session_48min_behind"])
def test_an_editor_whose_clock_is_behind_counts_and_charges_from_the_latest_instant_seen(
        projet, retard_s, scenarios, appels_devant, duree_s, appel_derriere, lire, attendu):
    _, ouvrir = projet
    # Clocks that read fractions of a second, as real ones do.
    devant = ouvrir(scenarios=scenarios, horloge=1_750_000_000.6)
    derriere = ouvrir(scenarios=scenarios, horloge=devant.horloge - retard_s)
    for appel in appels_devant:
        devant.appeler(appel)
    devant.avancer(duree_s)
    devant.appeler("entete()")
    derriere.avancer(duree_s)
    reponse = derriere.appeler(appel_derriere)
    if lire == "erreur":
        assert reponse["erreur"] == attendu
    else:
        assert derriere.appeler("session()")["session"][lire] == attendu


@pytest.mark.parametrize("horloge_fausse, avance_s", [
    ("another editor", 86400),
    ("another editor", 120),
    ("this editor", 86400),
], ids=["another_editor_a_day_ahead", "another_editor_two_minutes_ahead", "this_editors_clock_a_day_ahead_then_put_right"])
@pytest.mark.parametrize("appels, duree_s, lecture, cle, attendu", [
    # A render accepted a minute ago: its upload is done and a third of its render too.
    (["estimer()", "accepter(1)"], 60, "suivi()", "progression_pct", 0.3333),
    # US$10.00 bought a minute ago are on the balance.
    (["acheter_credits('10')"], 60, "entete()", "solde_cents", 6000),
    # Four cards of an hour ended after 10 minutes, 30 s of which preparing: 570 s at 250 cents an hour each.
    (["reserver_session('rtx4090', 4, 60, 0, 1)"], 600, "fermer_session()", "message", "Session ended: US$1.59 charged."),
], ids=["render", "purchase", "session"])
def test_time_moves_on_the_right_clock_whatever_instant_a_wrong_clock_left(projet, horloge_fausse, avance_s, appels, duree_s, lecture, cle, attendu):
    _, ouvrir = projet
    juste = ouvrir(scenarios=("disponibilite-faible",))
    juste.appeler("entete()")
    # A run in virtual time on the project, or this editor's clock set ahead and then put right.
    if horloge_fausse == "another editor":
        ouvrir(horloge=juste.horloge + avance_s).appeler("entete()")
    else:
        juste.avancer(avance_s)
        juste.appeler("entete()")
        juste.avancer(-avance_s)
    for appel in appels:
        assert "erreur" not in juste.appeler(appel)
    juste.avancer(duree_s)
    assert juste.appeler(lecture)[cle] == attendu
