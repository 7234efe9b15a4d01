"""The account: sign-in, balance and movements, credit purchases, gift and
promo codes and interface language."""

import hashlib
import json
import os
import re
import secrets

from . import confirmation
from . import etat as etat_service
from . import formats, horloge, limites
from .langues import texte
from .reponses import erreur_connexion

FORFAITS_CENTS = [1000, 2500, 5000, 10000]
MIN_ACHAT_CENTS = 500
MAX_ACHAT_CENTS = 200000
ARRIVEE_ACHAT_S = 15
STOCKAGE_INCLUS = 50_000_000_000
FORME_CLE = re.compile(r"[A-Za-z0-9_-]{20,128}")
CARTES_CADEAU_DEMO = {"FL-DEMO-GIFT-2025": 2000}
CODES_PROMO_DEMO = {"BIENVENUE": 10}
CODES_CREATEUR_DEMO = {"ANNA3D": 500, "LUMEN42": 500}
COMPTE_NOUVEAU_S = 30 * 86400
CODES_LANGUE = ("auto", "fr", "en", "es", "de", "ja", "zh", "ko")

# The account keys this service knows, each as a salt and the PBKDF2 digest of the key with
# it; no key is written anywhere in clear. The one account here is the demo account, whose
# key the README gives.
ITERATIONS_CLE = 60_000
COMPTES_CONNUS = (
    ("6bea1a356d945967f933156328bdd671", "c7b3d43812c544c18974896c29b5aeacc4935a2eab468c36897767abed52d15f"),
)


def entete(etat):
    if not etat.connecte():
        return {"connecte": False, "message": texte("Not signed in — Account tab", "Non connecté — onglet Compte")}
    compte = etat.d["compte"]
    return {"connecte": True, "solde_cents": compte["solde_cents"], "reserve_cents": compte["reserve_cents"]}


def _libelle(genre):
    return {
        "achat": texte("Credit purchase", "Achat de crédits"),
        "rendu": texte("Cloud render", "Rendu dans le cloud"),
        "benchmark": texte("Paid benchmark", "Benchmark payant"),
        "session": texte("GPU session", "Session GPU"),
        "carte_cadeau": texte("Gift card", "Carte cadeau"),
        "code_createur": texte("Creator code", "Code créateur"),
        "offert_etudiant": texte("Student credits", "Crédits étudiant"),
    }.get(genre, genre)


def compte(etat):
    if not etat.connecte():
        return {"connecte": False}
    donnees = etat.d["compte"]
    stockes = etat.d["projet"]["octets_stockes"] if etat.d["projet"]["copie"] != "retiree" else 0
    return {
        "connecte": True,
        "disponible_cents": etat.disponible_cents(),
        "reserve_cents": donnees["reserve_cents"],
        "stockage_alerte": stockes > 0.8 * STOCKAGE_INCLUS,
        "stockage_texte": texte("Cloud storage: %s used of %s included.", "Stockage dans le cloud : %s utilisés sur %s inclus.")
        % (formats.taille(stockes), formats.taille(STOCKAGE_INCLUS)),
        "mouvements": [{"date": horloge.date_heure(m["a"]), "libelle": _libelle(m["genre"]), "nature": m["genre"],
                        "detail": m["ref"], "montant": formats.montant_signe(m["cents"]), "cents": m["cents"]}
                       for m in reversed(donnees["mouvements"])],
    }


def empreinte_cle(cle, sel):
    return hashlib.pbkdf2_hmac("sha256", cle.encode("utf-8"), bytes.fromhex(sel), ITERATIONS_CLE).hex()


def cle_reconnue(cle):
    """Compares with every known account in constant time, so the time taken tells nothing."""
    reconnue = False
    for sel, empreinte in COMPTES_CONNUS:
        reconnue |= secrets.compare_digest(empreinte_cle(cle, sel), empreinte)
    return reconnue


