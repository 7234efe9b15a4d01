"""Render workflow: render jobs, analysis, level, quote, benchmark, orders,
tracking and retrieval.

Time runs fast in this simulated service, so that a whole order can be
followed in a few minutes: the durations below are those of the simulation,
not of the quote.
"""

import copy
import json
import math
import os
import shutil

from . import etat as etat_service
from . import formats, horloge
from .codage import ArgumentInvalide
from .langues import texte

DUREE_ENVOI = 20
DUREE_RENDU = 120
DUREE_TELECHARGEMENT = 10
DUREE_BENCHMARK = 40
VALIDITE_DEVIS = 7200
RAPPEL_DEVIS = 900
BANCS_GRATUITS_PAR_JOUR = 2
PRIX_LOT_BANC_CENTS = 49
PLANS_PAR_LOT = 3
TARIF_GPU_HEURE_CENTS = 180
MISE_EN_ROUTE_S = 240
NIVEAUX = ("normal", "rush", "extra")
RABAIS_NUIT_PCT = 20
RABAIS_ETUDIANT_PCT = 30
OCTETS_PAR_IMAGE_HD = 8_000_000


def erreur_connexion():
    return {"erreur": texte("Sign in first (Account tab).", "Connectez-vous d'abord (onglet Compte).")}


def demo():
    return etat_service.projet_demo()


# --- Jobs ------------------------------------------------------------------

def dossier_sortie(nom):
    return os.path.join(etat_service.dossier_saved(), "MovieRenders", nom)


def selection(etat):
    """The ticked jobs with their ticked shots; a job without a ticked shot is left out."""
    choisis = []
    for job in etat.d["jobs"]:
        plans = [{"id": p["id"], "images": p["images"]} for p in job["plans"] if p["coche"]]
        if job["coche"] and plans:
            choisis.append({"nom": job["nom"], "resolution": job["resolution"], "plans": plans})
    return choisis


def commande_courante(etat):
    commandes = etat.d["commandes"]
    return commandes[-1] if commandes else None


def _etat_job(etat, job, maintenant):
    commande = commande_courante(etat)
    if commande and any(j["nom"] == job["nom"] for j in commande["jobs"]):
        phase = phase_commande(commande, maintenant)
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
            "dossier_sortie": dossier_sortie(job["nom"]),
            "couleur": couleur,
            "etat": etat_texte,
            "plans": [{"id": p["id"], "coche": p["coche"], "images": str(p["images"])} for p in job["plans"]],
        })
    return {"jobs": liste, "gpu_local": demo()["gpu_local"]}


def ajouter_sequence_ouverte(etat):
    sequence = demo()["sequence_ouverte"]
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


# --- Analysis ----------------------------------------------------------------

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


def _octets_images(choisis):
    total = 0
    for job in choisis:
        par_image = OCTETS_PAR_IMAGE_HD * (4 if job["resolution"].startswith("3840") else 1)
        total += par_image * sum(p["images"] for p in job["plans"])
    return total


def _espace_libre():
    chemin = etat_service.dossier_saved()
    while not os.path.exists(chemin) and os.path.dirname(chemin) != chemin:
        chemin = os.path.dirname(chemin)
    try:
        return shutil.disk_usage(chemin).free
    except OSError:
        return -1


