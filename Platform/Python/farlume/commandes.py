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
from . import formats, horloge, journal, reponses, sessions, vu
from .langues import texte, quantite

DUREE_ENVOI = 20
DUREE_RENDU = 120
DUREE_TELECHARGEMENT = 10
# How long an automatic retrieval whose folder could not be made waits before it tries again.
REESSAI_RECUP_S = 60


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
    if maintenant < commande["depart"] and commande["nuit"]:
        return "attente"
    if maintenant < commande["depart"] + DUREE_ENVOI:
        return "envoi"
    return "rendu"


def envoi_ou_rendu_a(etat, instant):
    """Whether an order was uploading or rendering at that instant; an order waiting for its
    night start needs no machine yet."""
    for commande in etat.d["commandes"]:
        fin = commande["fin_a"] if commande["fin"] is not None else commande["depart"] + DUREE_ENVOI + DUREE_RENDU
        if commande["depart"] <= instant < fin:
            return True
    return False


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


def _images_recuperees(etat, commande):
    """The frames of the order already retrieved, as the last retrieval says (0 when it was
    another order's): they were delivered, whatever the clock says now."""
    recup = etat.d["derniere_recup"] or {}
    images = recup.get("images")
    if recup.get("commande") != commande["id"] or not isinstance(images, str) or not images.isdigit():
        return 0
    return min(int(images[:12]), _images_total(commande))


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
        return {"erreur": texte("No quote to accept: estimate the render first.", "Aucun devis à accepter : estimez d'abord le rendu.",
                                es="No hay ninguna cotización que aceptar: primero estime el render.",
                                de="Kein Angebot zum Annehmen: Schätzen Sie zuerst das Rendering.",
                                ja="承認する見積もりがありません。先にレンダリングを見積もってください。",
                                zh="没有可确认的报价：请先获取渲染报价。",
                                ko="승인할 견적이 없습니다. 먼저 렌더링 견적을 받으세요.")}
    if devis.get("id") is None or vu.vu(etat, "devis") != devis["id"]:
        # Another editor on the project asked for a quote since this window showed its own.
        return {"erreur": texte("The quote has changed since this window showed it (another editor estimated again). Nothing was reserved: estimate again.",
                                "Le devis a changé depuis que cette fenêtre l'a affiché (un autre éditeur a estimé à nouveau). Rien n'a été réservé : estimez à nouveau.",
                                es="La cotización ha cambiado desde que esta ventana la mostró (se ha vuelto a estimar en otra ventana del editor). No se ha reservado nada: vuelva a estimar.",
                                de="Das Angebot hat sich geändert, seit dieses Fenster es angezeigt hat (in einem anderen Editor wurde neu geschätzt). Es wurde nichts reserviert: Schätzen Sie erneut.",
                                ja="このウィンドウに表示した見積もりは変更されました（別のエディターで見積もり直されました）。何も予約していません。もう一度見積もってください。",
                                zh="此窗口显示的报价已更改（另一个编辑器重新获取了报价）。未预留任何金额：请重新获取报价。",
                                ko="이 창에 표시한 견적이 바뀌었습니다(다른 에디터에서 견적을 다시 받음). 아무것도 예약되지 않았습니다. 견적을 다시 받으세요.")}
    if maintenant > devis["expire_a"]:
        return {"erreur": texte("This quote has expired: estimate again.", "Ce devis a expiré : estimez à nouveau.",
                                es="Esta cotización ha caducado: vuelva a estimar.",
                                de="Dieses Angebot ist abgelaufen: Schätzen Sie erneut.",
                                ja="この見積もりは期限切れです。もう一度見積もってください。",
                                zh="此报价已过期：请重新获取报价。",
                                ko="이 견적은 만료되었습니다. 견적을 다시 받으세요.")}
    courante = commande_courante(etat)
    if courante and courante["fin"] is None:
        return {"erreur": texte("An order is already running: wait for its end or cancel it.",
                                "Une commande est déjà en cours : attendez sa fin ou annulez-la.",
                                es="Ya hay un pedido en curso: espere a que termine o cancélelo.",
                                de="Ein Auftrag läuft bereits: Warten Sie sein Ende ab oder brechen Sie ihn ab.",
                                ja="実行中の注文があります。終了を待つか、キャンセルしてください。",
                                zh="已有订单在进行中：请等待其结束或取消。",
                                ko="이미 진행 중인 주문이 있습니다. 끝날 때까지 기다리거나 취소하세요.")}
    if nuit and devis["nuit_prix_cents"] < 0:
        return {"erreur": texte("The night start is not offered for this level.", "Le départ de nuit n'est pas proposé pour ce niveau.",
                                es="El inicio nocturno no se ofrece para este nivel.",
                                de="Der Nachtstart wird für diese Stufe nicht angeboten.",
                                ja="このレベルでは夜間開始を選べません。",
                                zh="此级别不提供夜间开始。",
                                ko="이 등급에는 야간 시작이 제공되지 않습니다.")}
    session = sessions.session_vivante(etat)
    if devis.get("session") and (session is None or session["id"] != devis["session"]):
        return {"erreur": texte("The session of reserved cards this quote was included in is over: estimate again.",
                                "La session de cartes réservées qui incluait ce devis est terminée : estimez à nouveau.",
                                es="La sesión de tarjetas reservadas que incluía esta cotización ha terminado: vuelva a estimar.",
                                de="Die Sitzung mit reservierten Karten, in der dieses Angebot inbegriffen war, ist beendet: Schätzen Sie erneut.",
                                ja="予約したカードのセッションが終了したため、この見積もりは承認できません。もう一度見積もってください。",
                                zh="包含此报价的预留显卡会话已结束：请重新获取报价。",
                                ko="이 견적이 포함된 예약한 카드 세션이 끝났습니다. 견적을 다시 받으세요.")}
    # During a session the render starts at once on the reserved cards, at no extra cost.
    prix = 0 if session else devis["nuit_prix_cents"] if nuit else devis["prix_cents"]
    if etat.disponible_cents() < prix:
        return {"erreur": texte("Insufficient balance: add credits in the Account tab.", "Solde insuffisant : ajoutez des crédits dans l'onglet Compte.",
                                es="Saldo insuficiente: añada créditos en la pestaña Cuenta.",
                                de="Guthaben reicht nicht: Laden Sie in der Registerkarte „Konto“ Credits auf.",
                                ja="残高不足：「アカウント」タブでクレジットを追加してください。",
                                zh="余额不足：请在“账户”选项卡中充值点数。",
                                ko="잔액이 부족합니다. “계정” 탭에서 크레딧을 추가하세요.")}
    projet = etat.d["projet"]
    if projet["confidentiel"]:
        return {"erreur": texte("This project is confidential: it must not leave your computer.", "Ce projet est confidentiel : il ne doit pas quitter votre ordinateur.",
                                es="Este proyecto es confidencial: no debe salir de su equipo.",
                                de="Dieses Projekt ist vertraulich: Es darf Ihren Computer nicht verlassen.",
                                ja="このプロジェクトは機密です。このコンピューターの外に出せません。",
                                zh="此项目为保密项目：不得离开您的电脑。",
                                ko="이 프로젝트는 기밀입니다. 이 컴퓨터 밖으로 내보낼 수 없습니다.")}
    depense = sum(c.get("facture_cents", 0) for c in etat.d["commandes"])
    if prix > 0 and projet["budget_cents"] >= 0 and depense + prix > projet["budget_cents"]:
        return {"erreur": texte("This order would go over the project's budget (%s): change the budget in the This project tab.",
                                "Cette commande dépasserait le budget du projet (%s) : modifiez-le dans l'onglet Ce projet.",
                                es="Este pedido superaría el presupuesto del proyecto (%s): cambie el presupuesto en la pestaña Este proyecto.",
                                de="Dieser Auftrag würde das Budget des Projekts (%s) überschreiten: Ändern Sie das Budget in der Registerkarte „Dieses Projekt“.",
                                ja="この注文はプロジェクトの予算（%s）を超えます。「このプロジェクト」タブで予算を変更してください。",
                                zh="此订单将超出项目预算（%s）：请在“此项目”选项卡中修改预算。",
                                ko="이 주문은 프로젝트 예산(%s)을 넘습니다. “이 프로젝트” 탭에서 예산을 변경하세요.")
                % formats.montant(projet["budget_cents"])}
    devis["accepte"] = True
    nuit = nuit and not session
    # The night start is the one the quote showed, or now when that is past: a quote made in
    # off-peak hours that said "now" still starts now when accepted after they end.
    devis_a = horloge.instant_lu(devis.get("a"))
    depart = max(maintenant, horloge.prochaine_heure_creuse(maintenant if devis_a is None else devis_a)) if nuit else maintenant
    commande = nouvelle_commande(
        etat.d, devis["jobs"], prix, maintenant, depart,
        niveau=devis["niveau"], machines=devis["machines"], nuit=bool(nuit), octets_envoi=octets_a_envoyer(etat))
    if session:
        commande["session"] = session["id"]
    else:
        # What the order uses is noted on it, so that a cancellation can give back what it did not consume.
        if devis["rabais_promo"]:
            commande["rabais_pct"], etat.d["rabais_pct"] = etat.d["rabais_pct"], 0
        commande["credit_banc_cents"] = devis["credit_banc_cents"]
        etat.d["credit_banc_cents"] -= devis["credit_banc_cents"]
    # What the monthly cap of the education discount counts.
    commande["rabais_scolaire_cents"] = devis.get("rabais_scolaire_cents", 0)
    etat.d["compte"]["reserve_cents"] += prix
    etat.d["commandes"].append(commande)
    return suivi(etat)


