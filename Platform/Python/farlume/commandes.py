"""Orders: acceptance of the quote, then upload, render, retrieval and
cancellation, followed as time passes.

Time runs fast in this simulated service, so that a whole order can be
followed in a few minutes: the durations below are those of the simulation,
not of the quote.
"""

import copy
import math
import os

try:
    # The stand-in editor's outside effects; the real desktop has its own ways.
    import hote_effets as _effets
except ImportError:
    _effets = None

from . import etat as etat_service
from . import formats, horloge, reponses
from .langues import texte

DUREE_ENVOI = 20
DUREE_RENDU = 120
DUREE_TELECHARGEMENT = 10


def commande_courante(etat):
    commandes = etat.d["commandes"]
    return commandes[-1] if commandes else None


def phase_commande(commande, maintenant):
    if commande["fin"] == "annulee":
        return "annule"
    if commande["fin"] in ("terminee", "echec"):
        if commande.get("recup_a") and not commande["recuperee"]:
            return "telechargement"
        return "termine" if commande["fin"] == "terminee" else "echec"
    if maintenant < commande["depart"]:
        return "attente"
    if maintenant < commande["depart"] + DUREE_ENVOI:
        return "envoi"
    return "rendu"


def _part_rendue(commande, maintenant):
    if commande["fin"] in ("terminee", "echec"):
        return 1.0
    fin = commande["fin_a"] if commande["fin"] == "annulee" else maintenant
    return min(1.0, max(0.0, (fin - commande["depart"] - DUREE_ENVOI) / DUREE_RENDU))


def _plans_commande(commande):
    """(name, frames, fraction of the order at which the shot is delivered), in render order."""
    total = sum(p["images"] for job in commande["jobs"] for p in job["plans"]) or 1
    cumul, plans = 0, []
    for job in commande["jobs"]:
        for plan in job["plans"]:
            debut = cumul / total
            cumul += plan["images"]
            plans.append(("%s %s" % (job["nom"], plan["id"]), plan["images"], debut, cumul / total))
    return plans


def _plan_echoue(commande, nom, debut, part):
    """A shot named to fail fails as soon as the render reaches it."""
    return nom in commande.get("plans_echec", ()) and debut <= part


def _images_livrees(commande, maintenant):
    part = _part_rendue(commande, maintenant)
    return sum(images for nom, images, debut, fin in _plans_commande(commande)
               if fin <= part + 1e-9 and not _plan_echoue(commande, nom, debut, part))


def _images_total(commande):
    return sum(p["images"] for job in commande["jobs"] for p in job["plans"])


def octets_a_envoyer(etat):
    projet = etat.d["projet"]
    if projet["copie"] != "retiree" and projet["octets_stockes"] > 0:
        return 150_000_000
    return etat_service.projet_demo()["octets_projet"]


def accepter(etat, confirme, nuit):
    if not etat.connecte():
        return reponses.erreur_connexion()
    devis = etat.d["devis"]
    maintenant = horloge.maintenant()
    if devis is None or devis["accepte"]:
        return {"erreur": texte("No quote to accept: estimate the render first.", "Aucun devis à accepter : estimez d'abord le rendu.")}
    if maintenant > devis["expire_a"]:
        return {"erreur": texte("This quote has expired: estimate again.", "Ce devis a expiré : estimez à nouveau.")}
    courante = commande_courante(etat)
    if courante and courante["fin"] is None:
        return {"erreur": texte("An order is already running: wait for its end or cancel it.",
                                "Une commande est déjà en cours : attendez sa fin ou annulez-la.")}
    if nuit and devis["nuit_prix_cents"] < 0:
        return {"erreur": texte("The night start is not offered for this level.", "Le départ de nuit n'est pas proposé pour ce niveau.")}
    prix = devis["nuit_prix_cents"] if nuit else devis["prix_cents"]
    if etat.disponible_cents() < prix:
        return {"erreur": texte("Insufficient balance: add credits in the Account tab.", "Solde insuffisant : ajoutez des crédits dans l'onglet Compte.")}
    projet = etat.d["projet"]
    if projet["confidentiel"]:
        return {"erreur": texte("This project is confidential: it must not leave your computer.", "Ce projet est confidentiel : il ne doit pas quitter votre ordinateur.")}
    depense = sum(c.get("facture_cents", 0) for c in etat.d["commandes"])
    if projet["budget_cents"] >= 0 and depense + prix > projet["budget_cents"]:
        return {"erreur": texte("This order would go over the project's budget (%s): change the budget in the This project tab.",
                                "Cette commande dépasserait le budget du projet (%s) : modifiez-le dans l'onglet Ce projet.")
                % formats.montant(projet["budget_cents"])}
    devis["accepte"] = True
    if devis["rabais_promo"]:
        etat.d["rabais_pct"] = 0
    etat.d["credit_banc_cents"] -= devis["credit_banc_cents"]
    etat.d["compte"]["reserve_cents"] += prix
    etat.d["commandes"].append(nouvelle_commande(
        etat.d, devis["jobs"], prix, maintenant, horloge.prochaine_heure_creuse(maintenant) if nuit else maintenant,
        niveau=devis["niveau"], machines=devis["machines"], nuit=bool(nuit), octets_envoi=octets_a_envoyer(etat)))
    return suivi(etat)


