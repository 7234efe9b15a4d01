"""Problem reports sent to the team, with an optional reference frame."""

import hashlib
import os
import stat

from . import confirmation, horloge
from . import etat as etat_service
from .langues import texte
from .reponses import erreur_connexion

TAILLE_IMAGE_MAX = 200_000_000
DESCRIPTION_MAX = 10_000
BLOC_LECTURE = 1 << 20

_TIFF = (b"II*\x00", b"MM\x00*", b"II+\x00", b"MM\x00+")
# The first bytes that each accepted extension's file must start with.
SIGNATURES = {
    ".png": (b"\x89PNG\r\n\x1a\n",),
    ".jpg": (b"\xff\xd8\xff",),
    ".jpeg": (b"\xff\xd8\xff",),
    ".exr": (b"\x76\x2f\x31\x01",),
    ".tif": _TIFF,
    ".tiff": _TIFF,
}
LONGUEUR_SIGNATURE = max(len(s) for signatures in SIGNATURES.values() for s in signatures)


class ImageRefusee(Exception):
    """The reference frame cannot be attached; the message is the user's text."""


def _pas_une_image():
    return ImageRefusee(texte("The reference frame must be a PNG, JPEG, EXR or TIFF image.",
                              "L'image de référence doit être une image PNG, JPEG, EXR ou TIFF."))


def _trop_grande():
    return ImageRefusee(texte("The reference frame is too large (200 MB at most).", "L'image de référence est trop grande (200 Mo au plus)."))


def lire_image(chemin):
    """Reads the reference frame the user named, as data only.

    Only an existing regular file whose extension and first bytes both say PNG,
    JPEG, EXR or TIFF is read, up to the size limit; folders, devices, pipes and
    links to anything but such a file are refused before a byte is read. What the
    descriptor finally names is checked again, so that a file swapped in between
    is not read either. A relative path is taken from the project's folder.
    Returns what the team receives about the file.
    """
    complet = os.path.abspath(os.path.join(etat_service.dossier_projet(), chemin))
    signatures = SIGNATURES.get(os.path.splitext(complet)[1].lower())
    if signatures is None:
        raise _pas_une_image()
    try:
        avant = os.stat(complet)
    except (OSError, ValueError):
        raise ImageRefusee(texte("The reference frame was not found: %s", "L'image de référence est introuvable : %s") % chemin) from None
    if not stat.S_ISREG(avant.st_mode):
        raise _pas_une_image()
    if avant.st_size > TAILLE_IMAGE_MAX:
        raise _trop_grande()
    drapeaux = os.O_RDONLY | getattr(os, "O_NONBLOCK", 0) | getattr(os, "O_NOCTTY", 0) | getattr(os, "O_CLOEXEC", 0) | getattr(os, "O_BINARY", 0)
    try:
        descripteur = os.open(complet, drapeaux)
        with os.fdopen(descripteur, "rb") as fichier:
            ouvert = os.fstat(fichier.fileno())
            if not stat.S_ISREG(ouvert.st_mode) or (ouvert.st_dev, ouvert.st_ino) != (avant.st_dev, avant.st_ino):
                raise _pas_une_image()
            debut = fichier.read(LONGUEUR_SIGNATURE)
            if not debut.startswith(signatures):
                raise _pas_une_image()
            empreinte = hashlib.sha256(debut)
            octets = len(debut)
            while True:
                bloc = fichier.read(BLOC_LECTURE)
                if not bloc:
                    break
                octets += len(bloc)
                if octets > TAILLE_IMAGE_MAX:
                    raise _trop_grande()
                empreinte.update(bloc)
    except OSError:
        # Also a file that opens but fails on reading, as a kernel file that calls itself regular does.
        raise ImageRefusee(texte("The reference frame could not be read: %s", "L'image de référence n'a pas pu être lue : %s") % chemin) from None
    return {"chemin": complet, "octets": octets, "sha256": empreinte.hexdigest()}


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
    image = None
    if chemin_image:
        try:
            image = lire_image(chemin_image)
        except ImageRefusee as refus:
            return {"erreur": str(refus)}
    reference = etat.nouvel_id("R")
    etat.d["rapports"].append({"id": reference, "a": horloge.maintenant(), "description": description, "relance": relance == 1,
                               "image": image, "numero_image": numero_image, "courriel": courriel})
    if courriel or etat.d["courriel"]["verifiee"]:
        return {"message": texte("Report %s sent: we reply by e-mail within 2 working days.", "Rapport %s envoyé : nous répondons par courriel sous 2 jours ouvrés.") % reference}
    return {"message": texte("Report %s sent: our answer will come as a notification in Unreal.", "Rapport %s envoyé : notre réponse arrivera en notification dans Unreal.") % reference}