def _machines(n):
    return quantite(n, "%d machine|%d machines", "%d machine|%d machines", es="%d máquina|%d máquinas", de="%d Maschine|%d Maschinen",
                    ja="マシン %d 台", zh="%d 台机器", ko="머신 %d대")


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


def _evenements(etat, commande, maintenant):
    evenements = [(commande["accepte_a"], texte("Quote accepted: included in your session of reserved cards",
                                                "Devis accepté : inclus dans votre session de cartes réservées",
                                                es="Cotización aceptada: incluida en su sesión de tarjetas reservadas",
                                                de="Angebot angenommen: in Ihrer Sitzung mit reservierten Karten inbegriffen",
                                                ja="見積もりを承認：予約したカードのセッションに含まれます",
                                                zh="报价已确认：已包含在您预留的显卡会话中",
                                                ko="견적 승인: 예약한 카드 세션에 포함됨")
                   if commande.get("session") else
                   texte("Quote accepted: %s reserved", "Devis accepté : %s réservés",
                         es="Cotización aceptada: %s reservados",
                         de="Angebot angenommen: %s reserviert",
                         ja="見積もりを承認：%s を予約",
                         zh="报价已确认：已预留 %s",
                         ko="견적 승인: %s 예약됨") % formats.montant(commande["prix_cents"]))]
    if commande["nuit"] and commande["depart"] > commande["accepte_a"]:
        evenements.append((commande["accepte_a"], texte("Off-peak start planned at %s", "Départ en heures creuses prévu à %s",
                                                        es="Inicio en horas valle previsto a las %s",
                                                        de="Start in der Nebenzeit um %s geplant",
                                                        ja="オフピーク開始を %s に予定",
                                                        zh="已安排在非高峰时段 %s 开始",
                                                        ko="한산한 시간 %s에 시작 예정") % horloge.heure(commande["depart"])))
    limite = commande["fin_a"] if commande["fin"] == "annulee" else maintenant
    depart = commande["depart"]
    debut_rendu = depart + DUREE_ENVOI
    if depart <= limite:
        evenements.append((depart, texte("Project upload started", "Envoi du projet commencé",
                                         es="Subida del proyecto iniciada",
                                         de="Projekt-Upload gestartet",
                                         ja="プロジェクトのアップロードを開始",
                                         zh="项目开始上传",
                                         ko="프로젝트 업로드 시작")))
    if debut_rendu <= limite:
        evenements.append((debut_rendu, texte("Upload done; render started on %s", "Envoi terminé ; rendu lancé sur %s",
                                                      es="Subida terminada; render iniciado en %s",
                                                      de="Upload abgeschlossen; Rendering auf %s gestartet",
                                                      ja="アップロード完了。%sでレンダリングを開始",
                                                      zh="上传完成；已在 %s上开始渲染",
                                                      ko="업로드 완료, %s에서 렌더링 시작") % _machines(commande["machines"])))
    part = _part_rendue(commande, maintenant)
    for nom, _, debut, fin in _plans_commande(commande):
        if _plan_echoue(commande, nom, debut, part):
            evenements.append((debut_rendu + debut * DUREE_RENDU, texte("Shot %s failed", "Échec du plan %s",
                                                                        es="Plano %s fallido",
                                                                        de="Shot %s fehlgeschlagen",
                                                                        ja="ショット %s 失敗",
                                                                        zh="镜头 %s 失败",
                                                                        ko="샷 %s 실패") % nom))
            continue
        instant = debut_rendu + fin * DUREE_RENDU
        if instant <= limite:
            evenements.append((instant, texte("Shot %s delivered", "Plan %s livré",
                                              es="Plano %s entregado",
                                              de="Shot %s geliefert",
                                              ja="ショット %s 納品",
                                              zh="镜头 %s 已交付",
                                              ko="샷 %s 납품") % nom))
    if commande["fin"] == "terminee":
        evenements.append((commande["fin_a"], texte("Render done", "Rendu terminé",
                                                    es="Render terminado",
                                                    de="Rendering fertig",
                                                    ja="レンダリング完了",
                                                    zh="渲染完成",
                                                    ko="렌더링 완료")))
    if commande["fin"] == "echec":
        evenements.append((commande["fin_a"], texte("Render failed: %s charged for the delivered shots", "Échec du rendu : %s facturés pour les plans livrés",
                                                    es="Render fallido: %s cobrados por los planos entregados",
                                                    de="Rendering fehlgeschlagen: %s für die gelieferten Shots berechnet",
                                                    ja="レンダリング失敗：納品されたショットに %s を請求",
                                                    zh="渲染失败：已为交付的镜头扣费 %s",
                                                    ko="렌더링 실패: 납품된 샷에 %s 청구됨")
                           % formats.montant(commande["facture_cents"])))
    if commande["fin"] == "annulee":
        evenements.append((commande["fin_a"], texte("Order cancelled: %s charged for the delivered shots", "Commande annulée : %s facturés pour les plans livrés",
                                                    es="Pedido cancelado: %s cobrados por los planos entregados",
                                                    de="Auftrag abgebrochen: %s für die gelieferten Shots berechnet",
                                                    ja="注文をキャンセル：納品されたショットに %s を請求",
                                                    zh="订单已取消：已为交付的镜头扣费 %s",
                                                    ko="주문 취소됨: 납품된 샷에 %s 청구됨")
                           % formats.montant(commande["facture_cents"])))
    if commande["recuperee"] and commande.get("recup_a"):
        rejetees = _rejetees(etat, commande)
        evenements.append((commande["recup_a"], quantite(
            rejetees, "Frames retrieved and verified, %d rejected for a wrong checksum",
            "Images récupérées et vérifiées, %d rejetée (empreinte fausse)|Images récupérées et vérifiées, %d rejetées (empreinte fausse)",
            es="Fotogramas descargados y verificados, %d rechazado por suma de comprobación incorrecta|"
               "Fotogramas descargados y verificados, %d rechazados por suma de comprobación incorrecta",
            de="Bilder abgerufen und geprüft, %d wegen falscher Prüfsumme verworfen",
            ja="フレームを受け取って検証済み（チェックサムが一致しない %d フレームを除外）",
            zh="帧已取回并校验（%d 帧校验和错误，已拒绝）",
            ko="프레임 받기 및 검증 완료(체크섬이 잘못된 프레임 %d개 거부됨)") if rejetees else texte(
            "Frames retrieved and verified", "Images récupérées et vérifiées",
            es="Fotogramas descargados y verificados",
            de="Bilder abgerufen und geprüft",
            ja="フレームを受け取って検証済み",
            zh="帧已取回并校验",
            ko="프레임 받기 및 검증 완료")))
    evenements.sort(key=lambda e: e[0])
    return [{"heure": "%s %s" % (horloge.date(instant), horloge.heure_secondes(instant)), "texte": t} for instant, t in evenements]


