"""The open project as the service knows it: settings, cloud copy and the
user's other computers."""

import json
import os

from . import etat as etat_service
from . import formats, horloge
from .langues import texte
from .reponses import erreur_connexion

STOCKAGE_INCLUS = 50_000_000_000
COUT_GO_MOIS_CENTS = 2
RYTHMES = ("essais", "ponctuel", "regulier")


def nom_projet():
    return os.path.basename(etat_service.dossier_projet()) or "Demo"


def cout_stockage_mois_cents(octets):
    au_dela = max(0, octets - STOCKAGE_INCLUS)
    return round(au_dela / 1e9 * COUT_GO_MOIS_CENTS, 2)


def depense_cents(etat):
    return sum(c.get("facture_cents", 0) for c in etat.d["commandes"])


def texte_compatibilite(compat):
    if compat == "partiel":
        return texte("Partly ready: Unreal Engine 5.9 runs in the cloud, but the plugin HairStrands Pro of this project is not there yet; "
                     "shots that use it render without it.",
                     "Prêt en partie : Unreal Engine 5.9 tourne dans le cloud, mais le plugin HairStrands Pro de ce projet n'y est pas encore ; "
                     "les plans qui l'utilisent sont rendus sans lui.")
    if compat == "pas_encore":
        return texte("Not yet: this build of Unreal Engine 5.9 is not in the cloud yet; it usually comes within a week of its release.",
                     "Pas encore : ce build d'Unreal Engine 5.9 n'est pas encore dans le cloud ; il arrive d'habitude dans la semaine qui suit sa sortie.")
    return texte("Ready: Unreal Engine 5.9 runs in the cloud for this project.", "Prêt : Unreal Engine 5.9 tourne dans le cloud pour ce projet.")


def projet_etat(etat):
    if not etat.connecte():
        reponse = erreur_connexion()
        reponse.update(connecte=False, message=texte("The project's settings are kept with your account.", "Les réglages du projet sont gardés avec votre compte."))
        return reponse
    projet = etat.d["projet"]
    commandes = etat.d["commandes"]
    depense = depense_cents(etat)
    stockes = projet["octets_stockes"] if projet["copie"] != "retiree" else 0
    compat = projet.get("compat", "pret")
    reponse = {
        "connecte": True,
        "nom": nom_projet(),
        "compat_etat": compat,
        "compat_texte": texte_compatibilite(compat),
        "intentions": list(projet["intentions"]),
        "rythme": projet["rythme"],
        "confidentiel": projet["confidentiel"],
        "envoi_avance": projet["envoi_avance"],
        "budget_cents": projet["budget_cents"],
        "commandes": str(len(commandes)),
        "en_cours": str(sum(1 for c in commandes if c["fin"] is None)),
        "depense_cents": depense,
        "octets_stockes": stockes,
        "cout_stockage_mois_cents": cout_stockage_mois_cents(stockes),
        "copie": projet["copie"],
        "derniere_utilisation": horloge.date_heure(projet["derniere_utilisation"]) if projet["derniere_utilisation"] else "",
    }
    if projet["budget_cents"] >= 0:
        reponse["budget_reste_cents"] = projet["budget_cents"] - depense
    return reponse


def projet_retirer(etat):
    if not etat.connecte():
        return erreur_connexion()
    projet = etat.d["projet"]
    if projet["copie"] == "retiree" or projet["octets_stockes"] <= 0:
        return {"erreur": texte("This project has no copy in the cloud.", "Ce projet n'a pas de copie dans le cloud.")}
    commande = etat.d["commandes"][-1] if etat.d["commandes"] else None
    if commande is not None and commande["fin"] is None:
        return {"erreur": texte("An order of this project is running: the copy is kept until it ends.",
                                "Une commande de ce projet est en cours : la copie est gardée jusqu'à sa fin.")}
    libere = projet["octets_stockes"]
    projet.update(copie="retiree", octets_stockes=0)
    return {"message": texte("Copy removed from the cloud (%s freed).", "Copie retirée du cloud (%s libérés).") % formats.taille(libere),
            "consequences": [texte("No more storage is billed for this project.", "Plus aucun stockage n'est facturé pour ce projet."),
                             texte("The next render uploads the whole project again.", "Le prochain rendu enverra de nouveau tout le projet.")]}


def _refus_reglages():
    return {"erreur": texte("The project settings could not be read. Try again; if it keeps happening, update the plugin.",
                            "Les réglages du projet n'ont pas pu être lus. Réessayez ; si cela continue, mettez le plugin à jour.")}