def analyser(etat):
    choisis = selection(etat)
    if not choisis:
        return {"erreur": texte("Tick at least one render to analyze.", "Cochez au moins un rendu à analyser."), "compatible": False}
    projet = etat.d["projet"]
    verifs = [{"etat": "ok", "signe": "✓", "titre": texte("Engine version", "Version du moteur"),
               "detail": texte("Unreal Engine 5.9: the same version and build run in the cloud.",
                               "Unreal Engine 5.9 : la même version et le même build tournent dans le cloud.")},
              verif_eclairage(),
              {"etat": "ok", "signe": "✓", "titre": texte("Render settings", "Réglages de rendu"),
               "detail": texte("Movie Render Queue settings read for %d render(s).", "Réglages de Movie Render Queue lus pour %d rendu(s).") % len(choisis)}]
    libre, besoin = _espace_libre(), _octets_images(choisis)
    if libre >= 0:
        verifs.append({"etat": "ok" if libre > besoin else "ko", "signe": "✓" if libre > besoin else "✗",
                       "titre": texte("Disk space", "Espace disque"),
                       "detail": texte("%s free for about %s of frames.", "%s libres pour environ %s d'images.")
                       % (formats.taille(libre), formats.taille(besoin))})
    non_mesures = [job["nom"] for job in choisis if job["nom"] not in etat.d["mesures"]]
    if non_mesures:
        verifs.append({"etat": "attente", "signe": "…", "titre": texte("Measurement", "Mesure"),
                       "detail": texte("Not measured yet (%s): a free benchmark runs before the firm quote.",
                                       "Pas encore mesuré (%s) : un benchmark gratuit précède le devis ferme.") % ", ".join(non_mesures)})
    if projet["confidentiel"]:
        verifs.append({"etat": "ko", "signe": "✗", "titre": texte("Confidential project", "Projet confidentiel"),
                       "detail": texte("This project must not leave your computer (This project tab).",
                                       "Ce projet ne doit pas quitter votre ordinateur (onglet Ce projet).")})
    return {
        "octets": demo()["octets_projet"],
        "octets_en_cache": projet["octets_stockes"] if projet["copie"] != "retiree" else 0,
        "plans": sum(len(job["plans"]) for job in choisis),
        "images": str(sum(p["images"] for job in choisis for p in job["plans"])),
        "verifs": verifs,
        "compatible": not any(v["etat"] == "ko" for v in verifs),
    }


def accelere(etat):
    choisis = selection(etat)
    return {"offert": bool(choisis) and all(job["nom"] in etat.d["mesures"] for job in choisis)}


def choisir_accelere(etat, valeur):
    etat.d["accelere"] = valeur == 1
    return {"message": texte("Faster render on.", "Rendu accéléré activé.") if valeur else texte("Faster render off.", "Rendu accéléré désactivé.")}


def niveau(etat):
    return {"niveau": etat.d["niveau"]}


def choisir_niveau(etat, cle):
    etat.d["niveau"] = cle
    return {"niveau": cle}


# --- Benchmark -----------------------------------------------------------------

def _lots(choisis):
    return max(1, math.ceil(sum(len(job["plans"]) for job in choisis) / PLANS_PAR_LOT))


def etat_benchmark(etat):
    banc = etat.d["benchmark"]
    if banc is None:
        return {"en_cours": False, "fini": False}
    if banc["fini"]:
        return {"en_cours": False, "fini": True, "pct": 1.0,
                "texte": texte("Benchmark done: your firm quote is ready.", "Benchmark terminé : votre devis ferme est prêt.")}
    part = min(1.0, max(0.0, (horloge.maintenant() - banc["debut"]) / DUREE_BENCHMARK))
    plans = banc["plans"]
    rang = min(len(plans) - 1, int(part * len(plans)))
    return {"en_cours": True, "fini": False, "pct": max(0.02, round(part, 3)),
            "texte": texte("Rendering test frames on our machines: shot %d of %d (%s)…",
                           "Rendu d'images d'essai sur nos machines : plan %d sur %d (%s)…") % (rang + 1, len(plans), plans[rang])}