def se_connecter(etat, cle):
    cle = cle.strip()
    if not FORME_CLE.fullmatch(cle) or not cle_reconnue(cle):
        return {"erreur": texte("This account key is not valid: copy it again from your account on the Farlume website.",
                                "Cette clé de compte n'est pas valide : copiez-la de nouveau depuis votre compte sur le site Farlume.")}
    # Kept as a digest with a salt of its own, as a real client would keep a secret it may
    # have to check again, never as the key.
    sel = secrets.token_hex(16)
    etat.d["compte"].pop("cle_sha256", None)
    etat.d["compte"].update(connecte=True, cle_sel=sel, cle_empreinte=empreinte_cle(cle, sel))
    return {"connecte": True, "message": texte("Signed in.", "Connecté.")}


def se_deconnecter(etat):
    etat.d["compte"].pop("cle_sha256", None)
    etat.d["compte"].update(connecte=False, cle_sel="", cle_empreinte="")
    return {"connecte": False, "message": texte("Signed out.", "Déconnecté.")}


# --- Credit purchases ------------------------------------------------------------

def _texte_achats_suspendus():
    return texte("Card payments are paused for maintenance: try again in a few hours.",
                 "Les paiements par carte sont suspendus pour maintenance : réessayez dans quelques heures.")


def achat(etat):
    if not etat.connecte():
        return {"disponible": False, "texte": texte("Sign in to buy credits.", "Connectez-vous pour acheter des crédits.")}
    lignes = ["%s · %s · %s" % (horloge.date_heure(a["a"]), formats.montant(a["cents"]),
                                texte("credited", "crédité") if a["credite"] else texte("pending", "en attente"))
              for a in reversed(etat.d["achats"])]
    if etat.d.get("achats_suspendus"):
        return {"disponible": False, "texte": _texte_achats_suspendus(), "achats": lignes}
    return {"disponible": True,
            "texte": texte("Card payment; the credits reach your balance within a minute (demo service: no real payment).",
                           "Paiement par carte ; les crédits arrivent sur votre solde en moins d'une minute (service de démonstration : aucun paiement réel)."),
            "forfaits_cents": list(FORFAITS_CENTS), "min_cents": MIN_ACHAT_CENTS, "max_cents": MAX_ACHAT_CENTS, "achats": lignes}


def acheter_credits(etat, montant):
    if not etat.connecte():
        return erreur_connexion()
    if etat.d.get("achats_suspendus"):
        return {"erreur": _texte_achats_suspendus()}
    cents = formats.montant_saisi(montant) if len(montant) <= 12 and all(c in "0123456789,." for c in montant) else None
    if cents is None:
        return {"erreur": texte("Amount not understood: write it in US dollars, for example 25 or 12.50.",
                                "Montant non compris : écrivez-le en dollars US, par exemple 25 ou 12,50.")}
    if not MIN_ACHAT_CENTS <= cents <= MAX_ACHAT_CENTS:
        return {"erreur": texte("Choose an amount from %s to %s.", "Choisissez un montant de %s à %s.")
                % (formats.montant(MIN_ACHAT_CENTS), formats.montant(MAX_ACHAT_CENTS))}
    etat.d["achats"].append({"a": horloge.maintenant(), "cents": cents, "credite": False})
    return {"message": texte("Payment of %s accepted: the credits arrive in a moment.", "Paiement de %s accepté : les crédits arrivent dans un instant.")
            % formats.montant(cents)}


# --- Codes ---------------------------------------------------------------------

def code_promo(etat):
    if not etat.connecte():
        return erreur_connexion()
    if etat.d["rabais_pct"]:
        return {"texte": texte("Promo code active: −%d%% on your next render.", "Code promo actif : −%d %% sur votre prochain rendu.") % etat.d["rabais_pct"]}
    return {"texte": texte("Demo service — try FL-DEMO-GIFT-2025 (gift card), BIENVENUE (promo), ANNA3D or LUMEN42 (creator codes).",
                           "Service de démonstration — essayez FL-DEMO-GIFT-2025 (carte cadeau), BIENVENUE (promo), ANNA3D ou LUMEN42 (codes créateur).")}


