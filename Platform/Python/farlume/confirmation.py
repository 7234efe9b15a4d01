"""Six-digit confirmation codes mailed to an address.

The simulated service has no mail: the code is given in the reply's message.
Only its SHA-256 is kept in the state.
"""

import hashlib
import secrets

from . import horloge
from .langues import texte

VALIDITE_S = 900
ESSAIS_MAX = 5


def empreinte(valeur):
    return hashlib.sha256(valeur.encode("utf-8")).hexdigest()


def generer_code():
    return "%06d" % secrets.randbelow(1_000_000)


def envoyer(porteur):
    """Makes a new code for the holder (a dict of the state); returns it for the message."""
    code = generer_code()
    porteur.update(code_sha256=empreinte(code), code_expire_a=horloge.maintenant() + VALIDITE_S, essais=0)
    return code


def phrase_envoi(adresse, code):
    return texte("Code sent to %s. (Demo service, no mail is sent: the code is %s.)",
                 "Code envoyé à %s. (Service de démonstration, aucun courriel n'est envoyé : le code est %s.)") % (adresse, code)


def verifier(porteur, code):
    """None when the code is right (and then used up); else the user's error text."""
    if not porteur.get("code_sha256"):
        return texte("No code is waiting: ask for one first.", "Aucun code en attente : demandez-en un d'abord.")
    if horloge.maintenant() > porteur["code_expire_a"]:
        porteur["code_sha256"] = ""
        return texte("This code has expired: ask for a new one.", "Ce code a expiré : demandez-en un nouveau.")
    if len(code) != 6 or not secrets.compare_digest(empreinte(code), porteur["code_sha256"]):
        porteur["essais"] += 1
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
