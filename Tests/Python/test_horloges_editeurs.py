"""One time for the project whatever each editor's clock: editors whose clocks are behind, ahead
or set back, each with its own service process, see the same progress, are charged the time
used and keep the same limits."""

import os

import pytest

from conftest import DEBUT, b64
from test_editeurs import Editeur

MINUTE, HEURE, ANNEE = 60, 3600, 365 * 86400

CODE_FAUX = "appliquer_code('%s')"
TROP_DE_CODES_FAUX = "Too many wrong codes: try again in 60 min."
TROP_DE_CODES_DEMANDES = "Too many codes asked for: try again in 60 min."


def _courriel(numero):
    return "demander_code('%s')" % b64("a%d@example.com" % numero)


def _rendu():
    # A render accepted now on the measured project; then half of it: 20 s upload, 60 s of 120 rendering.
    return [("R", "estimer()"), ("R", "accepter(1)")]


def _suivre_le_rendu(noms, pas_s, fois):
    """Each editor in turn follows the render, the project's time moving on between rounds."""
    etapes = []
    for _ in range(fois):
        etapes += [("avancer", pas_s), ("suivre",) + tuple(noms)]
    return etapes


def _session(retard_s):
    # One RTX 4090 card of an hour reserved by an editor behind, ended 10 minutes later by the
    # right one: 570 s of cards at 250 cents an hour.
    return ([("ouvrir", "R", 0), ("R", "entete()"), ("ouvrir", "B", -retard_s), ("B", "reserver_session('rtx4090', 1, 60, 0, 1)"),
             ("avancer", 10 * MINUTE), ("R", "fermer_session()")],
            {"du_cents": 40})


def _session_en_avance(avance_s):
    # The mirror: an editor ahead, once the right one has read what it wrote, reserves; the right
    # editor ends the session 10 minutes later.
    return ([("ouvrir", "R", 0), ("R", "entete()"), ("ouvrir", "A", avance_s), ("A", "entete()"), ("R", "entete()"),
             ("A", "reserver_session('rtx4090', 1, 60, 0, 1)"), ("avancer", 10 * MINUTE), ("R", "fermer_session()")],
            {"du_cents": 40})


def _session_vue_en_avance(avance_s):
    # An editor ahead opens "Reserved cards" once in a long session, just before the right editor
    # ends it when its cards have run 5 minutes: 300 s at 250 cents an hour.
    return ([("ouvrir", "R", 0), ("R", "reserver_session('rtx4090', 1, 720, 0, 1)"), ("avancer", 5 * MINUTE + 30),
             ("ouvrir", "A", avance_s), ("A", "session()"), ("R", "fermer_session()")],
            {"du_cents": 21})


def _session_suivie_en_avance():
    # An editor an hour ahead joins just after the reservation and keeps polling, as the page
    # does, while the right editor's session of an hour runs 10 minutes.
    etapes = [("ouvrir", "R", 0), ("R", "reserver_session('rtx4090', 1, 60, 0, 1)"), ("avancer", 10),
              ("ouvrir", "A", HEURE), ("A", "session()"), ("avancer", 50)]
    for _ in range(9):
        etapes += [("R", "session()"), ("A", "session()"), ("avancer", MINUTE)]
    return etapes + [("R", "fermer_session()")], {"du_cents": 40}


def _recul_remis(recule):
    # A 60-min session on one card reserved by the right editor; 61 s in, one editor's clock is
    # set back 2 h for one call and put right 5 s later; the right editor ends the session at 10
    # min: its cards ran 570 s whichever editor's clock stood back.
    etapes = [("ouvrir", "R", 0), ("R", "entete()")]
    if recule != "R":
        etapes += [("ouvrir", recule, 0), (recule, "entete()")]
    etapes += [("R", "reserver_session('rtx4090', 1, 60, 0, 1)"), ("avancer", 61), ("reculer", recule, 2 * HEURE),
               (recule, "session()"), ("avancer", 5), ("remettre", recule, 2 * HEURE), (recule, "session()"),
               ("avancer", 10 * MINUTE - 66), ("R", "fermer_session()")]
    return etapes, {"du_cents": 40}