def _detail_termine(etat, commande):
    if not commande["recuperee"]:
        return texte("Click « Retrieve and verify the frames ».", "Cliquez sur « Récupérer et vérifier les images ».",
                     es="Haga clic en «Descargar y verificar los fotogramas».",
                     de="Klicken Sie auf „Bilder abrufen und prüfen“.",
                     ja="「フレームを受け取って検証」をクリックしてください。",
                     zh="请点击“取回并校验帧”。",
                     ko="“프레임 받기 및 검증”을 클릭하세요.")
    if _rejetees(etat, commande):
        return texte("Click « Retrieve and verify the frames » to retrieve the rejected frames again.",
                     "Cliquez sur « Récupérer et vérifier les images » pour récupérer à nouveau les images rejetées.",
                     es="Haga clic en «Descargar y verificar los fotogramas» para volver a descargar los fotogramas rechazados.",
                     de="Klicken Sie auf „Bilder abrufen und prüfen“, um die verworfenen Bilder erneut abzurufen.",
                     ja="除外したフレームをもう一度受け取るには、「フレームを受け取って検証」をクリックしてください。",
                     zh="请点击“取回并校验帧”，重新取回被拒绝的帧。",
                     ko="거부된 프레임을 다시 받으려면 “프레임 받기 및 검증”을 클릭하세요.")
    return ""


