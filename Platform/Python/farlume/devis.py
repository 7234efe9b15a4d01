"""The render level and the firm quote of the ticked renders."""

import math
import secrets

from . import analyse, formats, horloge, reponses, sessions, travaux, vu
from . import etat as etat_service
from .langues import texte, quantite

NIVEAUX = ("normal", "rush", "extra")
VALIDITE_DEVIS = 7200
RAPPEL_DEVIS = 900
TARIF_GPU_HEURE_CENTS = 180
MISE_EN_ROUTE_S = 240
RABAIS_NUIT_PCT = 20
RABAIS_ETUDIANT_PCT = 30
PLAFOND_SCOLAIRE_MOIS_CENTS = 4000


def niveau(etat):
    return {"niveau": etat.d["niveau"]}


def choisir_niveau(etat, cle):
    etat.d["niveau"] = cle
    return {"niveau": cle}


def disponibilite(etat, niveau_cle):
    """How many machines are free now: a starting state may say "faible" or "aucune"; otherwise
    a rush, which wants many machines at once, finds fewer than the other levels."""
    impose = etat.d.get("disponibilite")
    if impose in ("bonne", "moyenne", "faible", "aucune"):
        return impose
    return "moyenne" if niveau_cle == "rush" else "bonne"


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
        return reponses.erreur_connexion()
    choisis = travaux.selection(etat)
    if not choisis:
        return {"erreur": texte("Tick at least one render, then analyze it.", "Cochez au moins un rendu, puis analysez-le.",
                                es="Marque al menos un render y luego analícelo.",
                                de="Wählen Sie mindestens ein Rendering aus und analysieren Sie es.",
                                ja="レンダリングを 1 つ以上選択してから分析してください。",
                                zh="请至少勾选一个渲染，然后进行分析。",
                                ko="렌더링을 하나 이상 선택한 다음 분석하세요.")}
    projet = etat.d["projet"]
    if projet["confidentiel"]:
        return {"erreur": texte("This project is confidential: it must not leave your computer (This project tab).",
                                "Ce projet est confidentiel : il ne doit pas quitter votre ordinateur (onglet Ce projet).",
                                es="Este proyecto es confidencial: no debe salir de su equipo (pestaña Este proyecto).",
                                de="Dieses Projekt ist vertraulich: Es darf Ihren Computer nicht verlassen (Registerkarte „Dieses Projekt“).",
                                ja="このプロジェクトは機密です。このコンピューターの外に出せません（「このプロジェクト」タブ）。",
                                zh="此项目为保密项目：不得离开您的电脑（“此项目”选项卡）。",
                                ko="이 프로젝트는 기밀입니다. 이 컴퓨터 밖으로 내보낼 수 없습니다(“이 프로젝트” 탭).")}
    non_mesures = [job["nom"] for job in choisis if job["nom"] not in etat.d["mesures"]]
    if non_mesures:
        return {"code": "benchmark_requis",
                "erreur": texte("This project has never been measured on our machines: %s.",
                                "Ce projet n'a jamais été mesuré sur nos machines : %s.",
                                es="Este proyecto nunca se ha medido en nuestras máquinas: %s.",
                                de="Dieses Projekt wurde noch nie auf unseren Maschinen gemessen: %s.",
                                ja="このプロジェクトは当社のマシンで計測されたことがありません：%s。",
                                zh="此项目从未在我们的机器上测量过：%s。",
                                ko="이 프로젝트는 저희 머신에서 측정된 적이 없습니다: %s.") % ", ".join(non_mesures)}
    maintenant = horloge.maintenant()
    niveau_cle = etat.d["niveau"]
    description = etat_service.projet_demo()
    accelere_actif = etat.d["accelere"]
    lignes = [_ligne(job, niveau_cle, accelere_actif, description["secondes_par_image"]) for job in choisis]
    duree_1gpu = sum(l["duree_1gpu_s"] for l in lignes)
    distante = max(l["duree_distante_s"] for l in lignes)
    machines = sum(l["machines"] for l in lignes)
    sous_total = sum(l["prix_cents"] for l in lignes)

    rabais, rabais_texte, rabais_promo = 0, "", False
    scolaire = etat.d["scolaire"]
    rabais_scolaire = 0
    if niveau_cle == "normal" and scolaire["verifie"] and maintenant < scolaire["expire_a"]:
        plein = math.floor(sous_total * RABAIS_ETUDIANT_PCT / 100)
        rabais = rabais_scolaire = min(plein, reste_plafond_scolaire(etat, maintenant))
        if 0 < rabais < plein:
            # The line must not promise the full percentage where the month's cap cut it.
            rabais_texte = texte("Education discount: −%s (monthly cap reached)", "Rabais scolaire : −%s (plafond mensuel atteint)",
                                 es="Descuento educativo: −%s (tope mensual alcanzado)",
                                 de="Bildungsrabatt: −%s (Monatsobergrenze erreicht)",
                                 ja="教育割引：−%s（月の上限に到達）",
                                 zh="教育优惠：−%s（已达每月上限）",
                                 ko="교육 할인: −%s(월 한도 도달)") % formats.montant(rabais)
        elif rabais > 0:
            rabais_texte = texte("Education discount −%d%%: −%s", "Rabais scolaire −%d %% : −%s",
                                 es="Descuento educativo −%d %%: −%s",
                                 de="Bildungsrabatt −%d %%: −%s",
                                 ja="教育割引 −%d%%：−%s",
                                 zh="教育优惠 −%d%%：−%s",
                                 ko="교육 할인 −%d%%: −%s") % (RABAIS_ETUDIANT_PCT, formats.montant(rabais))
    elif etat.d["rabais_pct"] and niveau_cle == "normal":
        rabais, rabais_promo = math.floor(sous_total * etat.d["rabais_pct"] / 100), True
        rabais_texte = texte("Promo code −%d%%: −%s", "Code promo −%d %% : −%s",
                             es="Código promocional −%d %%: −%s",
                             de="Gutscheincode −%d %%: −%s",
                             ja="プロモーションコード −%d%%：−%s",
                             zh="优惠码 −%d%%：−%s",
                             ko="프로모션 코드 −%d%%: −%s") % (etat.d["rabais_pct"], formats.montant(rabais))
    a_envoyer = description["octets_projet"] - (projet["octets_stockes"] if projet["copie"] != "retiree" else 0)
    transfert = math.ceil(max(a_envoyer, 0) / 1e9 * 3)
    credit_banc = max(0, min(etat.d["credit_banc_cents"], sous_total - rabais))
    prix = sous_total - rabais + transfert - credit_banc
    session = sessions.session_vivante(etat)
    if session is not None:
        # A render launched during a session runs on its cards: it costs nothing more and uses
        # neither a promo code nor a benchmark credit.
        rabais_texte, rabais_promo, rabais_scolaire, transfert, credit_banc, prix = sessions.texte_inclus(session), False, 0, 0, 0, 0
        for ligne in lignes:
            ligne.update(prix_cents=0, prime_cents=0)

    libre, besoin = analyse.espace_libre(), analyse.octets_images(choisis)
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
        "espace_texte": "" if libre < 0 else texte("Disk space: %s free for about %s of frames.", "Espace disque : %s libres pour environ %s d'images.",
                                                   es="Espacio en disco: %s libres para unos %s de fotogramas.",
                                                   de="Speicherplatz: %s frei für etwa %s an Bildern.",
                                                   ja="ディスク容量：空き %s（フレームに約 %s 必要）。",
                                                   zh="磁盘空间：可用 %s，帧约需 %s。",
                                                   ko="디스크 공간: 여유 %s, 프레임에 약 %s 필요.")
        % (formats.taille(libre), formats.taille(besoin)),
        "credit_banc_cents": credit_banc,
        "transfert_cents": transfert,
        "expire_texte": horloge.heure(maintenant + VALIDITE_DEVIS),
        "disponibilite": disponibilite(etat, niveau_cle),
        "annulation": texte("cancel at any time: only delivered shots are charged, the rest of the reservation is released.",
                            "annulable à tout moment : seuls les plans livrés sont facturés, le reste de la réservation est libéré.",
                            es="cancelable en cualquier momento: solo se cobran los planos entregados, el resto de la reserva se libera.",
                            de="jederzeit abbrechbar: Nur gelieferte Shots werden berechnet, der Rest der Reservierung wird freigegeben.",
                            ja="いつでもキャンセル可能：請求は納品されたショットのみで、残りの予約分は解放されます。",
                            zh="可随时取消：仅对已交付的镜头收费，其余预留金额将释放。",
                            ko="언제든지 취소 가능: 납품된 샷만 청구되며 나머지 예약 금액은 해제됩니다."),
        "lignes": [{"job": l["job"], "duree_distante_s": l["duree_distante_s"], "machines": str(l["machines"]), "prix_cents": l["prix_cents"]}
                   for l in lignes],
    }
    if niveau_cle == "normal":
        reponse["intervalle_s"] = [round(distante * 0.85), round(distante * 1.3)]
    nuit_prix = -1
    if niveau_cle != "extra" and session is None:
        nuit_prix = math.ceil(prix * (100 - RABAIS_NUIT_PCT) / 100)
        depart = horloge.prochaine_heure_creuse(maintenant)
        reponse.update(nuit_prix_cents=nuit_prix, nuit_rabais_pct=RABAIS_NUIT_PCT,
                       nuit_depart_texte="" if depart == maintenant else texte("at %s", "à %s", es="a las %s", de="um %s", ja="%s", zh="%s", ko="%s") % horloge.heure(depart))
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
    # Each quote has its own reference: acceptance takes only the quote this editor showed.
    reference = secrets.token_hex(8)
    vu.retenir(etat, "devis", reference)
    etat.d["devis"] = {"id": reference, "a": maintenant, "expire_a": maintenant + VALIDITE_DEVIS, "niveau": niveau_cle, "prix_cents": prix,
                       "nuit_prix_cents": nuit_prix, "credit_banc_cents": credit_banc, "machines": machines,
                       "jobs": [{"nom": job["nom"], "plans": job["plans"]} for job in choisis],
                       "rabais_promo": rabais_promo, "rabais_scolaire_cents": rabais_scolaire, "session": session["id"] if session else "",
                       "accepte": False, "rappel_fait": False}
    return reponse


def _mois(instant):
    return horloge.date(instant)[:7]


def reste_plafond_scolaire(etat, maintenant):
    """What the education discount may still take this calendar month, after the orders
    accepted in it (an order cancelled before anything was charged takes nothing)."""
    pris = sum(commande.get("rabais_scolaire_cents", 0) for commande in etat.d["commandes"]
               if _mois(commande["accepte_a"]) == _mois(maintenant)
               and not (commande["fin"] == "annulee" and not commande.get("facture_cents")))
    return max(0, PLAFOND_SCOLAIRE_MOIS_CENTS - pris)


def avancer(etat, maintenant):
    devis = etat.d["devis"]
    if devis and not devis["accepte"] and not devis["rappel_fait"] and devis["expire_a"] - RAPPEL_DEVIS <= maintenant < devis["expire_a"]:
        devis["rappel_fait"] = True
        etat.notifier("echeance", "devis_expire", heure=horloge.heure(devis["expire_a"]), a=devis["expire_a"])
