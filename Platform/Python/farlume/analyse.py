"""The project analysis: lighting of the open map, disk space, measurement,
the upload ahead of the project, and the faster-render offer."""

import json
import os
import shutil

from . import etat as etat_service
from . import formats, horloge, travaux
from .langues import texte

OCTETS_PAR_IMAGE_HD = 8_000_000
# The pace of the upload ahead of a partly uploaded project, in bytes per second of the editor's clock.
DEBIT_ENVOI_AVANCE = 10_000_000

# The faster-render choice lives as long as the editor's Python and is never carried over to
# the next editor, whose windows all start with the box unticked.
_accelere = False


def avancer(etat, maintenant):
    """Brings the faster-render choice of this editor into the state the quotes read, and grows
    the cloud copy of a project being uploaded ahead, up to the whole project."""
    etat.d["accelere"] = _accelere
    envoi = etat.d.get("envoi_en_cours")
    if not envoi:
        return
    projet = etat.d["projet"]
    if projet["copie"] == "retiree":
        del etat.d["envoi_en_cours"]
        return
    total = etat_service.projet_demo()["octets_projet"]
    ecoule = max(0.0, maintenant - envoi["depuis"])
    projet["octets_stockes"] = min(total, envoi["octets_depart"] + int(ecoule * envoi["octets_par_seconde"]))
    if projet["octets_stockes"] >= total:
        del etat.d["envoi_en_cours"]


def commencer_envoi(donnees, maintenant, octets_depart):
    """Starts the upload ahead from a copy of `octets_depart` bytes."""
    donnees["projet"].update(octets_stockes=octets_depart, copie="garder", envoi_avance=True)
    donnees["envoi_en_cours"] = {"depuis": maintenant, "octets_depart": octets_depart, "octets_par_seconde": DEBIT_ENVOI_AVANCE}


def service_injoignable(etat, maintenant):
    return maintenant < etat.d.get("injoignable_jusqu_a", 0)


def etat_eclairage():
    """The open map's baked-lighting state from the editor, or None outside it."""
    try:
        import unreal  # the editor's built-in module; absent outside the editor
        etat = json.loads(str(unreal.FarlumeOutils.etat_eclairage()))
    except Exception:
        return None
    return etat if isinstance(etat, dict) else None


def _nombre(dictionnaire, cle):
    valeur = dictionnaire.get(cle, 0)
    return valeur if isinstance(valeur, (int, float)) and not isinstance(valeur, bool) else 0


def verif_eclairage():
    titre = texte("Baked lighting", "Éclairage précalculé")
    eclairage = etat_eclairage()
    if eclairage is None:
        return {"etat": "av", "signe": "?", "titre": titre,
                "detail": texte("Could not be checked in this editor.", "Impossible à vérifier dans cet éditeur.")}
    carte = eclairage.get("carte") if isinstance(eclairage.get("carte"), str) else ""
    if not carte:
        return {"etat": "av", "signe": "?", "titre": titre,
                "detail": texte("No map open in the editor: lighting not checked.", "Aucune carte ouverte dans l'éditeur : éclairage non vérifié.")}
    objets = _nombre(eclairage, "objets_non_construits") + _nombre(eclairage, "maillages_non_construits")
    captures = _nombre(eclairage, "captures_non_construites")
    lumieres = _nombre(eclairage, "lumieres_invalides")
    if objets or captures or lumieres:
        return {"etat": "av", "signe": "!", "titre": titre,
                "detail": texte("%s: lighting needs to be rebuilt (%d object(s), %d reflection capture(s), %d light(s)). The cloud renders the lighting as saved.",
                                "%s : l'éclairage doit être reconstruit (%d objet(s), %d capture(s) de réflexion, %d lumière(s)). Le cloud rend l'éclairage tel qu'il est enregistré.")
                % (carte, objets, captures, lumieres)}
    return {"etat": "ok", "signe": "✓", "titre": titre,
            "detail": texte("%s: lighting is built (%d baked light(s), %d mesh(es)).", "%s : éclairage construit (%d lumière(s) précalculée(s), %d maillage(s)).")
            % (carte, _nombre(eclairage, "lumieres_precalculees"), _nombre(eclairage, "maillages_precalcules"))}


