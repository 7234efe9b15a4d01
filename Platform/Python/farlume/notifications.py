"""Pending notifications, each handed out once, worded in the reply language."""

from . import formats, horloge
from .langues import quantite, texte


def _heure(valeurs):
    """The time of day a notification names, on the clock of the editor that shows it; a state of
    an earlier release kept only the text."""
    instant = horloge.instant_lu(valeurs.get("a"))
    return valeurs["heure"] if instant is None else horloge.heure(instant)


def _rediger(notification):
    valeurs = notification["valeurs"]
    sujet = notification["sujet"]
    if sujet == "bienvenue":
        return (texte("Welcome to Farlume", "Bienvenue sur Farlume",
                      es="Bienvenido a Farlume",
                      de="Willkommen bei Farlume",
                      ja="Farlume へようこそ",
                      zh="欢迎使用 Farlume",
                      ko="Farlume에 오신 것을 환영합니다"),
                texte("Demo account ready with %s of credits.", "Compte de démonstration prêt avec %s de crédits.",
                      es="Cuenta de demostración lista con %s en créditos.",
                      de="Demo-Konto mit %s an Credits bereit.",
                      ja="デモアカウントの準備ができました（クレジット %s）。",
                      zh="演示账户已就绪，含 %s 点数。",
                      ko="데모 계정이 준비되었습니다(크레딧 %s).") % formats.montant(valeurs["cents"]))
    if sujet == "benchmark_fini":
        return (texte("Benchmark done", "Benchmark terminé",
                      es="Benchmark terminado",
                      de="Benchmark abgeschlossen",
                      ja="ベンチマーク完了",
                      zh="基准测试完成",
                      ko="벤치마크 완료"),
                texte("Your firm quote is ready in tab 2.", "Votre devis ferme est prêt dans l'onglet 2.",
                      es="Su cotización firme está lista en la pestaña 2.",
                      de="Ihr Festpreisangebot ist in Registerkarte 2 bereit.",
                      ja="確定見積もりの準備ができました（タブ 2）。",
                      zh="您的确定报价已在选项卡 2 中就绪。",
                      ko="확정 견적이 탭 2에 준비되었습니다."))
    if sujet == "devis_expire":
        return (texte("Quote expiring soon", "Devis bientôt expiré",
                      es="La cotización caduca pronto",
                      de="Angebot läuft bald ab",
                      ja="見積もりの期限が近づいています",
                      zh="报价即将过期",
                      ko="견적 만료 임박"),
                texte("Your quote is valid until %s.", "Votre devis est valable jusqu'à %s.",
                      es="Su cotización es válida hasta las %s.",
                      de="Ihr Angebot gilt bis %s.",
                      ja="見積もりの有効期限は %s です。",
                      zh="您的报价有效期至 %s。",
                      ko="견적은 %s까지 유효합니다.") % _heure(valeurs))
    if sujet == "session_fin":
        return (texte("GPU session ending", "Fin de session GPU",
                      es="La sesión de GPU termina pronto",
                      de="GPU-Sitzung endet bald",
                      ja="GPU セッションがまもなく終了",
                      zh="GPU 会话即将结束",
                      ko="GPU 세션 종료 임박"),
                texte("Your cards stop at %s; extend the session if you need more time.", "Vos cartes s'arrêtent à %s ; prolongez la session s'il vous faut plus de temps.",
                      es="Sus tarjetas se detienen a las %s; prolongue la sesión si necesita más tiempo.",
                      de="Ihre Karten stoppen um %s; verlängern Sie die Sitzung, wenn Sie mehr Zeit brauchen.",
                      ja="予約したカードは %s に停止します。時間が足りない場合はセッションを延長してください。",
                      zh="您预留的显卡将于 %s 停止；如需更多时间，请延长会话。",
                      ko="예약한 카드는 %s에 중지됩니다. 시간이 더 필요하면 세션을 연장하세요.") % _heure(valeurs))
    if sujet == "rendu_fini":
        return (texte("Render %s done", "Rendu %s terminé",
                      es="Render %s terminado",
                      de="Rendering %s fertig",
                      ja="レンダリング %s 完了",
                      zh="渲染 %s 完成",
                      ko="렌더링 %s 완료") % valeurs["commande"],
                texte("Your frames are waiting in the cloud: retrieve them in tab 3.", "Vos images attendent dans le cloud : récupérez-les dans l'onglet 3.",
                      es="Sus fotogramas esperan en la nube: descárguelos en la pestaña 3.",
                      de="Ihre Bilder warten in der Cloud: Rufen Sie sie in Registerkarte 3 ab.",
                      ja="フレームがクラウドで待機しています。タブ 3 で受け取ってください。",
                      zh="您的帧在云端等待：请在选项卡 3 中取回。",
                      ko="프레임이 클라우드에서 대기 중입니다. 탭 3에서 받으세요."))
    if sujet == "rendu_echec":
        return (texte("Render %s failed", "Échec du rendu %s",
                      es="Render %s fallido",
                      de="Rendering %s fehlgeschlagen",
                      ja="レンダリング %s 失敗",
                      zh="渲染 %s 失败",
                      ko="렌더링 %s 실패") % valeurs["commande"],
                texte("Some shots could not be rendered; only the delivered shots are charged.",
                      "Certains plans n'ont pas pu être rendus ; seuls les plans livrés sont facturés.",
                      es="Algunos planos no se han podido renderizar; solo se cobran los planos entregados.",
                      de="Einige Shots konnten nicht gerendert werden; nur die gelieferten Shots werden berechnet.",
                      ja="一部のショットをレンダリングできませんでした。請求は納品されたショットのみです。",
                      zh="部分镜头无法渲染；仅对已交付的镜头收费。",
                      ko="일부 샷을 렌더링할 수 없었습니다. 납품된 샷만 청구됩니다."))
    if sujet == "livre":
        titre = texte("Render %s delivered", "Rendu %s livré",
                      es="Render %s entregado",
                      de="Rendering %s geliefert",
                      ja="レンダリング %s 納品",
                      zh="渲染 %s 已交付",
                      ko="렌더링 %s 납품") % valeurs["commande"]
        rejetees = valeurs.get("rejetees", 0)
        if rejetees:
            return (titre, texte("%s frames retrieved and verified, %s.", "%s images récupérées et vérifiées, %s.",
                                 es="%s fotogramas descargados y verificados, %s.",
                                 de="%s Bilder abgerufen und geprüft, %s.",
                                 ja="%s フレームを受け取って検証しました。%s。",
                                 zh="已取回并校验 %s 帧，%s。",
                                 ko="%s프레임 받기 및 검증 완료, %s.") % (valeurs["images"], quantite(
                rejetees, "%d rejected for a wrong checksum: retrieve it again in tab 3|%d rejected for a wrong checksum: retrieve them again in tab 3",
                "%d rejetée (empreinte fausse) : récupérez-la à nouveau dans l'onglet 3|%d rejetées (empreinte fausse) : récupérez-les à nouveau dans l'onglet 3",
                es="%d rechazado por suma de comprobación incorrecta: vuelva a descargarlo en la pestaña 3|"
                   "%d rechazados por suma de comprobación incorrecta: vuelva a descargarlos en la pestaña 3",
                de="%d wegen falscher Prüfsumme verworfen: Rufen Sie es in Registerkarte 3 erneut ab|"
                   "%d wegen falscher Prüfsumme verworfen: Rufen Sie sie in Registerkarte 3 erneut ab",
                ja="チェックサムが一致しない %d フレームを除外しました。タブ 3 でもう一度受け取ってください",
                zh="%d 帧校验和错误，已拒绝：请在选项卡 3 中重新取回",
                ko="체크섬이 잘못된 프레임 %d개 거부됨: 탭 3에서 다시 받으세요")))
        return (titre,
                texte("%s frames retrieved and verified.", "%s images récupérées et vérifiées.",
                      es="%s fotogramas descargados y verificados.",
                      de="%s Bilder abgerufen und geprüft.",
                      ja="%s フレームを受け取って検証しました。",
                      zh="已取回并校验 %s 帧。",
                      ko="%s프레임 받기 및 검증 완료.") % valeurs["images"])
    if sujet == "etat_mis_de_cote":
        return (texte("Service state set aside", "État du service mis de côté",
                      es="Estado del servicio guardado aparte",
                      de="Dienstzustand beiseitegelegt",
                      ja="サービスの状態を退避しました",
                      zh="服务状态已另存",
                      ko="서비스 상태를 따로 보관함"),
                texte("The saved state could not be used; it was kept as %s and a fresh state has started.",
                      "L'état enregistré était inutilisable ; il a été gardé sous %s et un nouvel état a commencé.",
                      es="No se ha podido usar el estado guardado; se ha conservado como %s y se ha empezado con un estado nuevo.",
                      de="Der gespeicherte Zustand war nicht verwendbar; er wurde als %s aufbewahrt, und es wurde ein neuer Zustand angelegt.",
                      ja="保存された状態を使用できませんでした。%s として保管し、新しい状態で開始しました。",
                      zh="无法使用已保存的状态；已另存为 %s，并以新状态开始。",
                      ko="저장된 상태를 사용할 수 없어 %s 파일로 보관하고 새 상태로 시작했습니다.") % valeurs["chemin"])
    return ("Farlume", sujet)


def verifier_notifications(etat):
    attente, etat.d["notifications"] = etat.d["notifications"], []
    liste = []
    for notification in attente:
        titre, corps = _rediger(notification)
        element = {"type": notification["type"], "titre": titre, "texte": corps}
        if notification["valeurs"].get("dossier"):
            element["dossier"] = notification["valeurs"]["dossier"]
        liste.append(element)
    return {"notifications": liste}