def lancer_benchmark(etat, payant):
    if not etat.connecte():
        return erreur_connexion()
    choisis = selection(etat)
    if not choisis:
        return {"erreur": texte("Tick at least one render to measure.", "Cochez au moins un rendu à mesurer.")}
    banc = etat.d["benchmark"]
    if banc is not None and not banc["fini"]:
        return etat_benchmark(etat)
    maintenant = horloge.maintenant()
    gratuits = etat.d["bancs_gratuits"]
    if gratuits["jour"] != horloge.jour(maintenant):
        gratuits.update(jour=horloge.jour(maintenant), nombre=0)
    if not payant:
        if gratuits["nombre"] >= BANCS_GRATUITS_PAR_JOUR:
            return {"erreur": texte("Today's free benchmarks are used.", "Les benchmarks gratuits du jour sont utilisés."),
                    "banc_payant": {"prix_cents": PRIX_LOT_BANC_CENTS, "lots": _lots(choisis)}}
        gratuits["nombre"] += 1
    else:
        cout = PRIX_LOT_BANC_CENTS * _lots(choisis)
        if etat.disponible_cents() < cout:
            return {"erreur": texte("Insufficient balance for the paid benchmark (%s): add credits in the Account tab.",
                                    "Solde insuffisant pour le benchmark payant (%s) : ajoutez des crédits dans l'onglet Compte.") % formats.montant(cout)}
        etat.mouvement("benchmark", -cout)
        etat.d["credit_banc_cents"] += cout
    etat.d["benchmark"] = {"debut": maintenant, "jobs": [job["nom"] for job in choisis], "fini": False,
                           "plans": ["%s %s" % (job["nom"], p["id"]) for job in choisis for p in job["plans"]]}
    return etat_benchmark(etat)


# --- Quote -------------------------------------------------------------------

def _machines(niveau_cle, duree_1gpu):
    if niveau_cle == "normal":
        return max(1, min(8, math.ceil(duree_1gpu / 1800)))
    return max(2, min(24, math.ceil(duree_1gpu / 600))) + (2 if niveau_cle == "extra" else 0)


def _prix_base(duree_1gpu, machines):
    heures_gpu = (duree_1gpu + MISE_EN_ROUTE_S * machines) / 3600
    return max(50, math.ceil(heures_gpu * TARIF_GPU_HEURE_CENTS))


def _prime(niveau_cle, prix):
    if niveau_cle == "rush":
        return math.ceil(prix * 0.35)
    if niveau_cle == "extra":
        return max(300, math.ceil(prix * 0.5))
    return 0


def _ligne(job, niveau_cle, accelere_actif, secondes_par_image):
    images = sum(p["images"] for p in job["plans"])
    par_image = secondes_par_image * (4 if job["resolution"].startswith("3840") else 1)
    duree_1gpu = images * par_image * (0.6 if accelere_actif else 1.0)
    machines = _machines(niveau_cle, duree_1gpu)
    base = _prix_base(duree_1gpu, machines)
    prime = _prime(niveau_cle, base)
    return {"job": job["nom"], "images": images, "duree_1gpu_s": duree_1gpu, "machines": machines,
            "duree_distante_s": round(duree_1gpu / machines + MISE_EN_ROUTE_S), "prix_cents": base + prime, "prime_cents": prime}