def nouvelle_commande(donnees, jobs, prix, accepte_a, depart, niveau="normal", machines=1, nuit=False, octets_envoi=0):
    """An order as the service keeps it, with the incidents the starting states asked for."""
    donnees["compteur"] += 1
    commande = {
        "id": "C-%d" % donnees["compteur"], "accepte_a": accepte_a, "depart": depart,
        "jobs": copy.deepcopy(jobs), "prix_cents": prix, "niveau": niveau, "machines": machines,
        "nuit": nuit, "octets_envoi": octets_envoi, "fin": None, "fin_a": 0, "facture_cents": 0,
        "recuperee": False,
    }
    incidents(commande, donnees.get("incidents", {}))
    return commande


def incidents(commande, demandes):
    """Gives an order the incidents asked for: a shot that fails (by its rank in the order) and
    frames whose checksum is wrong when they are retrieved."""
    plans = [nom for nom, _, _, _ in _plans_commande(commande)]
    if "rang_plan_echec" in demandes and plans:
        commande["plans_echec"] = [plans[min(demandes["rang_plan_echec"], len(plans) - 1)]]
    if demandes.get("empreintes_fausses"):
        commande["empreintes_fausses"] = demandes["empreintes_fausses"]


def _evenements(commande, maintenant):
    evenements = [(commande["accepte_a"], texte("Quote accepted: %s reserved", "Devis accepté : %s réservés") % formats.montant(commande["prix_cents"]))]
    if commande["nuit"] and commande["depart"] > commande["accepte_a"]:
        evenements.append((commande["accepte_a"], texte("Off-peak start planned at %s", "Départ en heures creuses prévu à %s") % horloge.heure(commande["depart"])))
    limite = commande["fin_a"] if commande["fin"] == "annulee" else maintenant
    depart = commande["depart"]
    debut_rendu = depart + DUREE_ENVOI
    if depart <= limite:
        evenements.append((depart, texte("Project upload started", "Envoi du projet commencé")))
    if debut_rendu <= limite:
        evenements.append((debut_rendu, texte("Upload done; render started on %d machine(s)", "Envoi terminé ; rendu lancé sur %d machine(s)") % commande["machines"]))
    part = _part_rendue(commande, maintenant)
    for nom, _, debut, fin in _plans_commande(commande):
        if _plan_echoue(commande, nom, debut, part):
            evenements.append((debut_rendu + debut * DUREE_RENDU, texte("Shot %s failed", "Échec du plan %s") % nom))
            continue
        instant = debut_rendu + fin * DUREE_RENDU
        if instant <= limite:
            evenements.append((instant, texte("Shot %s delivered", "Plan %s livré") % nom))
    if commande["fin"] == "terminee":
        evenements.append((commande["fin_a"], texte("Render done", "Rendu terminé")))
    if commande["fin"] == "echec":
        evenements.append((commande["fin_a"], texte("Render failed: %s charged for the delivered shots", "Échec du rendu : %s facturés pour les plans livrés")
                           % formats.montant(commande["facture_cents"])))
    if commande["fin"] == "annulee":
        evenements.append((commande["fin_a"], texte("Order cancelled: %s charged for the delivered shots", "Commande annulée : %s facturés pour les plans livrés")
                           % formats.montant(commande["facture_cents"])))
    if commande["recuperee"] and commande.get("recup_a"):
        evenements.append((commande["recup_a"], texte("Frames retrieved and verified", "Images récupérées et vérifiées")))
    evenements.sort(key=lambda e: e[0])
    return [{"heure": "%s %s" % (horloge.date(instant), horloge.heure_secondes(instant)), "texte": t} for instant, t in evenements]