def _codes_faux_puis_retard():
    etapes = [("ouvrir", "R", 0)] + [("R", CODE_FAUX % b64("FL-GUES-SING-%04d" % rang)) for rang in range(11)]
    etapes += [("ouvrir", "B", -61), ("B", "appliquer_code('%s')" % b64("BIENVENUE")),
               ("B", "appliquer_code('%s')" % b64("FL-DEMO-GIFT-2025"))]
    return etapes, {"refus": TROP_DE_CODES_FAUX}


def _courriels_puis_retard():
    etapes = [("ouvrir", "R", 0)] + [("R", _courriel(numero)) for numero in range(10)]
    etapes += [("ouvrir", "B", -61)] + [("B", _courriel(numero)) for numero in range(10, 12)]
    return etapes, {"refus": TROP_DE_CODES_DEMANDES}


def _etat_refait(refait_par):
    # The state file is replaced by one that cannot be used, so one editor starts a fresh state,
    # with a time of its own, while each remembers how far it was from the old one's.
    return ([("ouvrir", "R", 0), ("R", "entete()"), ("ouvrir", "B", -10 * MINUTE), ("B", "entete()"), ("avancer", HEURE),
             ("ecrire", refait_par, "{"), (refait_par, "entete()"), ("B", "reserver_session('rtx4090', 1, 60, 0, 1)"),
             ("avancer", 10 * MINUTE), ("R", "session()"), ("R", "fermer_session()")],
            {"du_cents": 40})