def estimer(etat):
    if not etat.connecte():
        return erreur_connexion()
    choisis = selection(etat)
    if not choisis:
        return {"erreur": texte("Tick at least one render, then analyze it.", "Cochez au moins un rendu, puis analysez-le.")}
    projet = etat.d["projet"]
    if projet["confidentiel"]:
        return {"erreur": texte("This project is confidential: it must not leave your computer (This project tab).",
                                "Ce projet est confidentiel : il ne doit pas quitter votre ordinateur (onglet Ce projet).")}
    non_mesures = [job["nom"] for job in choisis if job["nom"] not in etat.d["mesures"]]
    if non_mesures:
        return {"code": "benchmark_requis",
                "erreur": texte("This project has never been measured on our machines: %s.",
                                "Ce projet n'a jamais été mesuré sur nos machines : %s.") % ", ".join(non_mesures)}
    maintenant = horloge.maintenant()
    niveau_cle = etat.d["niveau"]
    description = demo()
    accelere_actif = etat.d["accelere"]
    lignes = [_ligne(job, niveau_cle, accelere_actif, description["secondes_par_image"]) for job in choisis]
    duree_1gpu = sum(l["duree_1gpu_s"] for l in lignes)
    distante = max(l["duree_distante_s"] for l in lignes)
    machines = sum(l["machines"] for l in lignes)
    sous_total = sum(l["prix_cents"] for l in lignes)

    rabais, rabais_texte, rabais_promo = 0, "", False
    scolaire = etat.d["scolaire"]
    if niveau_cle == "normal" and scolaire["verifie"] and maintenant < scolaire["expire_a"]:
        rabais = math.floor(sous_total * RABAIS_ETUDIANT_PCT / 100)
        rabais_texte = texte("Education discount −%d%%: −%s", "Rabais scolaire −%d %% : −%s") % (RABAIS_ETUDIANT_PCT, formats.montant(rabais))
    elif etat.d["rabais_pct"] and niveau_cle == "normal":
        rabais, rabais_promo = math.floor(sous_total * etat.d["rabais_pct"] / 100), True
        rabais_texte = texte("Promo code −%d%%: −%s", "Code promo −%d %% : −%s") % (etat.d["rabais_pct"], formats.montant(rabais))
    a_envoyer = description["octets_projet"] - (projet["octets_stockes"] if projet["copie"] != "retiree" else 0)
    transfert = math.ceil(max(a_envoyer, 0) / 1e9 * 3)
    credit_banc = min(etat.d["credit_banc_cents"], sous_total - rabais)
    prix = sous_total - rabais + transfert - credit_banc

    libre, besoin = _espace_libre(), _octets_images(choisis)
    insuffisant = 0 <= libre < besoin
    reponse = {
        "niveau": niveau_cle,
        "machines": str(machines),
        "duree_distante_s": distante,
        "duree_1gpu_s": round(duree_1gpu),
        "acceleration": round(duree_1gpu / distante, 2),
        "temps_local_s": round(duree_1gpu / (0.6 if accelere_actif else 1.0) * description["facteur_local"]),
        "prix_cents": prix,
        "solde_cents": etat.disponible_cents(),
        "rabais_texte": rabais_texte,
        "espace_niveau": "insuffisant" if insuffisant else "ok",
        "espace_texte": "" if libre < 0 else texte("Disk space: %s free for about %s of frames.", "Espace disque : %s libres pour environ %s d'images.")
        % (formats.taille(libre), formats.taille(besoin)),
        "credit_banc_cents": credit_banc,
        "transfert_cents": transfert,
        "expire_texte": horloge.heure(maintenant + VALIDITE_DEVIS),
        "disponibilite": "moyenne" if niveau_cle == "rush" else "bonne",
        "annulation": texte("cancel at any time: only delivered shots are charged, the rest of the reservation is released.",
                            "annulable à tout moment : seuls les plans livrés sont facturés, le reste de la réservation est libéré."),
        "lignes": [{"job": l["job"], "duree_distante_s": l["duree_distante_s"], "machines": str(l["machines"]), "prix_cents": l["prix_cents"]}
                   for l in lignes],
    }
    if niveau_cle == "normal":
        reponse["intervalle_s"] = [round(distante * 0.85), round(distante * 1.3)]
    nuit_prix = -1
    if niveau_cle != "extra":
        nuit_prix = math.ceil(prix * (100 - RABAIS_NUIT_PCT) / 100)
        depart = horloge.prochaine_heure_creuse(maintenant)
        reponse.update(nuit_prix_cents=nuit_prix, nuit_rabais_pct=RABAIS_NUIT_PCT,
                       nuit_depart_texte="" if depart == maintenant else texte("at %s", "à %s") % horloge.heure(depart))
    if niveau_cle == "extra":
        garantie = math.ceil(distante * 1.5 / 300) * 300
        rapide = round(distante * 0.7)
        reponse.update(garantie_s=garantie, garantie_texte=horloge.heure(maintenant + garantie), prime_cents=sum(l["prime_cents"] for l in lignes),
                       duree_5090_s=rapide, fin_5090_texte=horloge.heure(maintenant + rapide))
    if accelere_actif:
        plans = ["%s %s" % (job["nom"], p["id"]) for job in choisis for p in job["plans"]]
        courts = ["%s %s" % (job["nom"], p["id"]) for job in choisis for p in job["plans"] if p["images"] < 60]
        reponse.update(acc_psnr_db=47.3, acc_pixels_pct=0.02,
                       acc_plans_texte=", ".join(p for p in plans if p not in courts), acc_sans_gain_texte=", ".join(courts))
    etat.d["devis"] = {"a": maintenant, "expire_a": maintenant + VALIDITE_DEVIS, "niveau": niveau_cle, "prix_cents": prix,
                       "nuit_prix_cents": nuit_prix, "credit_banc_cents": credit_banc, "machines": machines,
                       "jobs": [{"nom": job["nom"], "plans": job["plans"]} for job in choisis],
                       "rabais_promo": rabais_promo,
                       "accepte": False, "rappel_fait": False}
    return reponse


