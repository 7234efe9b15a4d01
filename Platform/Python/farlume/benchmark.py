"""The measurement of the project on the service's machines, which a firm
quote needs: a few free ones a day, then paid ones."""

import math

from . import formats, horloge, reponses, travaux
from .langues import joindre_phrases, texte

DUREE_BENCHMARK = 40
BANCS_GRATUITS_PAR_JOUR = 2
PRIX_LOT_BANC_CENTS = 49
PLANS_PAR_LOT = 3


def _lots(choisis):
    return max(1, math.ceil(sum(len(job["plans"]) for job in choisis) / PLANS_PAR_LOT))


def _erreur_banc(banc):
    texte_erreur = texte("The benchmark stopped on shot %s: a test frame could not be rendered. Run it again.",
                         "Le benchmark s'est arrêté au plan %s : une image d'essai n'a pas pu être rendue. Relancez-le.",
                         es="El benchmark se detuvo en el plano %s: no se pudo renderizar un fotograma de prueba. Vuelva a ejecutarlo.",
                         de="Der Benchmark wurde bei Shot %s abgebrochen: Ein Testbild konnte nicht gerendert werden. Starten Sie ihn erneut.",
                         ja="ベンチマークがショット %s で停止しました。テストフレームをレンダリングできませんでした。もう一度実行してください。",
                         zh="基准测试在镜头 %s 处停止：有一帧测试帧无法渲染。请重新运行。",
                         ko="벤치마크가 샷 %s에서 멈췄습니다. 테스트 프레임을 렌더링할 수 없었습니다. 다시 실행하세요.") % banc["echoue_sur"]
    if banc.get("rembourse_cents", banc.get("payant_cents")):
        texte_erreur = joindre_phrases(texte_erreur, texte("%s was refunded to your balance.", "Montant remboursé sur votre solde : %s.",
                                                           es="Se han devuelto %s a su saldo.",
                                                           de="%s wurden Ihrem Guthaben wieder gutgeschrieben.",
                                                           ja="%s を残高に返金しました。",
                                                           zh="已将 %s 退还至您的余额。",
                                                           ko="%s를 잔액으로 환불했습니다.") % formats.montant(banc.get("rembourse_cents", banc["payant_cents"])))
    return texte_erreur


def etat_benchmark(etat):
    banc = etat.d["benchmark"]
    if banc is None:
        return {"en_cours": False, "fini": False}
    if banc.get("echoue_sur"):
        return {"en_cours": False, "fini": False, "erreur": _erreur_banc(banc)}
    if banc["fini"]:
        return {"en_cours": False, "fini": True, "pct": 1.0,
                "texte": texte("Benchmark done: your firm quote is ready.", "Benchmark terminé : votre devis ferme est prêt.",
                               es="Benchmark terminado: su cotización firme está lista.",
                               de="Benchmark abgeschlossen: Ihr Festpreisangebot ist bereit.",
                               ja="ベンチマーク完了：確定見積もりの準備ができました。",
                               zh="基准测试完成：您的确定报价已就绪。",
                               ko="벤치마크 완료: 확정 견적이 준비되었습니다.")}
    part = min(1.0, max(0.0, (horloge.maintenant() - banc["debut"]) / DUREE_BENCHMARK))
    plans = banc["plans"]
    rang = min(len(plans) - 1, int(part * len(plans)))
    return {"en_cours": True, "fini": False, "pct": max(0.02, round(part, 3)),
            "texte": texte("Rendering test frames on our machines: shot %d of %d (%s)…",
                           "Rendu d'images d'essai sur nos machines : plan %d sur %d (%s)…",
                           es="Renderizando fotogramas de prueba en nuestras máquinas: plano %d de %d (%s)…",
                           de="Testbilder werden auf unseren Maschinen gerendert: Shot %d von %d (%s)…",
                           ja="当社のマシンでテストフレームをレンダリング中：ショット %d / %d（%s）…",
                           zh="正在我们的机器上渲染测试帧：镜头 %d / %d（%s）…",
                           ko="저희 머신에서 테스트 프레임 렌더링 중: 샷 %d / %d(%s)…") % (rang + 1, len(plans), plans[rang])}