def _rejetees(etat, commande):
    """Frames of this order that its last retrieval rejected for a wrong checksum."""
    recup = etat.d["derniere_recup"] or {}
    return recup.get("empreintes_fausses", 0) if recup.get("commande") == commande["id"] else 0


def _titre_livre(etat, commande):
    rejetees = _rejetees(etat, commande)
    if rejetees:
        return quantite(rejetees, "Delivered, except %d frame rejected for a wrong checksum: retrieve it again|"
                                  "Delivered, except %d frames rejected for a wrong checksum: retrieve them again",
                        "Livré, sauf %d image rejetée (empreinte fausse) : récupérez-la à nouveau|"
                        "Livré, sauf %d images rejetées (empreinte fausse) : récupérez-les à nouveau",
                        es="Entregado, salvo %d fotograma rechazado por suma de comprobación incorrecta: vuelva a descargarlo|"
                           "Entregado, salvo %d fotogramas rechazados por suma de comprobación incorrecta: vuelva a descargarlos",
                        de="Geliefert bis auf %d verworfenes Bild (falsche Prüfsumme): Rufen Sie es erneut ab|"
                           "Geliefert bis auf %d verworfene Bilder (falsche Prüfsumme): Rufen Sie sie erneut ab",
                        ja="納品済み（チェックサムが一致しない %d フレームを除外）：もう一度受け取ってください",
                        zh="已交付（%d 帧校验和错误，已拒绝）：请重新取回",
                        ko="납품 완료(체크섬이 잘못된 프레임 %d개 거부됨): 다시 받으세요")
    return texte("Delivered: frames verified in your output folder", "Livré : images vérifiées dans votre dossier de sortie",
                 es="Entregado: fotogramas verificados en su carpeta de salida",
                 de="Geliefert: Bilder in Ihrem Ausgabeordner geprüft",
                 ja="納品済み：フレームは検証済みで出力フォルダーにあります",
                 zh="已交付：帧已校验并位于输出文件夹",
                 ko="납품 완료: 프레임이 검증되어 출력 폴더에 있습니다")