# --- Orders ------------------------------------------------------------------

def phase_commande(commande, maintenant):
    if commande["fin"] == "annulee":
        return "annule"
    if commande["fin"] == "terminee":
        return "telechargement" if commande.get("recup_a") and not commande["recuperee"] else "termine"
    if maintenant < commande["depart"]:
        return "attente"
    if maintenant < commande["depart"] + DUREE_ENVOI:
        return "envoi"
    return "rendu"


def _part_rendue(commande, maintenant):
    if commande["fin"] == "terminee":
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


def _images_livrees(commande, maintenant):
    part = _part_rendue(commande, maintenant)
    return sum(images for _, images, _, fin in _plans_commande(commande) if fin <= part + 1e-9)


def _images_total(commande):
    return sum(p["images"] for job in commande["jobs"] for p in job["plans"])


def octets_a_envoyer(etat):
    projet = etat.d["projet"]
    if projet["copie"] != "retiree" and projet["octets_stockes"] > 0:
        return 150_000_000
    return demo()["octets_projet"]


def accepter(etat, confirme, nuit):
    if not etat.connecte():
        return erreur_connexion()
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
    etat.d["commandes"].append({
        "id": etat.nouvel_id("C"), "accepte_a": maintenant,
        "depart": horloge.prochaine_heure_creuse(maintenant) if nuit else maintenant,
        "jobs": copy.deepcopy(devis["jobs"]), "prix_cents": prix, "niveau": devis["niveau"], "machines": devis["machines"],
        "nuit": bool(nuit), "octets_envoi": octets_a_envoyer(etat), "fin": None, "fin_a": 0, "facture_cents": 0,
        "recuperee": False,
    })
    return suivi(etat)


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
    for nom, _, _, fin in _plans_commande(commande):
        instant = debut_rendu + fin * DUREE_RENDU
        if instant <= limite:
            evenements.append((instant, texte("Shot %s delivered", "Plan %s livré") % nom))
    if commande["fin"] == "terminee":
        evenements.append((commande["fin_a"], texte("Render done", "Rendu terminé")))
    if commande["fin"] == "annulee":
        evenements.append((commande["fin_a"], texte("Order cancelled: %s charged for the delivered shots", "Commande annulée : %s facturés pour les plans livrés")
                           % formats.montant(commande["facture_cents"])))
    if commande["recuperee"] and commande.get("recup_a"):
        evenements.append((commande["recup_a"], texte("Frames retrieved and verified", "Images récupérées et vérifiées")))
    evenements.sort(key=lambda e: e[0])
    return [{"heure": "%s %s" % (horloge.date(instant), horloge.heure_secondes(instant)), "texte": t} for instant, t in evenements]


