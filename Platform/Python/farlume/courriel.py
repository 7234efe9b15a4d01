"""The notification e-mail address, confirmed by a six-digit code."""

from . import confirmation
from .langues import texte
from .reponses import erreur_connexion


def _envoi_possible(donnees):
    return donnees.get("envoi_possible", True)


def courriel(etat):
    if not etat.connecte():
        return erreur_connexion()
    donnees = etat.d["courriel"]
    return {"verifiee": donnees["verifiee"], "envoi_possible": _envoi_possible(donnees), "adresse": donnees["adresse"]}


def demander_code(etat, adresse):
    if not etat.connecte():
        return erreur_connexion()
    donnees = etat.d["courriel"]
    if not _envoi_possible(donnees):
        return {"erreur": texte("Codes cannot be sent right now: try again later.", "Les codes ne peuvent pas être envoyés pour l'instant : réessayez plus tard.")}
    adresse = adresse.strip()
    if not confirmation.adresse_valide(adresse):
        return {"erreur": texte("This e-mail address does not look right.", "Cette adresse électronique ne semble pas correcte.")}
    reponse = confirmation.envoyer(etat, donnees, adresse)
    if "erreur" not in reponse:
        donnees.update(adresse=adresse, verifiee=False)
    return reponse


def confirmer_code(etat, code):
    if not etat.connecte():
        return erreur_connexion()
    donnees = etat.d["courriel"]
    if not donnees["adresse"]:
        return {"erreur": texte("Give an address first.", "Donnez d'abord une adresse.")}
    if donnees["verifiee"]:
        return {"erreur": texte("This address is already confirmed.", "Cette adresse est déjà confirmée.")}
    erreur = confirmation.verifier(donnees, code)
    if erreur:
        return {"erreur": erreur}
    donnees["verifiee"] = True
    return {"message": texte("Address confirmed: notices now go to %s.", "Adresse confirmée : les avis partent maintenant à %s.") % donnees["adresse"]}


def oublier_courriel(etat):
    if not etat.connecte():
        return erreur_connexion()
    etat.d["courriel"].update(adresse="", verifiee=False, code_sha256="", essais=0)
    return {"message": texte("Address removed: you are notified in Unreal and Windows only.",
                             "Adresse retirée : vous êtes prévenu dans Unreal et Windows seulement.")}