def lancer_benchmark(etat, payant):
    if not etat.connecte():
        return reponses.erreur_connexion()
    choisis = travaux.selection(etat)
    if not choisis:
        return {"erreur": texte("Tick at least one render to measure.", "Cochez au moins un rendu à mesurer.",
                                es="Marque al menos un render para medir.",
                                de="Wählen Sie mindestens ein Rendering zum Messen aus.",
                                ja="計測するレンダリングを 1 つ以上選択してください。",
                                zh="请至少勾选一个要测量的渲染。",
                                ko="측정할 렌더링을 하나 이상 선택하세요.")}
    banc = etat.d["benchmark"]
    if banc is not None and not banc["fini"] and not banc.get("echoue_sur"):
        return etat_benchmark(etat)
    maintenant = horloge.maintenant()
    gratuits = etat.d["bancs_gratuits"]
    tous = _gratuits_enregistres(gratuits, maintenant)
    lances = [a for a in tous if a >= horloge.debut_du_jour(maintenant)]
    if not payant:
        if len(lances) >= BANCS_GRATUITS_PAR_JOUR:
            return {"erreur": texte("Today's free benchmarks are used.", "Les benchmarks gratuits du jour sont utilisés.",
                                    es="Los benchmarks gratuitos de hoy ya se han usado.",
                                    de="Die kostenlosen Benchmarks für heute sind aufgebraucht.",
                                    ja="本日の無料ベンチマークは使い切りました。",
                                    zh="今日的免费基准测试已用完。",
                                    ko="오늘의 무료 벤치마크를 모두 사용했습니다."),
                    "banc_payant": {"prix_cents": PRIX_LOT_BANC_CENTS, "lots": _lots(choisis)}}
        # The latest ones are kept however old this clock finds them: an editor whose clock is
        # ahead must not take today's from the others.
        gratuits.update(jour=horloge.jour(maintenant), nombre=len(lances) + 1,
                        a=sorted(tous + [maintenant])[-BANCS_GRATUITS_PAR_JOUR:])
    else:
        cout = PRIX_LOT_BANC_CENTS * _lots(choisis)
        if etat.disponible_cents() < cout:
            return {"erreur": texte("Insufficient balance for the paid benchmark (%s): add credits in the Account tab.",
                                    "Solde insuffisant pour le benchmark payant (%s) : ajoutez des crédits dans l'onglet Compte.",
                                    es="Saldo insuficiente para el benchmark de pago (%s): añada créditos en la pestaña Cuenta.",
                                    de="Guthaben reicht nicht für den kostenpflichtigen Benchmark (%s): Laden Sie in der Registerkarte „Konto“ Credits auf.",
                                    ja="有料ベンチマークの残高が不足しています（%s）。「アカウント」タブでクレジットを追加してください。",
                                    zh="余额不足，无法运行付费基准测试（%s）：请在“账户”选项卡中充值点数。",
                                    ko="유료 벤치마크를 실행할 잔액이 부족합니다(%s). “계정” 탭에서 크레딧을 추가하세요.") % formats.montant(cout)}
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


def _gratuits_enregistres(gratuits, maintenant):
    """When the latest free benchmarks started. Kept as instants, which every editor reads on its
    own clock, and not as a date, which two editors whose clocks fall on two days would each take
    for a new day. A state of an earlier release kept the date and a count: those of today
    started at its beginning."""
    if isinstance(gratuits.get("a"), list):
        return [a for a in gratuits["a"] if horloge.instant_lu(a) is not None]
    nombre = horloge.instant_lu(gratuits.get("nombre"))
    if gratuits.get("jour") != horloge.jour(maintenant) or nombre is None:
        return []
    return [horloge.debut_du_jour(maintenant)] * int(min(BANCS_GRATUITS_PAR_JOUR, max(0, nombre)))


def avancer(etat, maintenant):
    banc = etat.d["benchmark"]
    if banc is None or banc["fini"] or banc.get("echoue_sur"):
        return
    if banc.get("echoue_a") is not None and maintenant >= banc["debut"] + banc["echoue_a"]:
        plans = banc["plans"]
        banc["echoue_sur"] = plans[min(len(plans) - 1, int(banc["echoue_a"] / DUREE_BENCHMARK * len(plans)))]
        if banc.get("payant_cents"):
            # A paid benchmark that fails is refunded, but only the part of its credit that no
            # accepted quote has deducted yet: what was spent was spent once.
            rembourse = min(banc["payant_cents"], max(0, etat.d["credit_banc_cents"]))
            banc["rembourse_cents"] = rembourse
            if rembourse:
                etat.mouvement("benchmark", rembourse)
                etat.d["credit_banc_cents"] -= rembourse
        return
    if maintenant >= banc["debut"] + DUREE_BENCHMARK:
        banc["fini"] = True
        etat.d["mesures"] = sorted(set(etat.d["mesures"]) | set(banc["jobs"]))
        etat.notifier("echeance", "benchmark_fini")