def _detail_termine(etat, commande):
    if not commande["recuperee"]:
        return texte("Click « Retrieve and verify the frames ».", "Cliquez sur « Récupérer et vérifier les images ».")
    recup = etat.d["derniere_recup"] or {}
    if recup.get("commande") == commande["id"] and recup.get("empreintes_fausses", 0) > 0:
        return texte("Some frames failed their check: retrieve them again.", "Des images n'ont pas passé la vérification : récupérez-les à nouveau.")
    return ""


def suivi(etat):
    if not etat.connecte():
        return reponses.erreur_connexion()
    commande = commande_courante(etat)
    if commande is None:
        return {"erreur": texte("No order yet: accept a quote in tab 2.", "Aucune commande pour l'instant : acceptez un devis dans l'onglet 2.")}
    maintenant = horloge.maintenant()
    phase = phase_commande(commande, maintenant)
    part = _part_rendue(commande, maintenant)
    plans = _plans_commande(commande)
    etats_plans = {}
    for nom, _, debut, fin in plans:
        if _plan_echoue(commande, nom, debut, part):
            etats_plans[nom] = "echec"
        elif fin <= part + 1e-9:
            etats_plans[nom] = "livre"
        elif phase == "rendu" and debut <= part:
            etats_plans[nom] = "commence"
        elif phase == "annule":
            etats_plans[nom] = "annule"
        else:
            etats_plans[nom] = "attente"
    fin_rendu = commande["depart"] + DUREE_ENVOI + DUREE_RENDU
    phrases = {
        "attente": (texte("Waiting for the off-peak start", "En attente du départ en heures creuses"),
                    texte("Starts at %s", "Départ à %s") % horloge.heure(commande["depart"])),
        "envoi": (texte("Uploading the project", "Envoi du projet"), ""),
        "rendu": (texte("Rendering on %d machine(s)", "Rendu sur %d machine(s)") % commande["machines"],
                  texte("Expected end around %s", "Fin prévue vers %s") % horloge.heure(fin_rendu)),
        "telechargement": (texte("Render done — downloading and verifying the frames", "Rendu terminé — récupération et vérification des images"), ""),
        "termine": (texte("Delivered: frames verified in your output folder", "Livré : images vérifiées dans votre dossier de sortie")
                    if commande["recuperee"] else texte("Render done — the frames are waiting in the cloud", "Rendu terminé — les images attendent dans le cloud"),
                    _detail_termine(etat, commande)),
        "echec": (texte("Failed: %d shot(s) could not be rendered", "Échec : %d plan(s) n'ont pas pu être rendus")
                  % sum(1 for e in etats_plans.values() if e == "echec"),
                  texte("%s charged for the delivered shots; the failed shots are not charged", "%s facturés pour les plans livrés ; les plans en échec ne sont pas facturés")
                  % formats.montant(commande["facture_cents"])),
        "annule": (texte("Cancelled", "Annulée"), texte("%s charged for the delivered shots", "%s facturés pour les plans livrés") % formats.montant(commande["facture_cents"])),
    }
    etat_texte, detail = phrases[phase]
    total_envoi = commande.get("octets_envoi", 0)
    return {
        "commande_id": commande["id"],
        "etat": etat_texte,
        "etat_code": phase,
        "etat_detail": detail,
        "progression": {"livres": str(sum(1 for e in etats_plans.values() if e == "livre")), "total": str(len(plans))},
        "progression_pct": round(part, 4),
        "plans": etats_plans,
        "evenements": _evenements(commande, maintenant),
        "envoi": {"en_cours": phase == "envoi", "total": total_envoi,
                  "fait": round(total_envoi * min(1.0, max(0.0, (maintenant - commande["depart"]) / DUREE_ENVOI)))},
        "prix_cents": commande["prix_cents"],
    }


