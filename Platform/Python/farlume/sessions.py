"""Hourly reservation of remote GPU cards."""

import math

from . import formats, horloge
from .langues import texte

TARIFS_CENTS_H_CARTE = {"rtx4090": 250, "rtx5090": 390}
NOMS_CARTES = {"rtx4090": "RTX 4090", "rtx5090": "RTX 5090"}
PREPARATION_S = 30
PROLONGATION_S = 1800
RAPPEL_FIN_S = 600


def cout_cents(cartes, tarif, secondes):
    return math.ceil(cartes * tarif * secondes / 3600)


def _cartes_texte(session):
    return "%d × %s" % (session["cartes"], NOMS_CARTES[session["modele"]])


def session(etat):
    if not etat.connecte():
        return {"connecte": False, "erreur": texte("Sign in first (Account tab).", "Connectez-vous d'abord (onglet Compte).")}
    reponse = {
        "connecte": True,
        "offre": {"tarifs_cents_h_carte": dict(TARIFS_CENTS_H_CARTE)},
        "regles": texte("Billed by the hour and by card, for the cards you get. A session can be extended by 30 minutes while it runs. "
                        "Ending it early charges the time used only.",
                        "Facturé à l'heure et par carte, pour les cartes obtenues. Une session se prolonge de 30 minutes tant qu'elle tourne. "
                        "Y mettre fin plus tôt ne facture que le temps utilisé."),
    }
    courante = etat.d["session"]
    if courante is None:
        return reponse
    maintenant = horloge.maintenant()
    vivante = courante["etat"] == "vivante"
    active = vivante and maintenant >= courante["debut"] + PREPARATION_S
    objet = {
        "vivante": vivante,
        "cartes_texte": _cartes_texte(courante),
        "tarif_cents_h_carte": courante["tarif"],
        "cartes": courante["cartes"],
        "fin_a": courante["fin_a"],
        "fin_texte": horloge.heure(courante["fin_a"]),
        "du_cents": courante["du_cents"],
    }
    if active:
        objet.update(etat="active", etat_texte=texte("Your cards are running", "Vos cartes tournent"))
    elif vivante:
        objet.update(etat="preparation", etat_texte=texte("Preparing your cards…", "Préparation de vos cartes…"))
    elif courante["etat"] == "echec":
        objet.update(etat="echec", etat_texte=texte("The cards could not be prepared: nothing was charged.",
                                                    "Les cartes n'ont pas pu être préparées : rien n'a été débité."))
    else:
        objet.update(etat="termine", etat_texte=texte("Session over", "Session terminée"))
    reponse["session"] = objet
    return reponse


def reserver_session(etat, modele, cartes, minutes, prolongation_auto, _confirme):
    if not etat.connecte():
        return {"erreur": texte("Sign in first (Account tab).", "Connectez-vous d'abord (onglet Compte).")}
    courante = etat.d["session"]
    if courante is not None and courante["etat"] == "vivante":
        return {"erreur": texte("A session is already running.", "Une session est déjà en cours.")}
    if minutes % 30:
        return {"erreur": texte("Sessions are booked by half hours.", "Les sessions se réservent par demi-heures.")}
    tarif = TARIFS_CENTS_H_CARTE[modele]
    cout = cout_cents(cartes, tarif, minutes * 60)
    if etat.disponible_cents() < cout:
        return {"erreur": texte("Insufficient balance (%s needed): add credits in the Account tab.", "Solde insuffisant (%s nécessaires) : ajoutez des crédits dans l'onglet Compte.")
                % formats.montant(cout)}
    maintenant = horloge.maintenant()
    etat.d["compte"]["reserve_cents"] += cout
    etat.d["session"] = {
        "id": etat.nouvel_id("S"), "etat": "vivante", "modele": modele, "cartes": cartes, "tarif": tarif,
        "debut": maintenant, "fin_a": maintenant + PREPARATION_S + minutes * 60, "reserve_cents": cout,
        "prolongation_auto": prolongation_auto == 1, "du_cents": 0, "rappel_fait": False,
        "echec_prevu": bool(etat.d.get("sessions_echouent")),
    }
    return {"message": texte("Session reserved (%s): your cards are being prepared.", "Session réservée (%s) : vos cartes sont en préparation.") % _cartes_texte(etat.d["session"])}


def _prolonger(etat, courante):
    cout = cout_cents(courante["cartes"], courante["tarif"], PROLONGATION_S)
    if etat.disponible_cents() < cout:
        return False
    etat.d["compte"]["reserve_cents"] += cout
    courante["reserve_cents"] += cout
    courante["fin_a"] += PROLONGATION_S
    courante["rappel_fait"] = False
    return True


def prolonger_session(etat, _confirme):
    courante = etat.d["session"]
    if not etat.connecte() or courante is None or courante["etat"] != "vivante":
        return {"erreur": texte("No session running.", "Aucune session en cours.")}
    if not _prolonger(etat, courante):
        return {"erreur": texte("Insufficient balance to extend: add credits in the Account tab.", "Solde insuffisant pour prolonger : ajoutez des crédits dans l'onglet Compte.")}
    return {"message": texte("Session extended until %s.", "Session prolongée jusqu'à %s.") % horloge.heure(courante["fin_a"])}


def _terminer(etat, courante, fin):
    """Ends the session, charging the time the cards ran."""
    duree = max(0, fin - courante["debut"] - PREPARATION_S)
    du = min(courante["reserve_cents"], cout_cents(courante["cartes"], courante["tarif"], duree))
    etat.d["compte"]["reserve_cents"] -= courante["reserve_cents"]
    courante.update(etat="termine", fin_a=fin, du_cents=du)
    if du:
        etat.mouvement("session", -du, _cartes_texte(courante))
    return du


def fermer_session(etat):
    courante = etat.d["session"]
    if not etat.connecte() or courante is None or courante["etat"] != "vivante":
        return {"erreur": texte("No session running.", "Aucune session en cours.")}
    du = _terminer(etat, courante, horloge.maintenant())
    return {"message": texte("Session ended: %s charged.", "Session terminée : %s débités.") % formats.montant(du)}


def _echouer(etat, courante):
    """The cards could not be prepared: the reservation is released and nothing is charged."""
    etat.d["compte"]["reserve_cents"] -= courante["reserve_cents"]
    courante.update(etat="echec", fin_a=courante["debut"] + PREPARATION_S, du_cents=0)


def avancer(etat, maintenant, rendu_en_cours):
    courante = etat.d["session"]
    if courante is None or courante["etat"] != "vivante":
        return
    if courante.get("echec_prevu") and maintenant >= courante["debut"] + PREPARATION_S:
        _echouer(etat, courante)
        return
    while maintenant >= courante["fin_a"]:
        # A render still running at the end is never cut off.
        if not (courante["prolongation_auto"] and rendu_en_cours and _prolonger(etat, courante)):
            _terminer(etat, courante, courante["fin_a"])
            return
    if not courante["rappel_fait"] and courante["fin_a"] - maintenant <= RAPPEL_FIN_S:
        courante["rappel_fait"] = True
        etat.notifier("echeance", "session_fin", heure=horloge.heure(courante["fin_a"]))
