"""Problem reports sent to the team."""

import os

from . import confirmation, horloge
from .langues import texte
from .reponses import erreur_connexion

EXTENSIONS_IMAGE = (".png", ".jpg", ".jpeg", ".exr", ".tif", ".tiff")
TAILLE_IMAGE_MAX = 200_000_000
DESCRIPTION_MAX = 10_000


def envoyer_rapport(etat, description, consentement, relance, chemin_image, numero_image, courriel):
    if not etat.connecte():
        return erreur_connexion()
    description, chemin_image, courriel = description.strip(), chemin_image.strip(), courriel.strip()
    if consentement != 1:
        return {"erreur": texte("Tick the consent box to send the report.", "Cochez la case d'accord pour envoyer le rapport.")}
    if len(description) < 3:
        return {"erreur": texte("Describe the problem in a few words.", "Décrivez le problème en quelques mots.")}
    if len(description) > DESCRIPTION_MAX:
        return {"erreur": texte("The description is too long (10,000 characters at most).", "La description est trop longue (10 000 caractères au plus).")}
    if courriel and not confirmation.adresse_valide(courriel):
        return {"erreur": texte("The reply address does not look right.", "L'adresse de réponse ne semble pas correcte.")}
    if chemin_image:
        # The frame is only looked at, never opened as anything but data.
        if not chemin_image.lower().endswith(EXTENSIONS_IMAGE):
            return {"erreur": texte("The reference frame must be a PNG, JPEG, EXR or TIFF file.", "L'image de référence doit être un fichier PNG, JPEG, EXR ou TIFF.")}
        if not os.path.isfile(chemin_image):
            return {"erreur": texte("The reference frame was not found: %s", "L'image de référence est introuvable : %s") % chemin_image}
        if os.path.getsize(chemin_image) > TAILLE_IMAGE_MAX:
            return {"erreur": texte("The reference frame is too large (200 MB at most).", "L'image de référence est trop grande (200 Mo au plus).")}
    reference = etat.nouvel_id("R")
    etat.d["rapports"].append({"id": reference, "a": horloge.maintenant(), "description": description, "relance": relance == 1,
                               "image": chemin_image, "numero_image": numero_image, "courriel": courriel})
    if courriel or etat.d["courriel"]["verifiee"]:
        return {"message": texte("Report %s sent: we reply by e-mail within 2 working days.", "Rapport %s envoyé : nous répondons par courriel sous 2 jours ouvrés.") % reference}
    return {"message": texte("Report %s sent: our answer will come as a notification in Unreal.", "Rapport %s envoyé : notre réponse arrivera en notification dans Unreal.") % reference}