def annuler(etat):
    if not etat.connecte():
        return reponses.erreur_connexion()
    commande = commande_courante(etat)
    if commande is None or commande["fin"] is not None:
        return {"erreur": texte("No order in progress to cancel.", "Aucune commande en cours à annuler.")}
    maintenant = horloge.maintenant()
    livrees = _images_livrees(commande, maintenant)
    facture = math.ceil(commande["prix_cents"] * livrees / max(1, _images_total(commande)))
    commande.update(fin="annulee", fin_a=maintenant, facture_cents=facture)
    etat.d["compte"]["reserve_cents"] -= commande["prix_cents"]
    if facture:
        etat.mouvement("rendu", -facture, commande["id"])
    return suivi(etat)


def options(etat):
    return {"auto_recup": etat.d["auto_recup"]}


def basculer_auto_recup(etat):
    etat.d["auto_recup"] = not etat.d["auto_recup"]
    return {"auto_recup": etat.d["auto_recup"]}


def _dossier_commande(etat, commande):
    if commande is not None and len(commande["jobs"]) == 1:
        return etat_service.dossier_sortie(commande["jobs"][0]["nom"])
    return os.path.join(etat_service.dossier_saved(), "MovieRenders")


def ouvrir_dossier(etat):
    dossier = _dossier_commande(etat, commande_courante(etat))
    os.makedirs(dossier, exist_ok=True)
    if _effets is not None:
        _effets.ouvrir_dossier(dossier)
    return {"dossier": dossier, "message": texte("Frames folder: %s", "Dossier des images : %s") % dossier}


def _recuperation(etat, commande, maintenant):
    dossier = _dossier_commande(etat, commande)
    os.makedirs(dossier, exist_ok=True)
    livrees = _images_livrees(commande, maintenant)
    # Frames that arrive with a wrong checksum are rejected; the next retrieval fetches them again.
    fausses = min(commande.pop("empreintes_fausses", 0), livrees)
    recup = {"commande": commande["id"], "images": str(livrees - fausses),
             "attendues": str(_images_total(commande)), "dossier": dossier, "empreintes_fausses": fausses}
    etat.d["derniere_recup"] = recup
    return recup


def recuperer(etat):
    if not etat.connecte():
        return reponses.erreur_connexion()
    commande = commande_courante(etat)
    if commande is None:
        return {"erreur": texte("No order to retrieve.", "Aucune commande à récupérer.")}
    maintenant = horloge.maintenant()
    if _images_livrees(commande, maintenant) == 0:
        return {"commande": commande["id"], "erreur": texte("No frame delivered yet for this order.", "Aucune image livrée pour cette commande pour l'instant.")}
    recup = _recuperation(etat, commande, maintenant)
    if commande["fin"] in ("terminee", "echec") and not commande["recuperee"]:
        commande["recuperee"] = True
        commande["recup_a"] = maintenant
    return dict(recup)


def dernier_recup(etat):
    return dict(etat.d["derniere_recup"] or {})


def _finir(etat, commande, fin_rendu):
    """The end of the render: the order is charged for what was delivered."""
    livrees = _images_livrees(dict(commande, fin="terminee"), fin_rendu)
    echec = livrees < _images_total(commande)
    facture = math.ceil(commande["prix_cents"] * livrees / max(1, _images_total(commande))) if echec else commande["prix_cents"]
    commande.update(fin="echec" if echec else "terminee", fin_a=fin_rendu, facture_cents=facture)
    etat.d["compte"]["reserve_cents"] -= commande["prix_cents"]
    if facture:
        etat.mouvement("rendu", -facture, commande["id"])
    etat.d["projet"].update(octets_stockes=etat_service.projet_demo()["octets_projet"], copie="garder", derniere_utilisation=fin_rendu)
    if echec:
        etat.notifier("echec", "rendu_echec", commande=commande["id"])
    if etat.d["auto_recup"] and livrees:
        commande["recup_a"] = fin_rendu + DUREE_TELECHARGEMENT
    elif not echec:
        etat.notifier("livre", "rendu_fini", commande=commande["id"])


def avancer(etat, maintenant):
    for commande in etat.d["commandes"]:
        fin_rendu = commande["depart"] + DUREE_ENVOI + DUREE_RENDU
        if commande["fin"] is None and maintenant >= fin_rendu:
            _finir(etat, commande, fin_rendu)
        if commande["fin"] in ("terminee", "echec") and commande.get("recup_a") and not commande["recuperee"] and maintenant >= commande["recup_a"]:
            commande["recuperee"] = True
            recup = _recuperation(etat, commande, maintenant)
            etat.notifier("livre", "livre", commande=commande["id"], images=recup["images"], dossier=recup["dossier"])