def suivi(etat):
    if not etat.connecte():
        return reponses.erreur_connexion()
    commande = commande_courante(etat)
    if commande is None:
        return {"erreur": texte("No order yet: accept a quote in tab 2.", "Aucune commande pour l'instant : acceptez un devis dans l'onglet 2.",
                                es="Aún no hay pedidos: acepte una cotización en la pestaña 2.",
                                de="Noch kein Auftrag: Nehmen Sie in Registerkarte 2 ein Angebot an.",
                                ja="注文はまだありません。タブ 2 で見積もりを承認してください。",
                                zh="暂无订单：请在选项卡 2 中确认报价。",
                                ko="아직 주문이 없습니다. 탭 2에서 견적을 승인하세요.")}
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
        "attente": (texte("Waiting for the off-peak start", "En attente du départ en heures creuses",
                          es="A la espera del inicio en horas valle",
                          de="Wartet auf den Start in der Nebenzeit",
                          ja="オフピークの開始待ち",
                          zh="等待非高峰时段开始",
                          ko="한산한 시간의 시작 대기 중"),
                    texte("Starts at %s", "Départ à %s",
                          es="Empieza a las %s",
                          de="Start um %s",
                          ja="%s開始",
                          zh="%s 开始",
                          ko="%s 시작") % horloge.heure(commande["depart"])),
        "envoi": (texte("Uploading the project", "Envoi du projet",
                        es="Subiendo el proyecto",
                        de="Projekt wird hochgeladen",
                        ja="プロジェクトをアップロード中",
                        zh="正在上传项目",
                        ko="프로젝트 업로드 중"), ""),
        "rendu": (texte("Rendering on %s", "Rendu sur %s", es="Renderizando en %s", de="Rendering auf %s",
                         ja="%sでレンダリング中", zh="正在 %s上渲染", ko="%s에서 렌더링 중") % _machines(commande["machines"]),
                  texte("Expected end around %s", "Fin prévue vers %s",
                        es="Fin previsto hacia las %s",
                        de="Voraussichtliches Ende gegen %s",
                        ja="%s ごろ終了予定",
                        zh="预计约 %s 结束",
                        ko="%s경 종료 예상") % horloge.heure(fin_rendu)),
        "telechargement": (texte("Render done — retrieving and verifying the frames", "Rendu terminé — récupération et vérification des images",
                                 es="Render terminado — descargando y verificando los fotogramas",
                                 de="Rendering fertig — Bilder werden abgerufen und geprüft",
                                 ja="レンダリング完了 — フレームを受け取って検証中",
                                 zh="渲染完成 — 正在取回并校验帧",
                                 ko="렌더링 완료 — 프레임 받기 및 검증 중"), ""),
        "termine": (_titre_livre(etat, commande)
                    if commande["recuperee"] else texte("Render done — the frames are waiting in the cloud", "Rendu terminé — les images attendent dans le cloud",
                                                        es="Render terminado — los fotogramas esperan en la nube",
                                                        de="Rendering fertig — die Bilder warten in der Cloud",
                                                        ja="レンダリング完了 — フレームはクラウドで待機中",
                                                        zh="渲染完成 — 帧在云端等待取回",
                                                        ko="렌더링 완료 — 프레임이 클라우드에서 대기 중"),
                    _detail_termine(etat, commande)),
        "echec": (texte("Failed: %s", "Échec : %s", es="Fallido: %s", de="Fehlgeschlagen: %s", ja="失敗：%s", zh="失败：%s", ko="실패: %s")
                  % quantite(sum(1 for e in etats_plans.values() if e == "echec"),
                             "%d shot could not be rendered|%d shots could not be rendered",
                             "%d plan n'a pas pu être rendu|%d plans n'ont pas pu être rendus",
                             es="no se pudo renderizar %d plano|no se pudieron renderizar %d planos",
                             de="%d Shot konnte nicht gerendert werden|%d Shots konnten nicht gerendert werden",
                             ja="%d ショットをレンダリングできませんでした", zh="%d 个镜头无法渲染", ko="샷 %d개를 렌더링할 수 없었습니다"),
                  texte("%s charged for the delivered shots; the failed shots are not charged", "%s facturés pour les plans livrés ; les plans en échec ne sont pas facturés",
                        es="%s cobrados por los planos entregados; los planos fallidos no se cobran",
                        de="%s für die gelieferten Shots berechnet; fehlgeschlagene Shots werden nicht berechnet",
                        ja="納品されたショットに %s を請求。失敗したショットは請求しません",
                        zh="已为交付的镜头扣费 %s；失败的镜头不收费",
                        ko="납품된 샷에 %s 청구됨, 실패한 샷은 청구되지 않습니다")
                  % formats.montant(commande["facture_cents"])),
        "annule": (texte("Cancelled", "Annulée",
                         es="Cancelado",
                         de="Abgebrochen",
                         ja="キャンセル済み",
                         zh="已取消",
                         ko="취소됨"), texte("%s charged for the delivered shots", "%s facturés pour les plans livrés",
                                                         es="%s cobrados por los planos entregados",
                                                         de="%s für die gelieferten Shots berechnet",
                                                         ja="納品されたショットに %s を請求",
                                                         zh="已为交付的镜头扣费 %s",
                                                         ko="납품된 샷에 %s 청구됨") % formats.montant(commande["facture_cents"])),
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
        "evenements": _evenements(etat, commande, maintenant),
        "envoi": {"en_cours": phase == "envoi", "total": total_envoi,
                  "fait": round(total_envoi * min(1.0, max(0.0, (maintenant - commande["depart"]) / DUREE_ENVOI)))},
        "prix_cents": commande["prix_cents"],
    }


