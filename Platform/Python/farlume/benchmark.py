"""The measurement of the project on the service's machines, which a firm
quote needs: a few free ones a day, then paid ones."""

import math

from . import formats, horloge, reponses, travaux
from .langues import texte

DUREE_BENCHMARK = 40
BANCS_GRATUITS_PAR_JOUR = 2
PRIX_LOT_BANC_CENTS = 49
PLANS_PAR_LOT = 3


def _lots(choisis):
    return max(1, math.ceil(sum(len(job["plans"]) for job in choisis) / PLANS_PAR_LOT))


def _erreur_banc(banc):
    texte_erreur = texte("The benchmark stopped on shot %s: a test frame could not be rendered. Run it again.",
                         "Le benchmark s'est arrêté au plan %s : une image d'essai n'a pas pu être rendue. Relancez-le.") % banc["echoue_sur"]
    if banc.get("payant_cents"):
        texte_erreur += " " + texte("Its %s were refunded.", "Ses %s ont été remboursés.") % formats.montant(banc["payant_cents"])
    return texte_erreur


def etat_benchmark(etat):
    banc = etat.d["benchmark"]
    if banc is None:
        return {"en_cours": False, "fini": False}
    if banc.get("echoue_sur"):
        return {"en_cours": False, "fini": False, "erreur": _erreur_banc(banc)}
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
        return reponses.erreur_connexion()
    choisis = travaux.selection(etat)
    if not choisis:
        return {"erreur": texte("Tick at least one render to measure.", "Cochez au moins un rendu à mesurer.")}
    banc = etat.d["benchmark"]
    if banc is not None and not banc["fini"] and not banc.get("echoue_sur"):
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
    # A starting state can make the next benchmarks fail half-way.
    echecs = etat.d.get("benchmark_echecs", 0)
    if echecs:
        etat.d["benchmark_echecs"] = echecs - 1
    etat.d["benchmark"] = {"debut": maintenant, "jobs": [job["nom"] for job in choisis], "fini": False,
                           "plans": ["%s %s" % (job["nom"], p["id"]) for job in choisis for p in job["plans"]],
                           "payant_cents": cout if payant else 0, "echoue_a": DUREE_BENCHMARK / 2 if echecs else None, "echoue_sur": ""}
    return etat_benchmark(etat)


def avancer(etat, maintenant):
    banc = etat.d["benchmark"]
    if banc is None or banc["fini"] or banc.get("echoue_sur"):
        return
    if banc.get("echoue_a") is not None and maintenant >= banc["debut"] + banc["echoue_a"]:
        plans = banc["plans"]
        banc["echoue_sur"] = plans[min(len(plans) - 1, int(banc["echoue_a"] / DUREE_BENCHMARK * len(plans)))]
        if banc.get("payant_cents"):
            # A paid benchmark that fails is refunded.
            etat.mouvement("benchmark", banc["payant_cents"])
            etat.d["credit_banc_cents"] -= banc["payant_cents"]
        return
    if maintenant >= banc["debut"] + DUREE_BENCHMARK:
        banc["fini"] = True
        etat.d["mesures"] = sorted(set(etat.d["mesures"]) | set(banc["jobs"]))
        etat.notifier("echeance", "benchmark_fini")
