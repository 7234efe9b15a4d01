"""The tour's render steps: the main road of one request, from the renders of the open project
to verified frames. Analyze, estimate, run the free benchmark to its end, tick the acceptance
box, accept and launch, follow the order to its delivery, retrieve and verify the frames."""

from visite import VisiteErreur, noeuds, textes

# The texts the steps look for, in the interface's languages (English when one is missing).
TEXTES = {
    "analyser": {"en": "Analyze", "fr": "Analyser", "es": "Analizar", "de": "Analysieren", "ja": "分析", "zh": "分析", "ko": "분석"},
    "estimer": {"en": "Estimate the cloud render", "fr": "Estimer le rendu dans le cloud", "es": "Estimar el render en la nube",
                "de": "Cloud-Rendering schätzen", "ja": "クラウドレンダリングを見積もる", "zh": "获取云端渲染报价", "ko": "클라우드 렌더링 견적 받기"},
    "jamais_mesure": {"en": "This project has never been measured on our machines yet.",
                      "fr": "Ce projet n'a encore jamais été mesuré sur nos machines.",
                      "es": "Este proyecto todavía no se ha medido en nuestras máquinas.",
                      "de": "Dieses Projekt wurde noch nie auf unseren Maschinen gemessen.",
                      "ja": "このプロジェクトはまだ当社のマシンで計測されていません。",
                      "zh": "此项目尚未在我们的机器上测量过。",
                      "ko": "이 프로젝트는 아직 저희 머신에서 측정된 적이 없습니다."},
    "banc_gratuit": {"en": "Run the free benchmark", "fr": "Lancer le benchmark gratuit", "es": "Ejecutar el benchmark gratuito",
                     "de": "Kostenlosen Benchmark starten", "ja": "無料ベンチマークを実行", "zh": "运行免费基准测试", "ko": "무료 벤치마크 실행"},
    "devis_ferme": {"en": "YOUR FIRM QUOTE", "fr": "VOTRE DEVIS FERME", "es": "SU COTIZACIÓN FIRME", "de": "IHR FESTPREISANGEBOT",
                    "ja": "確定見積もり", "zh": "您的确定报价", "ko": "확정 견적"},
    # The box's label goes on with the amount reserved; the steps match its beginning only.
    "acceptation": {"en": "I accept this quote and the reservation of ", "fr": "J'accepte ce devis et la réservation de ",
                    "es": "Acepto esta cotización y la reserva de ", "de": "Ich nehme dieses Angebot und die Reservierung von ",
                    "ja": "この見積もりと ", "zh": "我接受此报价并预留 ", "ko": "이 견적과 "},
    "lancer": {"en": "Accept and launch", "fr": "Accepter et lancer", "es": "Aceptar e iniciar", "de": "Annehmen und starten",
               "ja": "承認して開始", "zh": "确认并启动", "ko": "승인하고 시작"},
    "rendu_cloud": {"en": "CLOUD RENDER", "fr": "RENDU DANS LE CLOUD", "es": "RENDER EN LA NUBE", "de": "CLOUD-RENDERING",
                    "ja": "クラウドレンダリング", "zh": "云端渲染", "ko": "클라우드 렌더링"},
    "livre": {"en": "Delivered", "fr": "Livré", "es": "Entregado", "de": "Geliefert", "ja": "納品済み", "zh": "已交付", "ko": "납품됨"},
    "rendu_fini": {"en": "Progress: render done — ready for the next render",
                   "fr": "Progression : rendu terminé — prêt pour le prochain rendu",
                   "es": "Progreso: render terminado — listo para el próximo render",
                   "de": "Fortschritt: Rendering abgeschlossen — bereit für das nächste Rendering",
                   "ja": "進行状況: レンダリング完了 — 次のレンダリングを開始できます",
                   "zh": "进度：渲染完成 — 可以开始下一次渲染",
                   "ko": "진행: 렌더링 완료 — 다음 렌더링 준비됨"},
    "recuperer": {"en": "Retrieve and verify the frames", "fr": "Récupérer et vérifier les images",
                  "es": "Descargar y verificar los fotogramas", "de": "Bilder abrufen und prüfen",
                  "ja": "フレームを受け取って検証", "zh": "取回并校验帧", "ko": "프레임 받기 및 검증"},
    "recuperees": {"en": "360 / 360 frames retrieved and verified in ", "fr": "360 / 360 images récupérées et vérifiées dans ",
                   "es": "360 / 360 fotogramas descargados y verificados en ", "de": "360 / 360 Bilder in ",
                   "ja": "360 / 360 フレームを受け取り検証済み: ", "zh": "360 / 360 帧已取回并校验：", "ko": "360 / 360프레임 받기 및 검증 완료: "},
}