def _ouvertures_en_tour(fois):
    # Editors 30 s behind and 30 s ahead open one after the other while a session runs 10 minutes:
    # the project's time does not creep ahead of the right clock.
    etapes = [("ouvrir", "R", 0), ("R", "reserver_session('rtx4090', 1, 60, 0, 1)")]
    for rang in range(fois):
        etapes += [("R", "session()"), ("ouvrir", "B%d" % rang, -30), ("B%d" % rang, "session()"), ("ouvrir", "A%d" % rang, 30),
                   ("A%d" % rang, "session()"), ("R", "session()"), ("avancer", 10 * MINUTE // fois)]
    return etapes + [("R", "fermer_session()")], {"du_cents": 40}


def _limite_puis_avance(essai, nombre, avance_s, refus):
    # The right editor uses up a limit; an editor ahead joins and tries once; the right editor's
    # next two tries are refused: the tries the one ahead found old still count.
    etapes = [("ouvrir", "R", 0)]
    for rang in range(nombre):
        etapes += essai("R", rang)
    etapes += [("ouvrir", "A", avance_s)] + essai("A", nombre)
    for rang in range(nombre + 1, nombre + 3):
        etapes += essai("R", rang)
    return etapes, {"refus": refus}


def _code_faux(nom, rang):
    return [(nom, CODE_FAUX % b64("FL-GUES-SING-%04d" % rang))]


def _demande_de_code(nom, rang):
    return [(nom, _courriel(rang))]


def _banc_gratuit(nom, _rang):
    return [(nom, "lancer_benchmark()"), ("avancer", 61), (nom, "etat_benchmark()")]


def _bancs_gratuits_sur_deux_jours():
    # Two editors whose clocks fall on two calendar days take turns at the free benchmarks: the
    # day's two are used whichever editor counts them.
    etapes = [("ouvrir", "R", 0), ("ouvrir", "A", 10 * HEURE)] + [(nom, "entete()") for nom in "RARA"]
    for rang in range(4):
        nom = "RA"[rang % 2]
        etapes += [(nom, "lancer_benchmark()"), ("avancer", 61), (nom, "etat_benchmark()")]
    return etapes, {"refus": "Today's free benchmarks are used."}


CAS = {
    "set_back_90s_mid_render": (
        [("ouvrir", "R", 0)] + _rendu() + [("avancer", 80), ("suivre", "R"), ("reculer", "R", 90), ("suivre", "R"),
                                            ("avancer", 30), ("suivre", "R")],
        {"progression": [0.5, 0.5, 0.75]}),
    "set_back_90s_after_retrieving_half_then_cancel": (
        [("ouvrir", "R", 0)] + _rendu() + [("avancer", 80), ("R", "recuperer()"), ("reculer", "R", 90), ("R", "annuler()")],
        {"facture_cents": 96}),
    "session_reserved_61s_behind": _session(61),
    "session_reserved_10min_behind": _session(10 * MINUTE),
    "session_reserved_1h_behind": _session(HEURE),
    "session_reserved_61s_ahead": _session_en_avance(61),
    "session_reserved_10min_ahead": _session_en_avance(10 * MINUTE),
    "session_reserved_1h_ahead": _session_en_avance(HEURE),
    "two_editors_2min_apart_take_turns_the_one_ahead_opening_second": (
        [("ouvrir", "B", -2 * MINUTE), ("B", "entete()"), ("ouvrir", "R", 0), ("R", "entete()"), ("B", "entete()")] + _rendu()
        + _suivre_le_rendu("BR", 20, 8),
        {"progression": [0.0, 0.1667, 0.3333, 0.5, 0.6667, 0.8333, 1.0, 1.0]}),
    "state_made_anew_by_the_right_editor": _etat_refait("R"),
    "state_made_anew_by_the_editor_behind": _etat_refait("B"),
    "session_end_reminder_made_by_an_editor_1h_behind": (
        [("ouvrir", "R", 0), ("R", "entete()"), ("ouvrir", "B", -HEURE), ("B", "entete()"),
         ("R", "reserver_session('rtx4090', 1, 60, 0, 1)"), ("avancer", 51 * MINUTE), ("B", "session()"), ("R", "session()")],
        # The reminder names the end as each editor's own page shows it.
        {"rappel": "R"}),
    "account_read_without_the_lock_by_an_editor_1h_behind": (
        [("ouvrir", "R", 0), ("R", "entete()"), ("ouvrir", "B", -HEURE)],
        # Its first call refused for want of the lock, the account page shows dates on its clock.
        {"compte_sans_verrou": "B"}),
    "editor_50s_ahead_joins_and_takes_turns": (
        [("ouvrir", "R", 0), ("R", "entete()"), ("ouvrir", "B", 0), ("B", "entete()"), ("R", "reserver_session('rtx4090', 1, 60, 0, 1)"),
         ("ouvrir", "A", 50), ("A", "session()")]
        + [etape for _ in range(10) for etape in (("B", "session()"), ("R", "session()"), ("A", "session()"), ("avancer", MINUTE))]
        + [("R", "fermer_session()")],
        {"du_cents": 40}),
    "right_editor_opens_after_one_1h_behind_wrote": (
        [("ouvrir", "R", 0), ("R", "entete()"), ("ouvrir", "B", -HEURE), ("B", "entete()"),
         ("R", "reserver_session('rtx4090', 1, 60, 0, 1)"), ("avancer", 5 * MINUTE), ("B", "session()"), ("ouvrir", "N", 0),
         ("N", "session()"), ("avancer", 5 * MINUTE), ("R", "fermer_session()")],
        {"du_cents": 40}),
    "right_editor_opens_mid_render_after_one_1h_behind_wrote": (
        [("ouvrir", "R", 0), ("R", "entete()"), ("ouvrir", "B", -HEURE), ("B", "entete()")] + _rendu()
        + [("avancer", 30), ("suivre", "R", "B"), ("ouvrir", "N", 0), ("suivre", "N", "R", "B")],
        {"progression": [0.0833, 0.0833]}),
    "editor_opening_after_idle_works_then_one_1h_behind_joins": (
        [("ouvrir", "R", 0), ("R", "entete()"), ("avancer", 2 * HEURE), ("ouvrir", "N", 0),
         ("N", "reserver_session('rtx4090', 1, 60, 0, 1)"), ("avancer", 10 * MINUTE), ("N", "session()"), ("ouvrir", "B", -HEURE),
         ("B", "session()"), ("N", "fermer_session()")],
        {"du_cents": 40}),
    "editor_opening_after_idle_renders_then_one_2min_behind_follows": (
        [("ouvrir", "R", 0), ("R", "entete()"), ("avancer", HEURE), ("ouvrir", "N", 0), ("N", "estimer()"), ("N", "accepter(1)"),
         ("avancer", 40), ("suivre", "N"), ("ouvrir", "B", -2 * MINUTE), ("suivre", "B", "N")],
        {"progression": [0.1667, 0.1667]}),
    "editors_30s_behind_and_ahead_open_in_turn": _ouvertures_en_tour(5),
    "session_reserved_after_one_joined_2_years_ahead": (
        [("ouvrir", "R", 0), ("R", "entete()"), ("ouvrir", "A", 2 * ANNEE), ("A", "entete()"), ("R", "entete()"), ("A", "entete()"),
         ("R", "reserver_session('rtx4090', 1, 60, 0, 1)"), ("avancer", 10 * MINUTE), ("A", "session()"), ("R", "fermer_session()")],
        {"du_cents": 40}),
    "wrong_codes_then_one_joins_1h_ahead": _limite_puis_avance(_code_faux, 10, HEURE, TROP_DE_CODES_FAUX),
    "email_codes_then_one_joins_1h_ahead": _limite_puis_avance(_demande_de_code, 10, HEURE, TROP_DE_CODES_DEMANDES),
    "free_benchmarks_then_one_joins_a_day_ahead": _limite_puis_avance(_banc_gratuit, 2, 24 * HEURE, "Today's free benchmarks are used."),
    "one_of_two_set_back_an_hour_after_90s_idle": (
        [("ouvrir", "R", 0), ("R", "entete()"), ("ouvrir", "B", 0), ("B", "entete()")] + _rendu()
        + [("avancer", 30), ("suivre", "R", "B"), ("avancer", 90), ("reculer", "B", HEURE), ("B", "entete()"),
           ("suivre", "R"), ("suivre", "B"), ("suivre", "R")],
        {"progression": [0.0833, 0.8333, 0.8333, 0.8333]}),
    "starting_state_asked_by_an_editor_joining_1h_behind": (
        [("ouvrir", "R", 0), ("R", "entete()"), ("ouvrir", "B", -HEURE, ("disponibilite-faible", "session_active")),
         ("B", "session()"), ("avancer", 10 * MINUTE), ("R", "fermer_session()")],
        # The starting session's four cards have run 11 minutes since its preparation.
        {"du_cents": 184}),
    "free_benchmarks_two_editors_on_two_days": _bancs_gratuits_sur_deux_jours(),
    "two_editors_2min_apart_take_turns": (
        [("ouvrir", "R", 0), ("R", "entete()"), ("ouvrir", "B", -2 * MINUTE), ("B", "entete()")] + _rendu()
        + _suivre_le_rendu("BR", 20, 8),
        {"progression": [0.0, 0.1667, 0.3333, 0.5, 0.6667, 0.8333, 1.0, 1.0]}),
    "wrong_codes_then_61s_behind": _codes_faux_puis_retard(),
    "email_codes_then_61s_behind": _courriels_puis_retard(),
    "reserved_cards_seen_once_2min_ahead": _session_vue_en_avance(2 * MINUTE),
    "reserved_cards_seen_once_1h_ahead": _session_vue_en_avance(HEURE),
    "reserved_cards_seen_once_10h_ahead": _session_vue_en_avance(10 * HEURE),
    "joins_1h_ahead_and_polls_a_session": _session_suivie_en_avance(),
    "session_one_editor_set_back_2h_for_one_call_then_put_right": _recul_remis("R"),
    "session_second_editor_set_back_2h_for_one_call_then_put_right": _recul_remis("B"),
    "render_followed_set_back_2h_for_one_poll_then_put_right_then_cancelled": (
        [("ouvrir", "R", 0)] + _rendu() + [("avancer", 15), ("reculer", "R", 2 * HEURE), ("suivre", "R"), ("avancer", 5),
                                            ("remettre", "R", 2 * HEURE)] + _suivre_le_rendu("R", 20, 4) + [("R", "annuler()")],
        # Two of the three shots delivered when it is cancelled, as on a right clock.
        {"progression": [0.0, 0.1667, 0.3333, 0.5, 0.6667], "facture_cents": 173}),
    # Caught up with the project's time while its clock stood back, then put right: that time is
    # not given back twice.
    "one_of_two_set_back_an_hour_after_90s_idle_then_put_right": (
        [("ouvrir", "R", 0), ("R", "entete()"), ("ouvrir", "B", 0), ("B", "entete()")] + _rendu()
        + [("avancer", 30), ("suivre", "R", "B"), ("avancer", 90), ("reculer", "B", HEURE), ("B", "entete()"),
           ("suivre", "R"), ("suivre", "B"), ("suivre", "R"), ("avancer", 5), ("remettre", "B", HEURE)]
        + _suivre_le_rendu("BR", 5, 2),
        {"progression": [0.0833, 0.8333, 0.8333, 0.8333, 0.9167, 0.9583]}),
    "session_set_back_an_hour_after_90s_idle_then_put_right": (
        [("ouvrir", "R", 0), ("R", "entete()"), ("ouvrir", "B", 0), ("B", "entete()"), ("R", "reserver_session('rtx4090', 1, 60, 0, 1)"),
         ("avancer", 30), ("B", "session()"), ("avancer", 90), ("reculer", "B", HEURE), ("R", "session()"), ("B", "session()"),
         ("avancer", 5), ("remettre", "B", HEURE), ("B", "session()"), ("avancer", 10 * MINUTE - 125), ("B", "fermer_session()")],
        {"du_cents": 40}),
    # Set back and never put right, then called again only after longer than its set-back: it
    # cannot tell that from a clock put right, and catches up with the project's time the right
    # editor writes; the session ended at 30 min is charged 30 min.
    "five_min_set_back_never_put_right_called_again_10min_later": (
        [("ouvrir", "R", 0), ("R", "entete()"), ("ouvrir", "B", 0), ("B", "entete()"), ("R", "reserver_session('rtx4090', 1, 60, 0, 1)"),
         ("avancer", 61), ("reculer", "B", 5 * MINUTE), ("B", "session()"), ("avancer", 10 * MINUTE), ("B", "session()"),
         ("avancer", 10 * MINUTE), ("R", "session()"), ("B", "session()"), ("avancer", 10 * MINUTE - 61), ("B", "fermer_session()")],
        {"du_cents": 123}),
    # An editor whose clock stood back measures a newcomer: what it may have lost is its own lag,
    # not a lead of the newcomer's.
    "set_back_5min_then_reads_a_newcomer_mid_render": (
        [("ouvrir", "R", 0)] + _rendu() + [("ouvrir", "B", 0), ("avancer", 25), ("B", "entete()"), ("reculer", "R", 5 * MINUTE)]
        + _suivre_le_rendu("RB", 0, 2),
        {"progression": [0.0417, 0.0417]}),
    "set_back_1h_then_a_newcomer_joins_a_session": (
        [("ouvrir", "R", 0), ("R", "entete()"), ("R", "reserver_session('rtx4090', 1, 60, 0, 1)"), ("avancer", MINUTE), ("R", "session()"),
         ("reculer", "R", HEURE), ("avancer", 20 * MINUTE), ("ouvrir", "B", 0), ("B", "session()"), ("R", "session()"), ("B", "session()"),
         ("avancer", 10 * MINUTE), ("R", "session()"), ("B", "fermer_session()")],
        {"du_cents": 128}),
    # The mirror: once its clock is put right, what it stood back is no lag of its own, and a
    # newcomer ahead is left its lead.
    "set_back_1h_put_right_then_a_newcomer_joins_10min_ahead": (
        [("ouvrir", "R", 0), ("R", "entete()"), ("R", "reserver_session('rtx4090', 1, 60, 0, 1)"), ("avancer", MINUTE),
         ("reculer", "R", HEURE), ("R", "session()"), ("avancer", 5), ("remettre", "R", HEURE), ("R", "session()"),
         ("ouvrir", "A", 10 * MINUTE), ("A", "session()"), ("R", "session()"), ("A", "session()"), ("avancer", 9 * MINUTE - 5),
         ("A", "session()"), ("R", "fermer_session()")],
        {"du_cents": 40}),
    "three_editors_0_behind_ahead_follow_one_render": (
        [("ouvrir", "R", 0), ("R", "entete()"), ("ouvrir", "B", -10 * MINUTE), ("B", "entete()"),
         ("ouvrir", "A", 10 * MINUTE), ("A", "entete()")] + _rendu() + _suivre_le_rendu("ABR", 25, 7),
        {"progression": [0.0417, 0.25, 0.4583, 0.6667, 0.875, 1.0, 1.0]}),
}


@pytest.fixture
def projet(tmp_path):
    ouverts = {}
    yield tmp_path / "Saved", ouverts
    for editeur in ouverts.values():
        editeur.fermer()


@pytest.mark.parametrize("etapes, attendu", CAS.values(), ids=CAS.keys())
def test_every_editor_reads_the_project_on_one_time(projet, etapes, attendu):
    saved, editeurs = projet
    os.makedirs(saved / "Farlume")
    # Each editor's clock is the project's time plus its own error.
    erreurs, temps = {}, [DEBUT]
    progressions, refus, reponse = [], [], {}
    for etape in etapes:
        if etape[0] == "ouvrir":
            nom, erreur, scenarios = etape[1], etape[2], (etape[3:] or [("disponibilite-faible",)])[0]
            erreurs[nom] = erreur
            editeurs[nom] = Editeur(saved, scenarios, horloge=temps[0] + erreur)
        elif etape[0] == "avancer":
            temps[0] += etape[1]
            for nom, editeur in editeurs.items():
                editeur.avancer(temps[0] + erreurs[nom] - editeur.horloge)
        elif etape[0] in ("reculer", "remettre"):
            # One editor's clock set back, or put right again.
            _, nom, secondes = etape
            saut = -secondes if etape[0] == "reculer" else secondes
            erreurs[nom] += saut
            editeurs[nom].avancer(saut)
        elif etape[0] == "ecrire":
            _, nom, texte_etat = etape
            assert editeurs[nom].ordre({"ecrire": texte_etat}) == {"fait": True}
        elif etape[0] == "suivre":
            vues = {(suivi["etat_code"], suivi["progression_pct"], suivi["etat"])
                    for suivi in (editeurs[nom].appeler("suivi()") for nom in etape[1:])}
            # The same phase and progress in every editor, and never behind what was seen.
            assert len(vues) == 1, vues
            phase, part, texte_etat = vues.pop()
            assert texte_etat != "Waiting for the off-peak start"
            assert not progressions or part >= progressions[-1], (progressions, part)
            progressions.append(part)
        else:
            nom, appel = etape
            reponse = editeurs[nom].appeler(appel)
            if "erreur" in reponse:
                refus.append(reponse["erreur"])
    if "progression" in attendu:
        # The project's time since the acceptance: 20 s of upload, then 120 s of render.
        assert progressions == attendu["progression"]
    if "du_cents" in attendu:
        # Whichever editor reads it, the session cost the time its cards ran.
        for editeur in editeurs.values():
            assert editeur.appeler("session()")["session"]["du_cents"] == attendu["du_cents"]
    if "compte_sans_verrou" in attendu:
        editeur, verrou = editeurs[attendu["compte_sans_verrou"]], saved / "Farlume" / "service.json.verrou"
        verrou.unlink()
        verrou.mkdir()
        refuse = editeur.appeler("compte()")
        verrou.rmdir()
        assert "erreur" in refuse and refuse["mouvements"] == editeur.appeler("compte()")["mouvements"]
    if "rappel" in attendu:
        editeur = editeurs[attendu["rappel"]]
        fin = editeur.appeler("session()")["session"]["fin_texte"]
        textes = [notification["texte"] for notification in editeur.appeler("verifier_notifications()")["notifications"]]
        assert "Your cards stop at %s; extend the session if you need more time." % fin in textes, (fin, textes)
    if "facture_cents" in attendu:
        assert reponse["etat_code"] == "annule" and reponse["prix_cents"] == 288
        assert reponse["etat_detail"] == "US$%d.%02d charged for the delivered shots" % divmod(attendu["facture_cents"], 100)
    if "refus" in attendu:
        assert refus[-2:] == [attendu["refus"]] * 2
    else:
        assert not refus, refus
