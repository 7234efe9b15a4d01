"""Whether the cloud runs this engine, the project's render jobs and the shots ticked in them."""

import copy

from . import commandes
from . import etat as etat_service
from . import horloge
from .codage import ArgumentInvalide
from .langues import texte


# The starting state in which the cloud does not run the editor's engine version.
VERSION_NON_PRISE_EN_CHARGE = "version-non-prise-en-charge"


def version_support(etat):
    from . import scenarios  # the starting states import this module
    if scenarios.actif(etat, VERSION_NON_PRISE_EN_CHARGE):
        return {"prise_en_charge": False,
                "message": texte("Unreal Engine 5.9 is not supported by the cloud yet: local rendering stays available.",
                                 "Unreal Engine 5.9 n'est pas encore pris en charge par le cloud : le rendu local reste disponible.")}
    return {"prise_en_charge": True,
            "message": texte("Unreal Engine 5.9 is supported by the cloud.", "Unreal Engine 5.9 est pris en charge par le cloud.")}


def selection(etat):
    """The ticked jobs with their ticked shots; a job without a ticked shot is left out."""
    choisis = []
    for job in etat.d["jobs"]:
        plans = [{"id": p["id"], "images": p["images"]} for p in job["plans"] if p["coche"]]
        if job["coche"] and plans:
            choisis.append({"nom": job["nom"], "resolution": job["resolution"], "plans": plans})
    return choisis


def _etat_job(etat, job, maintenant):
    commande = commandes.commande_courante(etat)
    if commande and any(j["nom"] == job["nom"] for j in commande["jobs"]):
        phase = commandes.phase_commande(commande, maintenant)
        if phase == "attente":
            return "attente", texte("In the cloud: waiting for the off-peak start", "Dans le cloud : attend le départ en heures creuses")
        if phase == "envoi":
            return "envoi", texte("In the cloud: project upload", "Dans le cloud : envoi du projet")
        if phase == "rendu":
            return "", texte("Rendering in the cloud", "Rendu en cours dans le cloud")
        if phase == "telechargement":
            return "", texte("Frames downloading", "Images en cours de récupération")
        if phase == "termine":
            return "livre", texte("Delivered on %s", "Livré le %s") % horloge.date(commande["fin_a"])
    if job["nom"] in etat.d["mesures"]:
        return "ok", texte("Measured: firm quote available", "Mesuré : devis ferme disponible")
    return "", texte("Ready — not measured yet", "Prêt — pas encore mesuré")


def jobs(etat):
    maintenant = horloge.maintenant()
    liste = []
    for index, job in enumerate(etat.d["jobs"]):
        couleur, etat_texte = _etat_job(etat, job, maintenant)
        nombre = len(job["plans"])
        liste.append({
            "index": index,
            "coche": job["coche"],
            "nom": job["nom"],
            "detail": texte("%s · %d shot(s) · %s · map %s", "%s · %d plan(s) · %s · carte %s")
            % (job["sequence"], nombre, job["resolution"], job["carte"]),
            "dossier_sortie": etat_service.dossier_sortie(job["nom"]),
            "couleur": couleur,
            "etat": etat_texte,
            "plans": [{"id": p["id"], "coche": p["coche"], "images": str(p["images"])} for p in job["plans"]],
        })
    return {"jobs": liste, "gpu_local": etat_service.projet_demo()["gpu_local"]}


def ajouter_sequence_ouverte(etat):
    sequence = etat_service.projet_demo()["sequence_ouverte"]
    if any(job["nom"] == sequence["nom"] for job in etat.d["jobs"]):
        return {"erreur": texte("%s is already in the render queue.", "%s est déjà dans la file de rendu.") % sequence["nom"]}
    etat.d["jobs"].append(copy.deepcopy(sequence))
    etat.d["sequence_ajoutee"] = True
    return {"message": texte("%s added to the Movie Render Queue, on map %s.", "%s ajoutée à la Movie Render Queue, sur la carte %s.")
            % (sequence["nom"], sequence["carte"])}


def _job(etat, index):
    if not 0 <= index < len(etat.d["jobs"]):
        raise ArgumentInvalide(texte("This render is no longer in the queue.", "Ce rendu n'est plus dans la file."))
    return etat.d["jobs"][index]


def basculer_job(etat, index):
    job = _job(etat, index)
    job["coche"] = not job["coche"]
    return {"coche": job["coche"]}


def basculer_plan(etat, index, identifiant):
    job = _job(etat, index)
    for plan in job["plans"]:
        if plan["id"] == identifiant:
            plan["coche"] = not plan["coche"]
            return {"coche": plan["coche"]}
    raise ArgumentInvalide(texte("This shot is no longer in the render.", "Ce plan n'est plus dans le rendu."))