# Editor seconds: the simulated benchmark lasts under a minute, the order 150 s from acceptance
# to verified frames; the limits leave room without letting a stuck step run forever.
BENCHMARK_MAX = 180
LIVRAISON_MAX = 400


def texte(visite, cle):
    variantes = TEXTES[cle]
    return variantes.get(visite.langue, variantes["en"])


def attendre_texte(visite, cle, limite, pas=2.0, partiel=False):
    return visite.attendre_montre(texte(visite, cle), limite, pas, partiel)


def case_commencant(visite, debut):
    """The check box whose label begins with this text (the rest is an amount)."""
    _, fenetre = visite.fenetre()
    for noeud in noeuds(fenetre["root"]):
        if noeud["type"] == "SCheckBox" and noeud.get("visible") and any(t.startswith(debut) for t in textes(noeud)):
            return noeud
    raise VisiteErreur("no check box labelled %r…" % debut)


def analyser(visite):
    visite.cliquer(texte(visite, "analyser"))
    visite.exiger(texte(visite, "estimer"))


def estimer(visite):
    visite.cliquer(texte(visite, "estimer"))
    visite.exiger(texte(visite, "jamais_mesure"))


def benchmark(visite):
    visite.cliquer(texte(visite, "banc_gratuit"))
    # The panel follows the benchmark every 2 s and puts the firm quote in its place at the end.
    attendre_texte(visite, "devis_ferme", BENCHMARK_MAX)
    if visite.trouver(texte(visite, "jamais_mesure")) is not None:
        raise VisiteErreur("the benchmark panel is still shown beside the firm quote")


def cocher_acceptation(visite):
    # Launching is refused until the quote is accepted: the box starts unticked.
    if case_commencant(visite, texte(visite, "acceptation")).get("checked"):
        raise VisiteErreur("the acceptance box is ticked before anyone ticked it")
    visite.cliquer_noeud(case_commencant(visite, texte(visite, "acceptation")))
    if not case_commencant(visite, texte(visite, "acceptation")).get("checked"):
        raise VisiteErreur("the acceptance box did not tick")


def accepter(visite):
    visite.cliquer(texte(visite, "lancer"))
    # The window turns to the tracking page, which is built once the order's state comes back.
    attendre_texte(visite, "rendu_cloud", 10, pas=0.5)


def suivre_rendu(visite):
    # Partway through the render the first shots are delivered.
    attendre_texte(visite, "livre", LIVRAISON_MAX)


def livraison(visite):
    attendre_texte(visite, "rendu_fini", LIVRAISON_MAX)
    # Automatic retrieval brings the frames a moment after the render; the poll shows it.
    attendre_texte(visite, "recuperees", 60, partiel=True)


def recuperer(visite):
    visite.cliquer(texte(visite, "recuperer"))
    visite.exiger(texte(visite, "recuperees"), partiel=True)


ETAPES = [
    ("analyse", analyser),
    ("benchmark_requis", estimer),
    ("devis", benchmark),
    ("acceptation", cocher_acceptation),
    ("lancement", accepter),
    ("suivi", suivre_rendu),
    ("livraison", livraison),
    ("recuperation", recuperer),
]
