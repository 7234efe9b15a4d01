"""Six-digit confirmation codes mailed to an address.

The simulated service has no mail server: each mail it sends is written, as a
text file, into the demo mailbox `<Saved>/Farlume/courrier/`, where the user
reads it as they would read their mail. Replies never carry a code, and the
state keeps only its SHA-256; a code allows a few wrong tries, then a new one
must be asked for.
"""

import hashlib
import os
import secrets

from . import etat as etat_service
from . import horloge, limites
from .langues import texte

VALIDITE_S = 900
ESSAIS_MAX = 5


def empreinte(valeur):
    return hashlib.sha256(valeur.encode("utf-8")).hexdigest()


def generer_code():
    return "%06d" % secrets.randbelow(1_000_000)


def boite_courrier():
    return os.path.join(etat_service.dossier_farlume(), "courrier")


def poster(adresse, objet, corps):
    """Drops one mail into the demo mailbox, numbered after the newest one (000001.txt, ...).
    A new file each time, never one that exists: a mail is never overwritten."""
    boite = boite_courrier()
    os.makedirs(boite, exist_ok=True)
    numeros = [int(nom[:-4]) for nom in os.listdir(boite) if nom.endswith(".txt") and nom[:-4].isdigit()]
    with open(os.path.join(boite, "%06d.txt" % (max(numeros, default=0) + 1)), "x", encoding="utf-8") as fichier:
        fichier.write("To: %s\nSubject: %s\n\n%s\n" % (adresse, objet, corps))


def envoyer(etat, porteur, adresse):
    """Mails a new code for the holder (a dict of the state); the reply to give the user.
    A code that could not be mailed is not kept. New codes are limited per address and per
    account, so that a code's few tries cannot be multiplied by asking again."""
    refus = limites.refus_demande_code(etat, adresse)
    if refus:
        return refus
    code = generer_code()
    try:
        poster(adresse, texte("Your Farlume code", "Votre code Farlume"),
               texte("Your confirmation code: %s\nIt is valid for 15 minutes.", "Votre code de confirmation : %s\nIl est valable 15 minutes.") % code)
    except OSError:
        return {"erreur": texte("The code could not be sent: try again in a moment.", "Le code n'a pas pu être envoyé : réessayez dans un instant.")}
    limites.noter_demande_code(etat, adresse)
    porteur.update(code_sha256=empreinte(code), code_expire_a=horloge.maintenant() + VALIDITE_S, essais=0)
    return {"message": texte("Code sent to %s: enter it below. (Demo service: the mail is in %s.)",
                             "Code envoyé à %s : entrez-le ci-dessous. (Service de démonstration : le courriel est dans %s.)") % (adresse, boite_courrier())}


def verifier(porteur, code):
    """None when the code is right (and then used up); else the user's error text."""
    if not porteur.get("code_sha256"):
        return texte("No code is waiting: ask for one first.", "Aucun code en attente : demandez-en un d'abord.")
    if horloge.maintenant() > porteur["code_expire_a"]:
        porteur["code_sha256"] = ""
        return texte("This code has expired: ask for a new one.", "Ce code a expiré : demandez-en un nouveau.")
    if len(code) != 6 or not secrets.compare_digest(empreinte(code), porteur["code_sha256"]):
        porteur["essais"] = porteur.get("essais", 0) + 1
        if porteur["essais"] >= ESSAIS_MAX:
            porteur["code_sha256"] = ""
            return texte("Wrong code, too many tries: ask for a new code.", "Code faux, trop d'essais : demandez un nouveau code.")
        return texte("Wrong code: check the 6 digits you received.", "Code faux : vérifiez les 6 chiffres reçus.")
    porteur["code_sha256"] = ""
    return None


def adresse_valide(adresse):
    nom, arobase, domaine = adresse.rpartition("@")
    return (bool(arobase) and 0 < len(nom) <= 64 and len(adresse) <= 254 and "." in domaine.strip(".")
            and not any(c.isspace() or c in "<>\"'@,;" for c in nom + domaine))