def projet_enregistrer(etat, document):
    if not etat.connecte():
        return erreur_connexion()
    try:
        reglages = json.loads(document)
    except ValueError:
        return _refus_reglages()
    if not isinstance(reglages, dict):
        return _refus_reglages()
    intentions, rythme, budget = reglages.get("intentions"), reglages.get("rythme"), reglages.get("budget")
    confidentiel, envoi_avance = reglages.get("confidentiel"), reglages.get("envoi_avance")
    if (not isinstance(intentions, list) or not all(isinstance(i, str) and len(i) <= 40 for i in intentions) or len(intentions) > 10
            or not isinstance(rythme, str) or len(rythme) > 40 or not isinstance(budget, str)
            or not isinstance(confidentiel, bool) or not isinstance(envoi_avance, bool)):
        return _refus_reglages()
    budget_cents = -1
    if budget.strip():
        budget_cents = formats.montant_saisi(budget.replace("$", "").replace("US", "").replace(" ", "").replace("\u00a0", ""))
        if budget_cents is None:
            return {"erreur": texte("Budget not understood: write an amount in US dollars, for example 25 or 12.50.",
                                    "Budget non compris : écrivez un montant en dollars US, par exemple 25 ou 12,50.")}
    projet = etat.d["projet"]
    intentions = list(dict.fromkeys(i.lower() for i in intentions))
    autorise = not confidentiel and bool({"rendu", "campagne"} & set(intentions))
    nouveau = {"intentions": intentions, "rythme": rythme, "budget_cents": budget_cents,
               "confidentiel": confidentiel, "envoi_avance": envoi_avance and autorise}
    consequences = []
    if nouveau["confidentiel"] != projet["confidentiel"]:
        consequences.append(texte("The project stays on this computer: cloud renders and background upload are off for it.",
                                  "Le projet reste sur cet ordinateur : rendus dans le cloud et envoi en arrière-plan coupés.")
                            if confidentiel else texte("Cloud renders are possible again for this project.", "Les rendus dans le cloud sont de nouveau possibles pour ce projet."))
    if nouveau["envoi_avance"] != projet["envoi_avance"]:
        consequences.append(texte("The project uploads ahead while your computer is idle.", "Le projet est envoyé à l'avance quand l'ordinateur est inactif.")
                            if nouveau["envoi_avance"] else texte("No upload ahead: renders start after the upload.", "Pas d'envoi à l'avance : les rendus partent après l'envoi."))
    if budget_cents != projet["budget_cents"]:
        consequences.append(texte("Renders stop and ask you before going over %s.", "Les rendus s'arrêtent et vous demandent avant de dépasser %s.") % formats.montant(budget_cents)
                            if budget_cents >= 0 else texte("No budget: every render still has its firm price before launch.",
                                                             "Pas de budget : chaque rendu garde son prix ferme avant lancement."))
        depense = depense_cents(etat)
        if 0 <= budget_cents <= depense:
            consequences.append(texte("This project has already spent %s: the next render asks you before it starts.",
                                      "Ce projet a déjà dépensé %s : le prochain rendu vous demandera avant de partir.") % formats.montant(depense))
    if nouveau["rythme"] != projet["rythme"] and rythme in RYTHMES:
        consequences.append(texte("Storage of the cloud copy follows your rhythm: kept between renders.", "Le stockage de la copie suit votre rythme : gardée entre les rendus.")
                            if rythme == "regulier" else texte("The cloud copy is removed after 30 days without a render.", "La copie dans le cloud est retirée après 30 jours sans rendu."))
    changement = any(projet[cle] != valeur for cle, valeur in nouveau.items())
    projet.update(nouveau)
    if not changement:
        return {"message": texte("Nothing changed.", "Rien n'a changé."), "consequences": []}
    return {"message": texte("Settings saved.", "Réglages enregistrés."), "consequences": consequences}


def _conflit_revenu(partage):
    """The other computer may change the same files again after a conflict was settled."""
    revient_a = partage.get("conflit_revient_a")
    if not partage["conflit"] and revient_a is not None and horloge.maintenant() >= revient_a:
        partage.update(conflit=True, reglement="", conflit_depuis=revient_a, conflit_revient_a=None)


