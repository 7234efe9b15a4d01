"""Pending notifications, each handed out once, worded in the reply language."""

from . import formats
from .langues import texte


def _rediger(notification):
    valeurs = notification["valeurs"]
    sujet = notification["sujet"]
    if sujet == "bienvenue":
        return (texte("Welcome to Farlume", "Bienvenue sur Farlume"),
                texte("Demo account ready with %s of credits.", "Compte de démonstration prêt avec %s de crédits.") % formats.montant(valeurs["cents"]))
    if sujet == "benchmark_fini":
        return (texte("Benchmark done", "Benchmark terminé"),
                texte("Your firm quote is ready in tab 2.", "Votre devis ferme est prêt dans l'onglet 2."))
    if sujet == "devis_expire":
        return (texte("Quote expiring soon", "Devis bientôt expiré"),
                texte("Your quote is valid until %s.", "Votre devis est valable jusqu'à %s.") % valeurs["heure"])
    if sujet == "session_fin":
        return (texte("GPU session ending", "Fin de session GPU"),
                texte("Your cards stop at %s; extend the session if you need more time.", "Vos cartes s'arrêtent à %s ; prolongez la session s'il vous faut plus de temps.") % valeurs["heure"])
    if sujet == "rendu_fini":
        return (texte("Render %s done", "Rendu %s terminé") % valeurs["commande"],
                texte("Your frames are waiting in the cloud: retrieve them in tab 3.", "Vos images attendent dans le cloud : récupérez-les dans l'onglet 3."))
    if sujet == "rendu_echec":
        return (texte("Render %s failed", "Échec du rendu %s") % valeurs["commande"],
                texte("Some shots could not be rendered; only the delivered shots are charged.",
                      "Certains plans n'ont pas pu être rendus ; seuls les plans livrés sont facturés."))
    if sujet == "livre":
        return (texte("Render %s delivered", "Rendu %s livré") % valeurs["commande"],
                texte("%s frames retrieved and verified.", "%s images récupérées et vérifiées.") % valeurs["images"])
    if sujet == "etat_mis_de_cote":
        return (texte("Service state set aside", "État du service mis de côté"),
                texte("The saved state could not be used; it was kept as %s and a fresh state has started.",
                      "L'état enregistré était inutilisable ; il a été gardé sous %s et un nouvel état a commencé.") % valeurs["chemin"])
    return ("Farlume", sujet)


def verifier_notifications(etat):
    attente, etat.d["notifications"] = etat.d["notifications"], []
    liste = []
    for notification in attente:
        titre, corps = _rediger(notification)
        element = {"type": notification["type"], "titre": titre, "texte": corps}
        if notification["valeurs"].get("dossier"):
            element["dossier"] = notification["valeurs"]["dossier"]
        liste.append(element)
    return {"notifications": liste}