def suivi(etat):
    if not etat.connecte():
        return erreur_connexion()
    commande = commande_courante(etat)
    if commande is None:
        return {"erreur": texte("No order yet: accept a quote in tab 2.", "Aucune commande pour l'instant : acceptez un devis dans l'onglet 2.")}
    maintenant = horloge.maintenant()
    phase = phase_commande(commande, maintenant)
    part = _part_rendue(commande, maintenant)
    plans = _plans_commande(commande)
    etats_plans = {}
    for nom, _, debut, fin in plans:
        if fin <= part + 1e-9:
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
                    "" if commande["recuperee"] else texte("Click « Retrieve and verify the frames ».", "Cliquez sur « Récupérer et vérifier les images ».")),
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
        return erreur_connexion()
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
        return dossier_sortie(commande["jobs"][0]["nom"])
    return os.path.join(etat_service.dossier_saved(), "MovieRenders")


def ouvrir_dossier(etat):
    dossier = _dossier_commande(etat, commande_courante(etat))
    os.makedirs(dossier, exist_ok=True)
    return {"dossier": dossier, "message": texte("Frames folder: %s", "Dossier des images : %s") % dossier}


def _recuperation(etat, commande, maintenant):
    dossier = _dossier_commande(etat, commande)
    os.makedirs(dossier, exist_ok=True)
    recup = {"commande": commande["id"], "images": str(_images_livrees(commande, maintenant)),
             "attendues": str(_images_total(commande)), "dossier": dossier, "empreintes_fausses": 0}
    etat.d["derniere_recup"] = recup
    return recup


def recuperer(etat):
    if not etat.connecte():
        return erreur_connexion()
    commande = commande_courante(etat)
    if commande is None:
        return {"erreur": texte("No order to retrieve.", "Aucune commande à récupérer.")}
    maintenant = horloge.maintenant()
    if _images_livrees(commande, maintenant) == 0:
        return {"commande": commande["id"], "erreur": texte("No frame delivered yet for this order.", "Aucune image livrée pour cette commande pour l'instant.")}
    recup = _recuperation(etat, commande, maintenant)
    if commande["fin"] == "terminee" and not commande["recuperee"]:
        commande["recuperee"] = True
        commande["recup_a"] = maintenant
    return dict(recup)


def dernier_recup(etat):
    return dict(etat.d["derniere_recup"] or {})


# --- Time ----------------------------------------------------------------------

def avancer(etat, maintenant):
    banc = etat.d["benchmark"]
    if banc is not None and not banc["fini"] and maintenant >= banc["debut"] + DUREE_BENCHMARK:
        banc["fini"] = True
        etat.d["mesures"] = sorted(set(etat.d["mesures"]) | set(banc["jobs"]))
        etat.notifier("echeance", "benchmark_fini")

    devis = etat.d["devis"]
    if devis and not devis["accepte"] and not devis["rappel_fait"] and devis["expire_a"] - RAPPEL_DEVIS <= maintenant < devis["expire_a"]:
        devis["rappel_fait"] = True
        etat.notifier("echeance", "devis_expire", heure=horloge.heure(devis["expire_a"]))

    for commande in etat.d["commandes"]:
        fin_rendu = commande["depart"] + DUREE_ENVOI + DUREE_RENDU
        if commande["fin"] is None and maintenant >= fin_rendu:
            commande.update(fin="terminee", fin_a=fin_rendu, facture_cents=commande["prix_cents"])
            etat.d["compte"]["reserve_cents"] -= commande["prix_cents"]
            etat.mouvement("rendu", -commande["prix_cents"], commande["id"])
            projet = etat.d["projet"]
            projet.update(octets_stockes=demo()["octets_projet"], copie="garder", derniere_utilisation=fin_rendu)
            if etat.d["auto_recup"]:
                commande["recup_a"] = fin_rendu + DUREE_TELECHARGEMENT
            else:
                etat.notifier("livre", "rendu_fini", commande=commande["id"])
        if commande["fin"] == "terminee" and commande.get("recup_a") and not commande["recuperee"] and maintenant >= commande["recup_a"]:
            commande["recuperee"] = True
            recup = _recuperation(etat, commande, maintenant)
            etat.notifier("livre", "livre", commande=commande["id"], images=recup["images"], dossier=recup["dossier"])