def _rendre_inutilise(etat, commande, livrees):
    """Gives back what an order that ends short did not consume: the share of its benchmark
    credit for the frames not delivered, and its promo code when nothing was delivered."""
    total = max(1, _images_total(commande))
    credit = commande.get("credit_banc_cents", 0)
    etat.d["credit_banc_cents"] += credit - credit * livrees // total
    if livrees == 0 and commande.get("rabais_pct"):
        etat.d["rabais_pct"] = max(etat.d["rabais_pct"], commande["rabais_pct"])


def annuler(etat):
    if not etat.connecte():
        return reponses.erreur_connexion()
    commande = commande_courante(etat)
    if commande is None or commande["fin"] is not None:
        return {"erreur": texte("No order in progress to cancel.", "Aucune commande en cours à annuler.",
                                es="No hay ningún pedido en curso que cancelar.",
                                de="Kein laufender Auftrag zum Abbrechen.",
                                ja="キャンセルできる進行中の注文はありません。",
                                zh="没有可取消的进行中订单。",
                                ko="취소할 진행 중인 주문이 없습니다.")}
    maintenant = horloge.maintenant()
    livrees = max(_images_livrees(commande, maintenant), _images_recuperees(etat, commande))
    facture = math.ceil(commande["prix_cents"] * livrees / max(1, _images_total(commande)))
    commande.update(fin="annulee", fin_a=maintenant, facture_cents=facture)
    etat.d["compte"]["reserve_cents"] -= commande["prix_cents"]
    _rendre_inutilise(etat, commande, livrees)
    if facture:
        etat.mouvement("rendu", -facture, commande["id"])
    return suivi(etat)


