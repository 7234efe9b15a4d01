"""Starting states for the reserved cards and the background sync."""

from .. import sessions
from .registre import scenario


def _session_vivante(donnees, maintenant, modele, cartes, restant_s, prolongation_auto):
    """A session whose cards run, ending `restant_s` seconds from now, with its credits reserved."""
    tarif = sessions.TARIFS_CENTS_H_CARTE[modele]
    debut = maintenant - sessions.PREPARATION_S - 60
    fin_a = maintenant + restant_s
    reserve = sessions.cout_cents(cartes, tarif, fin_a - debut - sessions.PREPARATION_S)
    donnees["compte"]["reserve_cents"] += reserve
    donnees["compteur"] += 1
    donnees["session"] = {
        "id": "S-%d" % donnees["compteur"], "etat": "vivante", "modele": modele, "cartes": cartes, "tarif": tarif,
        "debut": debut, "fin_a": fin_a, "reserve_cents": reserve, "prolongation_auto": prolongation_auto,
        "du_cents": 0, "rappel_fait": False, "echec_prevu": False,
    }


@scenario("session_active", "a session of 4 RTX 4090 cards runs, with an hour left")
def session_active(donnees, maintenant):
    _session_vivante(donnees, maintenant, "rtx4090", 4, 3600, True)


@scenario("session_fin_proche", "a session of 2 RTX 5090 cards ends in 11 minutes: its reminder comes after one")
def session_fin_proche(donnees, maintenant):
    _session_vivante(donnees, maintenant, "rtx5090", 2, 660, False)


@scenario("session_terminee", "the last session is over and was charged")
def session_terminee(donnees, maintenant):
    donnees["compteur"] += 1
    session = donnees["session"] = {
        "id": "S-%d" % donnees["compteur"], "etat": "termine", "modele": "rtx4090", "cartes": 4, "tarif": 250,
        "debut": maintenant - 7200, "fin_a": maintenant - 3600 + sessions.PREPARATION_S, "reserve_cents": 2000,
        "prolongation_auto": True, "du_cents": 1000, "rappel_fait": True, "echec_prevu": False,
    }
    # Charged as a session ends: a GPU session in the account's history.
    compte = donnees["compte"]
    compte["solde_cents"] -= session["du_cents"]
    compte["mouvements"].append({"a": session["fin_a"], "genre": "session", "cents": -session["du_cents"],
                                 "ref": sessions.cartes_texte(session)})


@scenario("session_echec", "the cards of every new session fail to get ready: the session ends, nothing is charged")
def session_echec(donnees, maintenant):
    donnees["sessions_echouent"] = True


def _condition_synchro(donnees, maintenant, condition, duree_s=None):
    donnees["synchro"].update(active=True, depuis=maintenant, condition=condition,
                              jusqu_a=None if duree_s is None else maintenant + duree_s, derniere_a=maintenant - 3600)


@scenario("synchro_demarrage", "the background sync is starting: it looks for changed files for 20 seconds")
def synchro_demarrage(donnees, maintenant):
    _condition_synchro(donnees, maintenant, "demarrage", 20)


@scenario("synchro_reprise_plus_tard", "the background sync lost its connection; it resumes by itself after 2 minutes")
def synchro_reprise_plus_tard(donnees, maintenant):
    _condition_synchro(donnees, maintenant, "reprise_plus_tard", 120)


@scenario("synchro_pas_demarree", "the background sync waits for the project's next save (switching it off and on starts it)")
def synchro_pas_demarree(donnees, maintenant):
    _condition_synchro(donnees, maintenant, "pas_demarree")


@scenario("synchro_injoignable", "the sync service cannot be reached: its state is an error")
def synchro_injoignable(donnees, maintenant):
    _condition_synchro(donnees, maintenant, "injoignable")