def octets_images(choisis):
    total = 0
    for job in choisis:
        par_image = OCTETS_PAR_IMAGE_HD * (4 if job["resolution"].startswith("3840") else 1)
        total += par_image * sum(p["images"] for p in job["plans"])
    return total


def espace_libre():
    chemin = etat_service.dossier_saved()
    while not os.path.exists(chemin) and os.path.dirname(chemin) != chemin:
        chemin = os.path.dirname(chemin)
    try:
        return shutil.disk_usage(chemin).free
    except OSError:
        return -1


def _verif_version(hors_ligne):
    titre = texte("Engine version", "Version du moteur")
    if hors_ligne:
        return {"etat": "av", "signe": "?", "titre": titre,
                "detail": texte("Unreal Engine 5.9: not confirmed, the service did not answer.",
                                "Unreal Engine 5.9 : non confirmé, le service n'a pas répondu.")}
    return {"etat": "ok", "signe": "✓", "titre": titre,
            "detail": texte("Unreal Engine 5.9: the same version and build run in the cloud.",
                            "Unreal Engine 5.9 : la même version et le même build tournent dans le cloud.")}


def analyser(etat):
    choisis = travaux.selection(etat)
    if not choisis:
        return {"erreur": texte("Tick at least one render to analyze.", "Cochez au moins un rendu à analyser."), "compatible": False}
    projet = etat.d["projet"]
    # Unreachable, the service can confirm neither the cloud's engine, nor the measurements, nor its copy.
    hors_ligne = service_injoignable(etat, horloge.maintenant())
    verifs = [_verif_version(hors_ligne),
              verif_eclairage(),
              {"etat": "ok", "signe": "✓", "titre": texte("Render settings", "Réglages de rendu"),
               "detail": texte("Movie Render Queue settings read for %d render(s).", "Réglages de Movie Render Queue lus pour %d rendu(s).") % len(choisis)}]
    libre, besoin = espace_libre(), octets_images(choisis)
    if libre >= 0:
        verifs.append({"etat": "ok" if libre > besoin else "ko", "signe": "✓" if libre > besoin else "✗",
                       "titre": texte("Disk space", "Espace disque"),
                       "detail": texte("%s free for about %s of frames.", "%s libres pour environ %s d'images.")
                       % (formats.taille(libre), formats.taille(besoin))})
    non_mesures = [job["nom"] for job in choisis if job["nom"] not in etat.d["mesures"]]
    if non_mesures and not hors_ligne:
        verifs.append({"etat": "attente", "signe": "…", "titre": texte("Measurement", "Mesure"),
                       "detail": texte("Not measured yet (%s): a free benchmark runs before the firm quote.",
                                       "Pas encore mesuré (%s) : un benchmark gratuit précède le devis ferme.") % ", ".join(non_mesures)})
    if projet["confidentiel"]:
        verifs.append({"etat": "ko", "signe": "✗", "titre": texte("Confidential project", "Projet confidentiel"),
                       "detail": texte("This project must not leave your computer (This project tab).",
                                       "Ce projet ne doit pas quitter votre ordinateur (onglet Ce projet).")})
    reponse = {
        "octets": etat_service.projet_demo()["octets_projet"],
        "octets_en_cache": -1 if hors_ligne else projet["octets_stockes"] if projet["copie"] != "retiree" else 0,
        "plans": sum(len(job["plans"]) for job in choisis),
        "images": str(sum(p["images"] for job in choisis for p in job["plans"])),
        "verifs": verifs,
        "compatible": not hors_ligne and not any(v["etat"] == "ko" for v in verifs),
    }
    if hors_ligne:
        reponse["hors_ligne"] = texte("Checked on this computer only: analyze again in a moment.",
                                      "Vérifié sur cet ordinateur seulement : relancez l'analyse dans un instant.")
    return reponse


def accelere(etat):
    choisis = travaux.selection(etat)
    return {"offert": bool(choisis) and all(job["nom"] in etat.d["mesures"] for job in choisis)}


def choisir_accelere(etat, valeur):
    global _accelere
    _accelere = valeur == 1
    etat.d["accelere"] = _accelere
    return {"message": texte("Faster render on.", "Rendu accéléré activé.") if valeur else texte("Faster render off.", "Rendu accéléré désactivé.")}