def options(etat):
    return {"auto_recup": vu.retenir(etat, "auto_recup", etat.d["auto_recup"])}


def basculer_auto_recup(etat):
    etat.d["auto_recup"] = vu.basculer(etat, "auto_recup", etat.d["auto_recup"])
    return {"auto_recup": etat.d["auto_recup"]}


def _dossier_commande(etat, commande):
    if commande is not None and len(commande["jobs"]) == 1:
        nom = commande["jobs"][0]["nom"]
        # An order's job is the project's, unless the list changed since: then it comes last.
        return etat_service.dossiers_sortie(etat.d["jobs"] + [{"nom": nom}])[nom]
    return os.path.join(etat_service.dossier_saved(), "MovieRenders")


def ouvrir_dossier(etat):
    dossier = _dossier_commande(etat, commande_courante(etat))
    try:
        os.makedirs(dossier, exist_ok=True)
    except OSError as panne:
        journal.dire("the frames folder %s cannot be created: %s" % (dossier, panne.strerror or panne))
        return {"dossier": dossier, "erreur": _texte_dossier_impossible("ouvrir") % dossier}
    if _effets is not None:
        _effets.ouvrir_dossier(dossier)
    return {"dossier": dossier, "message": texte("Frames folder: %s", "Dossier des images : %s",
                                                 es="Carpeta de fotogramas: %s",
                                                 de="Bilderordner: %s",
                                                 ja="フレームのフォルダー：%s",
                                                 zh="帧所在文件夹：%s",
                                                 ko="프레임 폴더: %s") % dossier}


def _texte_dossier_impossible(cas):
    """What the user is told when the frames folder cannot be made: when opening it, after a
    retrieval by hand, or after an automatic one, which is tried again by itself."""
    if cas == "ouvrir":
        return texte("The frames folder %s cannot be created. Check that it is a folder you can write to, on a connected drive.",
                     "Le dossier des images %s ne peut pas être créé. Vérifiez que c'est un dossier où vous pouvez écrire, sur un disque connecté.",
                     es="No se puede crear la carpeta de fotogramas %s. Compruebe que es una carpeta en la que puede escribir, en una unidad conectada.",
                     de="Der Bilderordner %s kann nicht angelegt werden. Prüfen Sie, ob er ein beschreibbarer Ordner auf einem verbundenen Laufwerk ist.",
                     ja="フレームのフォルダー %s を作成できません。接続されたドライブ上の書き込み可能なフォルダーであることを確認してください。",
                     zh="无法创建帧所在文件夹 %s。请确认它是已连接驱动器上可写入的文件夹。",
                     ko="프레임을 저장할 %s 폴더를 만들 수 없습니다. 연결된 드라이브에 있는 쓰기 가능한 폴더인지 확인하세요.")
    if cas == "automatique":
        return texte("The frames could not be retrieved: the folder %s cannot be created. Check that it is a folder you can write to, on a connected drive; the retrieval is tried again every minute.",
                     "Les images n'ont pas pu être récupérées : le dossier %s ne peut pas être créé. Vérifiez que c'est un dossier où vous pouvez écrire, sur un disque connecté ; la récupération est relancée toutes les minutes.",
                     es="No se han podido descargar los fotogramas: no se puede crear la carpeta %s. Compruebe que es una carpeta en la que puede escribir, en una unidad conectada; la descarga se reintenta cada minuto.",
                     de="Die Bilder konnten nicht abgerufen werden: Der Ordner %s kann nicht angelegt werden. Prüfen Sie, ob er ein beschreibbarer Ordner auf einem verbundenen Laufwerk ist; der Abruf wird jede Minute erneut versucht.",
                     ja="フレームを受け取れませんでした。フォルダー %s を作成できません。接続されたドライブ上の書き込み可能なフォルダーであることを確認してください。受け取りは 1 分ごとに再試行します。",
                     zh="无法取回帧：无法创建文件夹 %s。请确认它是已连接驱动器上可写入的文件夹；每分钟会重新尝试取回。",
                     ko="프레임을 받을 수 없습니다. %s 폴더를 만들 수 없습니다. 연결된 드라이브에 있는 쓰기 가능한 폴더인지 확인하세요. 1분마다 다시 받기를 시도합니다.")
    return texte("The frames could not be retrieved: the folder %s cannot be created. Check that it is a folder you can write to, on a connected drive, then retrieve again.",
                 "Les images n'ont pas pu être récupérées : le dossier %s ne peut pas être créé. Vérifiez que c'est un dossier où vous pouvez écrire, sur un disque connecté, puis récupérez à nouveau.",
                 es="No se han podido descargar los fotogramas: no se puede crear la carpeta %s. Compruebe que es una carpeta en la que puede escribir, en una unidad conectada, y vuelva a descargarlos.",
                 de="Die Bilder konnten nicht abgerufen werden: Der Ordner %s kann nicht angelegt werden. Prüfen Sie, ob er ein beschreibbarer Ordner auf einem verbundenen Laufwerk ist, und rufen Sie die Bilder erneut ab.",
                 ja="フレームを受け取れませんでした。フォルダー %s を作成できません。接続されたドライブ上の書き込み可能なフォルダーであることを確認してから、もう一度受け取ってください。",
                 zh="无法取回帧：无法创建文件夹 %s。请确认它是已连接驱动器上可写入的文件夹，然后重新取回。",
                 ko="프레임을 받을 수 없습니다. %s 폴더를 만들 수 없습니다. 연결된 드라이브에 있는 쓰기 가능한 폴더인지 확인한 다음 다시 받으세요.")


