"""Starting states for the tracking and retrieval page."""

from .. import commandes, etat as etat_service
from .registre import scenario

# An order of the demo project's ticked renders, as a quote would have made it.
PRIX_CENTS = 1840
MACHINES = 4


def _jobs_coches(donnees):
    choisis = []
    for job in donnees["jobs"]:
        plans = [{"id": p["id"], "images": p["images"]} for p in job["plans"] if p["coche"]]
        if job["coche"] and plans:
            choisis.append({"nom": job["nom"], "resolution": job["resolution"], "plans": plans})
    return choisis


def _commande(donnees, maintenant, depart, nuit=False):
    commande = commandes.nouvelle_commande(
        donnees, _jobs_coches(donnees), PRIX_CENTS, maintenant - 60, depart, machines=MACHINES, nuit=nuit,
        octets_envoi=etat_service.projet_demo()["octets_projet"])
    donnees["commandes"].append(commande)
    donnees["compte"]["reserve_cents"] += PRIX_CENTS
    return commande


def _incident(donnees, **demande):
    """Asks for an incident on the next orders and on the one that runs now, if any."""
    donnees.setdefault("incidents", {}).update(demande)
    courante = donnees["commandes"][-1] if donnees["commandes"] else None
    if courante and courante["fin"] is None:
        commandes.incidents(courante, demande)


@scenario("commande_en_cours", "an order is rendering when the editor starts (two fifths done)")
def commande_en_cours(donnees, maintenant):
    _commande(donnees, maintenant, maintenant - commandes.DUREE_ENVOI - 0.4 * commandes.DUREE_RENDU)


@scenario("depart_de_nuit", "an order accepted with the night option waits for the off-peak start")
def depart_de_nuit(donnees, maintenant):
    depart = commandes.horloge.prochaine_heure_creuse(maintenant)
    _commande(donnees, maintenant, depart if depart > maintenant else maintenant + 3600, nuit=True)


@scenario("rendu_termine", "an order's render is done and its frames wait in the cloud (automatic retrieval off)")
def rendu_termine(donnees, maintenant):
    donnees["auto_recup"] = False
    _commande(donnees, maintenant, maintenant - commandes.DUREE_ENVOI - commandes.DUREE_RENDU - 30)


@scenario("aucune_commande", "the account has never ordered a render")
def aucune_commande(donnees, maintenant):
    donnees["commandes"] = []
    donnees["derniere_recup"] = None


@scenario("plan_en_echec", "the second shot of every order fails when the render reaches it")
def plan_en_echec(donnees, maintenant):
    _incident(donnees, rang_plan_echec=1)


@scenario("empreintes_fausses", "the first retrieval of every order rejects 3 frames for a wrong checksum")
def empreintes_fausses(donnees, maintenant):
    _incident(donnees, empreintes_fausses=3)