def appliquer_code(etat, code):
    if not etat.connecte():
        return erreur_connexion()
    code = code.strip().upper()
    if not code:
        return {"erreur": texte("Type a code first.", "Saisissez d'abord un code.")}
    refus = limites.refus_code_faux(etat)
    if refus:
        return refus
    if code in etat.d["codes_utilises"]:
        return {"erreur": texte("This code was already used on your account.", "Ce code a déjà été utilisé sur votre compte.")}
    if code in CARTES_CADEAU_DEMO:
        etat.d["codes_utilises"].append(code)
        etat.mouvement("carte_cadeau", CARTES_CADEAU_DEMO[code], code)
        return {"message": texte("Gift card applied: %s added to your balance.", "Carte cadeau appliquée : %s ajoutés à votre solde.") % formats.montant(CARTES_CADEAU_DEMO[code])}
    if code in CODES_PROMO_DEMO:
        etat.d["codes_utilises"].append(code)
        etat.d["rabais_pct"] = CODES_PROMO_DEMO[code]
        return {"message": texte("Promo code applied: −%d%% on your next render.", "Code promo appliqué : −%d %% sur votre prochain rendu.") % CODES_PROMO_DEMO[code]}
    if code in CODES_CREATEUR_DEMO:
        if any(c in CODES_CREATEUR_DEMO for c in etat.d["codes_utilises"]):
            return {"erreur": texte("A creator code was already used on your account (one per account).",
                                    "Un code créateur a déjà été utilisé sur votre compte (un par compte).")}
        if horloge.maintenant() - etat.d["cree_a"] > COMPTE_NOUVEAU_S:
            return {"erreur": texte("Creator codes are for new accounts only.", "Les codes créateur sont réservés aux nouveaux comptes.")}
        etat.d["codes_utilises"].append(code)
        etat.mouvement("code_createur", CODES_CREATEUR_DEMO[code], code)
        return {"message": texte("Creator code applied: %s of credits offered.", "Code créateur appliqué : %s de crédits offerts.") % formats.montant(CODES_CREATEUR_DEMO[code])}
    # One refusal for every wrong code: its form tells nothing about which codes exist.
    limites.noter_code_faux(etat)
    return {"erreur": texte("This code is not valid.", "Ce code n'est pas valide.")}


# --- Interface language ------------------------------------------------------------

def choisir_langue(etat, code):
    """Stores the interface language in the options file that the plug-in
    reads at its next start ("auto" means the editor's language)."""
    chemin = os.path.join(etat_service.dossier_farlume(), "options.json")
    options = {}
    try:
        options = json.loads(etat_service.lire_fichier_regulier(chemin).decode("utf-8"))
    except FileNotFoundError:
        pass
    except (OSError, ValueError):
        options = None
    if not isinstance(options, dict):
        return {"erreur": texte("The options file could not be read; the language is kept for this session only.",
                                "Le fichier d'options est illisible ; la langue est gardée pour cette session seulement.")}
    options["langue"] = code
    try:
        # json.dumps writes `"langue": "xx"` with one space, the form the plug-in looks for.
        etat_service.ecrire_atomique(chemin, json.dumps(options, ensure_ascii=False, indent=2) + "\n")
    except OSError:
        return {"erreur": texte("The language could not be saved for the next start.", "La langue n'a pas pu être enregistrée pour le prochain démarrage.")}
    return {"message": texte("Language saved.", "Langue enregistrée.")}


# --- Time ----------------------------------------------------------------------

def avancer(etat, maintenant):
    # A payment that the bank holds stays pending until the state says otherwise.
    if etat.d.get("paiements_retenus"):
        return
    for achat_en_cours in etat.d["achats"]:
        if not achat_en_cours["credite"] and maintenant >= achat_en_cours["a"] + ARRIVEE_ACHAT_S:
            achat_en_cours["credite"] = True
            etat.mouvement("achat", achat_en_cours["cents"])