def _recuperation(etat, commande, maintenant, cas):
    """Retrieves the delivered frames of the order into its folder; None when the folder cannot
    be made, which is kept as the last retrieval (`cas`: "automatique" or "manuelle") and logged
    once for that order and folder."""
    dossier = _dossier_commande(etat, commande)
    try:
        os.makedirs(dossier, exist_ok=True)
    except OSError as panne:
        avant = etat.d["derniere_recup"] or {}
        if avant.get("commande") != commande["id"] or avant.get("dossier") != dossier or "echec" not in avant:
            journal.dire("the frames of %s cannot be retrieved: the folder %s cannot be created: %s"
                         % (commande["id"], dossier, panne.strerror or panne))
        etat.d["derniere_recup"] = {"commande": commande["id"], "dossier": dossier, "echec": cas}
        return None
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
        return {"erreur": texte("No order to retrieve.", "Aucune commande à récupérer.",
                                es="No hay ningún pedido que descargar.",
                                de="Kein Auftrag zum Abrufen.",
                                ja="受け取る注文はありません。",
                                zh="没有可取回的订单。",
                                ko="받을 주문이 없습니다.")}
    maintenant = horloge.maintenant()
    if _images_livrees(commande, maintenant) == 0:
        return {"commande": commande["id"], "erreur": texte("No frame delivered yet for this order.", "Aucune image livrée pour cette commande pour l'instant.",
                                                            es="Aún no se ha entregado ningún fotograma de este pedido.",
                                                            de="Für diesen Auftrag wurde noch kein Bild geliefert.",
                                                            ja="この注文で納品されたフレームはまだありません。",
                                                            zh="此订单尚未交付任何帧。",
                                                            ko="이 주문에서 아직 납품된 프레임이 없습니다.")}
    recup = _recuperation(etat, commande, maintenant, "manuelle")
    if recup is None:
        return dernier_recup(etat)
    if commande["fin"] in ("terminee", "echec") and not commande["recuperee"]:
        commande["recuperee"] = True
        commande["recup_a"] = maintenant
    return dict(recup)


def dernier_recup(etat):
    recup = dict(etat.d["derniere_recup"] or {})
    if "echec" in recup:
        return {"commande": recup["commande"], "dossier": recup["dossier"],
                "erreur": _texte_dossier_impossible(recup["echec"]) % recup["dossier"]}
    return recup


def _finir(etat, commande, fin_rendu):
    """The end of the render: the order is charged for what was delivered."""
    livrees = _images_livrees(dict(commande, fin="terminee"), fin_rendu)
    echec = livrees < _images_total(commande)
    facture = math.ceil(commande["prix_cents"] * livrees / max(1, _images_total(commande))) if echec else commande["prix_cents"]
    commande.update(fin="echec" if echec else "terminee", fin_a=fin_rendu, facture_cents=facture)
    etat.d["compte"]["reserve_cents"] -= commande["prix_cents"]
    _rendre_inutilise(etat, commande, livrees)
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
            recup = _recuperation(etat, commande, maintenant, "automatique")
            if recup is None:
                # The frames wait in the cloud; the folder may be mended by then.
                commande["recup_a"] = maintenant + REESSAI_RECUP_S
                continue
            commande["recuperee"] = True
            etat.notifier("livre", "livre", commande=commande["id"], images=recup["images"], dossier=recup["dossier"],
                          rejetees=recup["empreintes_fausses"])