def partage_etat(etat):
    if not etat.connecte():
        return erreur_connexion()
    partage = etat.d["partage"]
    if partage.get("indisponible"):
        return {"erreur": texte("The sync service does not answer. Try again in a moment.", "Le service de synchronisation ne répond pas. Réessayez dans un instant.")}
    _conflit_revenu(partage)
    demo = etat_service.projet_demo()
    distant = demo["ordinateur_distant"]
    ordinateur = partage.get("ordinateur", "")
    reponse = {
        "moteur": texte("Unreal Engine 5.9 on both computers.", "Unreal Engine 5.9 sur les deux ordinateurs."),
        "conflit": partage["conflit"],
        "agent": partage["agent"],
        "aide": texte("Your projects follow you: open one on another computer and its latest version is there.",
                      "Vos projets vous suivent : ouvrez-en un sur un autre ordinateur et sa dernière version y est."),
    }
    if ordinateur == "version_differente":
        # Nothing moves between two engine versions, conflict or not.
        reponse.update(
            conflit=False, couleur="ko",
            texte=texte("Sync stopped: %s opens this project with another version of Unreal.", "Synchronisation arrêtée : %s ouvre ce projet avec une autre version d'Unreal.") % distant,
            moteur=texte("Unreal Engine 5.9 here, 5.8 on %s: open the project there with 5.9 and sync starts again.",
                         "Unreal Engine 5.9 ici, 5.8 sur %s : ouvrez-y le projet avec la 5.9 et la synchronisation reprend.") % distant)
    elif partage["conflit"]:
        depuis = partage.get("conflit_depuis")
        reponse.update(
            texte=texte("Files differ between this computer and %s.", "Des fichiers diffèrent entre cet ordinateur et %s.") % distant,
            couleur="av",
            ailleurs=(texte("%s changed these files at %s while you were working here.", "%s a modifié ces fichiers à %s pendant que vous travailliez ici.")
                      % (distant, horloge.heure(depuis)) if depuis is not None else
                      texte("%s changed these files while you were working here.", "%s a modifié ces fichiers pendant que vous travailliez ici.") % distant),
            fichiers=list(partage.get("fichiers") or demo["fichiers_en_conflit"]),
            garder=texte("Keep this computer's files", "Garder les fichiers de cet ordinateur"),
            prendre=texte("Take the files of %s", "Prendre les fichiers de %s") % distant)
    elif ordinateur == "hors_ligne":
        reponse.update(
            couleur="info",
            texte=texte("%s is off: your changes reach it when it is back on.", "%s est éteint : vos changements lui parviendront à son retour.") % distant)
        vu_a = partage.get("vu_a")
        if vu_a is not None:
            reponse["ailleurs"] = texte("Last seen %s.", "Vu pour la dernière fois le %s.") % horloge.date_heure(vu_a)
    else:
        reponse.update(texte=texte("The project is the same on your 2 computers.", "Le projet est le même sur vos 2 ordinateurs."), couleur="ok")
    if partage["reglement"] == "garder":
        reponse["detail"] = texte("Conflict settled: this computer's files were kept and sent to %s.", "Conflit réglé : les fichiers de cet ordinateur ont été gardés et envoyés à %s.") % distant
    elif partage["reglement"] == "prendre":
        nombre = len(partage.get("fichiers") or demo["fichiers_en_conflit"])
        reponse["recu"] = texte("Received from %s: %d file(s).", "Reçu de %s : %d fichier(s).") % (distant, nombre)
    if not partage["agent"]:
        reponse["detail"] = texte("The sync agent is off: changes arrive only while Unreal is open.", "L'agent de synchronisation est coupé : les changements n'arrivent que quand Unreal est ouvert.")
    return reponse


def choisir_partage(etat, choix):
    if not etat.connecte():
        return erreur_connexion()
    partage = etat.d["partage"]
    _conflit_revenu(partage)
    if not partage["conflit"] or partage.get("ordinateur") == "version_differente":
        return {"erreur": texte("No conflict to settle.", "Aucun conflit à régler.")}
    partage.update(conflit=False, reglement=choix)
    retour = partage.get("retour_conflit_s")
    if retour is not None:
        partage["conflit_revient_a"] = horloge.maintenant() + retour
    return {"message": texte("Conflict settled.", "Conflit réglé.")}


def basculer_agent(etat):
    if not etat.connecte():
        return erreur_connexion()
    partage = etat.d["partage"]
    partage["agent"] = not partage["agent"]
    return {"agent": partage["agent"]}
