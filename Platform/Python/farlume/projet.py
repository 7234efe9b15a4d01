"""The open project as the service knows it: settings, cloud copy and the
user's other computers."""

import json
import os

from . import etat as etat_service
from . import formats, horloge, vu
from .langues import particules, quantite, texte
from .reponses import erreur_connexion

STOCKAGE_INCLUS = 50_000_000_000
COUT_GO_MOIS_CENTS = 2
RYTHMES = ("essais", "ponctuel", "regulier")
LONGUEUR_MAX_INTENTION = 40
# The settings the window edits and sends back whole.
REGLAGES = ("intentions", "rythme", "budget_cents", "confidentiel", "envoi_avance")


def nom_projet():
    return os.path.basename(etat_service.dossier_projet()) or "Demo"


def cout_stockage_mois_cents(octets):
    au_dela = max(0, octets - STOCKAGE_INCLUS)
    return round(au_dela / 1e9 * COUT_GO_MOIS_CENTS, 2)


def depense_cents(etat):
    return sum(c.get("facture_cents", 0) for c in etat.d["commandes"])


def texte_compatibilite(compat):
    if compat == "partiel":
        return texte("Partly ready: Unreal Engine 5.9 runs in the cloud, but the plugin HairStrands Pro of this project is not there yet; "
                     "shots that use it render without it.",
                     "Prêt en partie : Unreal Engine 5.9 tourne dans le cloud, mais le plugin HairStrands Pro de ce projet n'y est pas encore ; "
                     "les plans qui l'utilisent sont rendus sans lui.",
                     es="Listo en parte: Unreal Engine 5.9 funciona en la nube, pero el plugin HairStrands Pro de este proyecto todavía no; los planos que lo usan se renderizan sin él.",
                     de="Teilweise bereit: Unreal Engine 5.9 läuft in der Cloud, das Plugin HairStrands Pro dieses Projekts aber noch nicht; Shots, die es nutzen, werden ohne es gerendert.",
                     ja="一部対応：Unreal Engine 5.9 はクラウドで動作しますが、このプロジェクトのプラグイン HairStrands Pro はまだありません。それを使うショットはプラグインなしでレンダリングされます。",
                     zh="部分就绪：Unreal Engine 5.9 可在云端运行，但此项目的插件 HairStrands Pro 尚不可用；使用它的镜头将在没有它的情况下渲染。",
                     ko="일부 준비됨: Unreal Engine 5.9는 클라우드에서 실행되지만 이 프로젝트의 플러그인 HairStrands Pro는 아직 없습니다. 이 플러그인을 쓰는 샷은 플러그인 없이 렌더링됩니다.")
    if compat == "pas_encore":
        return texte("Not yet: this build of Unreal Engine 5.9 is not in the cloud yet; it usually comes within a week of its release.",
                     "Pas encore : ce build d'Unreal Engine 5.9 n'est pas encore dans le cloud ; il arrive d'habitude dans la semaine qui suit sa sortie.",
                     es="Todavía no: esta compilación de Unreal Engine 5.9 aún no está en la nube; suele llegar en la semana siguiente a su publicación.",
                     de="Noch nicht: Dieser Build von Unreal Engine 5.9 ist noch nicht in der Cloud; er kommt meist innerhalb einer Woche nach Erscheinen.",
                     ja="未対応：この Unreal Engine 5.9 のビルドはまだクラウドにありません。通常はリリースから 1 週間以内に対応します。",
                     zh="尚不可用：此 Unreal Engine 5.9 构建尚未上云；通常在发布后一周内提供。",
                     ko="아직 안 됨: 이 Unreal Engine 5.9 빌드는 아직 클라우드에 없습니다. 보통 출시 후 1주 안에 제공됩니다.")
    return texte("Ready: Unreal Engine 5.9 runs in the cloud for this project.", "Prêt : Unreal Engine 5.9 tourne dans le cloud pour ce projet.",
                 es="Listo: Unreal Engine 5.9 funciona en la nube para este proyecto.",
                 de="Bereit: Unreal Engine 5.9 läuft für dieses Projekt in der Cloud.",
                 ja="対応済み：このプロジェクトの Unreal Engine 5.9 はクラウドで動作します。",
                 zh="已就绪：此项目的 Unreal Engine 5.9 可在云端运行。",
                 ko="준비됨: 이 프로젝트의 Unreal Engine 5.9가 클라우드에서 실행됩니다.")


def projet_etat(etat):
    if not etat.connecte():
        reponse = erreur_connexion()
        reponse.update(connecte=False, message=texte("The project's settings are kept with your account.", "Les réglages du projet sont gardés avec votre compte.",
                                                     es="Los ajustes del proyecto se guardan con su cuenta.",
                                                     de="Die Projekteinstellungen werden mit Ihrem Konto gespeichert.",
                                                     ja="プロジェクト設定はアカウントに保存されます。",
                                                     zh="项目设置随您的账户保存。",
                                                     ko="프로젝트 설정은 계정에 저장됩니다."))
        return reponse
    projet = etat.d["projet"]
    commandes = etat.d["commandes"]
    depense = depense_cents(etat)
    stockes = projet["octets_stockes"] if projet["copie"] != "retiree" else 0
    compat = projet.get("compat", "pret")
    reponse = {
        "connecte": True,
        "nom": nom_projet(),
        "compat_etat": compat,
        "compat_texte": texte_compatibilite(compat),
        "intentions": list(projet["intentions"]),
        "rythme": projet["rythme"],
        "confidentiel": projet["confidentiel"],
        "envoi_avance": projet["envoi_avance"],
        "budget_cents": projet["budget_cents"],
        "commandes": str(len(commandes)),
        "en_cours": str(sum(1 for c in commandes if c["fin"] is None)),
        "depense_cents": depense,
        "octets_stockes": stockes,
        "cout_stockage_mois_cents": cout_stockage_mois_cents(stockes),
        "copie": projet["copie"],
        "derniere_utilisation": horloge.date_heure(projet["derniere_utilisation"]) if projet["derniere_utilisation"] else "",
    }
    if projet["budget_cents"] >= 0:
        reponse["budget_reste_cents"] = projet["budget_cents"] - depense
    vu.retenir(etat, "reglages", {cle: projet[cle] for cle in REGLAGES})
    return reponse


def projet_retirer(etat):
    if not etat.connecte():
        return erreur_connexion()
    projet = etat.d["projet"]
    if projet["copie"] == "retiree" or projet["octets_stockes"] <= 0:
        return {"erreur": texte("This project has no copy in the cloud.", "Ce projet n'a pas de copie dans le cloud.",
                                es="Este proyecto no tiene copia en la nube.",
                                de="Dieses Projekt hat keine Kopie in der Cloud.",
                                ja="このプロジェクトのコピーはクラウドにありません。",
                                zh="此项目在云端没有副本。",
                                ko="이 프로젝트는 클라우드에 사본이 없습니다.")}
    commande = etat.d["commandes"][-1] if etat.d["commandes"] else None
    if commande is not None and commande["fin"] is None:
        return {"erreur": texte("An order of this project is running: the copy is kept until it ends.",
                                "Une commande de ce projet est en cours : la copie est gardée jusqu'à sa fin.",
                                es="Hay un pedido de este proyecto en curso: la copia se conserva hasta que termine.",
                                de="Ein Auftrag dieses Projekts läuft: Die Kopie bleibt bis zu seinem Ende erhalten.",
                                ja="このプロジェクトの注文が実行中です。終了するまでコピーは残ります。",
                                zh="此项目有订单正在进行：副本将保留到订单结束。",
                                ko="이 프로젝트의 주문이 진행 중입니다. 끝날 때까지 사본이 유지됩니다.")}
    libere = projet["octets_stockes"]
    projet.update(copie="retiree", octets_stockes=0)
    return {"message": texte("Copy removed from the cloud (%s freed).", "Copie retirée du cloud (%s libérés).",
                             es="Copia retirada de la nube (%s liberados).",
                             de="Kopie aus der Cloud entfernt (%s freigegeben).",
                             ja="クラウドからコピーを削除しました（%s 解放）。",
                             zh="已从云端移除副本（释放 %s）。",
                             ko="클라우드에서 사본을 제거했습니다(%s 확보).") % formats.taille(libere),
            "consequences": [texte("No more storage is billed for this project.", "Plus aucun stockage n'est facturé pour ce projet.",
                                   es="El almacenamiento de este proyecto deja de cobrarse.",
                                   de="Für dieses Projekt wird kein Speicher mehr berechnet.",
                                   ja="このプロジェクトのストレージ料金はかからなくなります。",
                                   zh="此项目不再收取存储费用。",
                                   ko="이 프로젝트에 더 이상 저장 요금이 청구되지 않습니다."),
                             texte("The next render uploads the whole project again.", "Le prochain rendu enverra de nouveau tout le projet.",
                                   es="El próximo render volverá a subir todo el proyecto.",
                                   de="Das nächste Rendering lädt das ganze Projekt erneut hoch.",
                                   ja="次回のレンダリングではプロジェクト全体を再びアップロードします。",
                                   zh="下次渲染将重新上传整个项目。",
                                   ko="다음 렌더링 때 프로젝트 전체를 다시 업로드합니다.")]}


def _refus_reglages():
    return {"erreur": texte("The project settings could not be read. Try again; if it keeps happening, update the plugin.",
                            "Les réglages du projet n'ont pas pu être lus. Réessayez ; si cela continue, mettez le plugin à jour.",
                            es="No se han podido leer los ajustes del proyecto. Inténtelo de nuevo; si continúa, actualice el plugin.",
                            de="Die Projekteinstellungen konnten nicht gelesen werden. Versuchen Sie es erneut; wenn es weiter auftritt, aktualisieren Sie das Plugin.",
                            ja="プロジェクト設定を読み込めませんでした。もう一度お試しください。続く場合はプラグインを更新してください。",
                            zh="无法读取项目设置。请重试；如果仍然出现，请更新插件。",
                            ko="프로젝트 설정을 읽을 수 없습니다. 다시 시도하세요. 계속되면 플러그인을 업데이트하세요.")}


def _changements_appliques(stockes, montres, envoyes):
    """The stored settings with what the saving editor changed from what it was shown, so that
    what another editor saved in between stands. An intention is added or removed on its own."""
    if montres is None:
        return dict(envoyes)
    voulu = {}
    for cle, valeur in envoyes.items():
        if cle == "intentions":
            retirees = set(montres[cle]) - set(valeur)
            gardees = [i for i in stockes[cle] if i not in retirees]
            voulu[cle] = gardees + [i for i in valeur if i not in montres[cle] and i not in gardees]
        else:
            voulu[cle] = valeur if valeur != montres[cle] else stockes[cle]
    return voulu


def projet_enregistrer(etat, document):
    if not etat.connecte():
        return erreur_connexion()
    try:
        reglages = json.loads(document)
    except ValueError:
        return _refus_reglages()
    if not isinstance(reglages, dict):
        return _refus_reglages()
    intentions, rythme, budget = reglages.get("intentions"), reglages.get("rythme"), reglages.get("budget")
    confidentiel, envoi_avance = reglages.get("confidentiel"), reglages.get("envoi_avance")
    if (not isinstance(intentions, list) or not all(isinstance(i, str) for i in intentions) or len(intentions) > 10
            or not isinstance(rythme, str) or len(rythme) > 40 or not isinstance(budget, str)
            or not isinstance(confidentiel, bool) or not isinstance(envoi_avance, bool)):
        return _refus_reglages()
    projet = etat.d["projet"]
    # Lengths are checked on the form that is stored (lowercasing may lengthen a text); what the
    # window sends back as it received it is never refused.
    intentions = list(dict.fromkeys(i.lower() for i in intentions))
    if any(len(i) > LONGUEUR_MAX_INTENTION and i not in projet["intentions"] for i in intentions):
        return _refus_reglages()
    budget_cents = -1
    if budget.strip():
        budget_cents = formats.montant_saisi(budget.replace("$", "").replace("US", "").replace(" ", "").replace("\u00a0", ""))
        if budget_cents is None:
            return {"erreur": texte("Budget not understood: write an amount in US dollars, for example 25 or 12.50.",
                                    "Budget non compris : écrivez un montant en dollars US, par exemple 25 ou 12,50.",
                                    es="Presupuesto no reconocido: escriba un importe en dólares estadounidenses, por ejemplo 25 o 12.50.",
                                    de="Budget nicht erkannt: Geben Sie einen Betrag in US-Dollar ein, zum Beispiel 25 oder 12.50.",
                                    ja="予算を認識できません。米ドルで金額を入力してください（例：25 または 12.50）。",
                                    zh="无法识别预算：请以美元填写金额，例如 25 或 12.50。",
                                    ko="예산을 인식할 수 없습니다. 미국 달러로 금액을 입력하세요(예: 25 또는 12.50).")}
    voulu = _changements_appliques(projet, vu.vu(etat, "reglages"), {
        "intentions": intentions, "rythme": rythme, "budget_cents": budget_cents,
        "confidentiel": confidentiel, "envoi_avance": envoi_avance})
    intentions, rythme, budget_cents, confidentiel = voulu["intentions"], voulu["rythme"], voulu["budget_cents"], voulu["confidentiel"]
    autorise = not confidentiel and bool({"rendu", "campagne"} & set(intentions))
    nouveau = dict(voulu, envoi_avance=voulu["envoi_avance"] and autorise)
    consequences = []
    if nouveau["confidentiel"] != projet["confidentiel"]:
        consequences.append(texte("The project stays on this computer: cloud renders and background upload are off for it.",
                                  "Le projet reste sur cet ordinateur : rendus dans le cloud et envoi en arrière-plan coupés.",
                                  es="El proyecto se queda en este equipo: los renders en la nube y la subida en segundo plano están desactivados para él.",
                                  de="Das Projekt bleibt auf diesem Computer: Cloud-Renderings und Hochladen im Hintergrund sind dafür aus.",
                                  ja="プロジェクトはこのコンピューターに留まります。クラウドレンダリングとバックグラウンドのアップロードはオフです。",
                                  zh="项目保留在此电脑上：已关闭它的云端渲染和后台上传。",
                                  ko="프로젝트는 이 컴퓨터에 남습니다. 클라우드 렌더링과 백그라운드 업로드가 꺼집니다.")
                            if confidentiel else texte("Cloud renders are possible again for this project.", "Les rendus dans le cloud sont de nouveau possibles pour ce projet.",
                                                       es="Los renders en la nube vuelven a ser posibles para este proyecto.",
                                                       de="Cloud-Renderings sind für dieses Projekt wieder möglich.",
                                                       ja="このプロジェクトで再びクラウドレンダリングができます。",
                                                       zh="此项目可再次使用云端渲染。",
                                                       ko="이 프로젝트에서 다시 클라우드 렌더링을 할 수 있습니다."))
    if nouveau["envoi_avance"] != projet["envoi_avance"]:
        consequences.append(texte("The project uploads ahead while your computer is idle.", "Le projet est envoyé à l'avance quand l'ordinateur est inactif.",
                                  es="El proyecto se sube por adelantado mientras su equipo está inactivo.",
                                  de="Das Projekt wird vorab hochgeladen, während Ihr Computer im Leerlauf ist.",
                                  ja="コンピューターがアイドル状態の間にプロジェクトを事前にアップロードします。",
                                  zh="电脑空闲时提前上传项目。",
                                  ko="컴퓨터가 유휴 상태일 때 프로젝트를 미리 업로드합니다.")
                            if nouveau["envoi_avance"] else texte("No upload ahead: renders start after the upload.", "Pas d'envoi à l'avance : les rendus partent après l'envoi.",
                                                                  es="Sin subida por adelantado: los renders empiezan tras la subida.",
                                                                  de="Kein Hochladen vorab: Renderings starten nach dem Hochladen.",
                                                                  ja="事前アップロードなし：レンダリングはアップロード後に始まります。",
                                                                  zh="不提前上传：渲染在上传完成后开始。",
                                                                  ko="미리 업로드 안 함: 렌더링은 업로드 후에 시작됩니다."))
    if budget_cents != projet["budget_cents"]:
        consequences.append(particules(texte("Renders stop and ask you before going over %s.", "Les rendus s'arrêtent et vous demandent avant de dépasser %s.",
                                             es="Antes de superar %s, los renders se pausan y piden su confirmación.",
                                             de="Vor dem Überschreiten von %s halten die Renderings an und warten auf Ihre Bestätigung.",
                                             ja="%s を超える前にレンダリングを止めて確認します。",
                                             zh="超过 %s 前，渲染会暂停并征求您的同意。",
                                             ko="%s을(를) 넘기 전에 렌더링을 멈추고 확인을 요청합니다.") % formats.montant(budget_cents))
                            if budget_cents >= 0 else texte("No budget: every render still has its firm price before launch.",
                                                             "Pas de budget : chaque rendu garde son prix ferme avant lancement.",
                                                            es="Sin presupuesto: cada render sigue teniendo su precio firme antes de iniciarse.",
                                                            de="Kein Budget: Jedes Rendering hat weiterhin vor dem Start seinen Festpreis.",
                                                            ja="予算なし：どのレンダリングも開始前に価格が確定します。",
                                                            zh="无预算：每次渲染仍在启动前确定价格。",
                                                            ko="예산 없음: 모든 렌더링은 여전히 시작 전에 가격이 확정됩니다."))
        depense = depense_cents(etat)
        if 0 <= budget_cents <= depense:
            consequences.append(particules(texte("This project has already spent %s: the next render asks you before it starts.",
                                                 "Ce projet a déjà dépensé %s : le prochain rendu vous demandera avant de partir.",
                                                 es="En este proyecto ya se han gastado %s: el próximo render pedirá su confirmación antes de empezar.",
                                                 de="Für dieses Projekt wurden bereits %s ausgegeben: Das nächste Rendering wartet vor dem Start auf Ihre Bestätigung.",
                                                 ja="このプロジェクトではすでに %s を使用しています。次回のレンダリングは開始前に確認します。",
                                                 zh="此项目已花费 %s：下次渲染开始前会征求您的同意。",
                                                 ko="이 프로젝트에 이미 %s을(를) 썼습니다. 다음 렌더링은 시작 전에 확인을 요청합니다.") % formats.montant(depense)))
    if nouveau["rythme"] != projet["rythme"] and rythme in RYTHMES:
        consequences.append(texte("Storage of the cloud copy follows your rhythm: kept between renders.", "Le stockage de la copie suit votre rythme : gardée entre les rendus.",
                                  es="El almacenamiento de la copia en la nube sigue su ritmo: se conserva entre renders.",
                                  de="Die Cloud-Kopie richtet sich nach Ihrem Rhythmus: Die Kopie bleibt zwischen den Renderings erhalten.",
                                  ja="クラウド上のコピーは作業のペースに合わせて保管：レンダリングの間も残します。",
                                  zh="云端副本的存储按您的节奏：在两次渲染之间保留。",
                                  ko="클라우드 사본 저장은 작업 주기에 맞춥니다. 렌더링 사이에도 유지됩니다.")
                            if rythme == "regulier" else texte("The cloud copy is removed after 30 days without a render.", "La copie dans le cloud est retirée après 30 jours sans rendu.",
                                                               es="La copia en la nube se retira tras 30 días sin renders.",
                                                               de="Die Cloud-Kopie wird nach 30 Tagen ohne Rendering entfernt.",
                                                               ja="レンダリングのない状態が 30 日続くと、クラウド上のコピーを削除します。",
                                                               zh="30 天内没有渲染，云端副本将被移除。",
                                                               ko="렌더링 없이 30일이 지나면 클라우드 사본이 제거됩니다."))
    changement = any(projet[cle] != valeur for cle, valeur in nouveau.items())
    projet.update(nouveau)
    if not changement:
        return {"message": texte("Nothing changed.", "Rien n'a changé.",
                                 es="Nada ha cambiado.",
                                 de="Nichts geändert.",
                                 ja="変更はありません。",
                                 zh="没有更改。",
                                 ko="변경 사항이 없습니다."), "consequences": []}
    return {"message": texte("Settings saved.", "Réglages enregistrés.",
                             es="Ajustes guardados.",
                             de="Einstellungen gespeichert.",
                             ja="設定を保存しました。",
                             zh="设置已保存。",
                             ko="설정이 저장되었습니다."), "consequences": consequences}


def _conflit_revenu(partage):
    """The other computer may change the same files again after a conflict was settled."""
    revient_a = partage.get("conflit_revient_a")
    if not partage["conflit"] and revient_a is not None and horloge.maintenant() >= revient_a:
        partage.update(conflit=True, reglement="", conflit_depuis=revient_a, conflit_revient_a=None)


def partage_etat(etat):
    if not etat.connecte():
        return erreur_connexion()
    partage = etat.d["partage"]
    if partage.get("indisponible"):
        return {"erreur": texte("The sync service does not answer. Try again in a moment.", "Le service de synchronisation ne répond pas. Réessayez dans un instant.",
                                es="El servicio de sincronización no responde. Vuelva a intentarlo dentro de un momento.",
                                de="Der Synchronisierungsdienst antwortet nicht. Versuchen Sie es gleich noch einmal.",
                                ja="同期サービスが応答しません。しばらくしてからもう一度お試しください。",
                                zh="同步服务没有响应。请稍后再试。",
                                ko="동기화 서비스가 응답하지 않습니다. 잠시 후 다시 시도하세요.")}
    _conflit_revenu(partage)
    demo = etat_service.projet_demo()
    distant = demo["ordinateur_distant"]
    ordinateur = partage.get("ordinateur", "")
    reponse = {
        "moteur": texte("Unreal Engine 5.9 on both computers.", "Unreal Engine 5.9 sur les deux ordinateurs.",
                        es="Unreal Engine 5.9 en los dos equipos.",
                        de="Unreal Engine 5.9 auf beiden Computern.",
                        ja="どちらのコンピューターも Unreal Engine 5.9 です。",
                        zh="两台电脑均为 Unreal Engine 5.9。",
                        ko="두 컴퓨터 모두 Unreal Engine 5.9."),
        "conflit": partage["conflit"],
        "agent": partage["agent"],
        "aide": texte("Your projects follow you: open one on another computer and its latest version is there.",
                      "Vos projets vous suivent : ouvrez-en un sur un autre ordinateur et sa dernière version y est.",
                      es="Sus proyectos le acompañan: abra uno en otro equipo y allí estará su última versión.",
                      de="Ihre Projekte sind überall verfügbar: Öffnen Sie eines auf einem anderen Computer, und die neueste Version ist da.",
                      ja="プロジェクトはどのコンピューターでも使えます。別のコンピューターで開くと最新版がそろっています。",
                      zh="您的项目随您而行：在另一台电脑上打开，即是最新版本。",
                      ko="어느 컴퓨터에서나 프로젝트를 이어서 작업할 수 있습니다. 다른 컴퓨터에서 열면 최신 버전이 그대로 있습니다."),
    }
    if ordinateur == "version_differente":
        # Nothing moves between two engine versions, conflict or not.
        reponse.update(
            conflit=False, couleur="ko",
            texte=texte("Sync stopped: %s opens this project with another version of Unreal.", "Synchronisation arrêtée : %s ouvre ce projet avec une autre version d'Unreal.",
                        es="Sincronización detenida: %s abre este proyecto con otra versión de Unreal.",
                        de="Synchronisierung angehalten: %s öffnet dieses Projekt mit einer anderen Unreal-Version.",
                        ja="同期を停止しました：%s がこのプロジェクトを別のバージョンの Unreal で開いています。",
                        zh="同步已停止：%s 使用另一版本的 Unreal 打开此项目。",
                        ko="동기화 중지됨: %s에서 이 프로젝트를 다른 버전의 Unreal로 엽니다.") % distant,
            moteur=texte("Unreal Engine 5.9 here, 5.8 on %s: open the project there with 5.9 and sync starts again.",
                         "Unreal Engine 5.9 ici, 5.8 sur %s : ouvrez-y le projet avec la 5.9 et la synchronisation reprend.",
                         es="Unreal Engine 5.9 aquí, 5.8 en %s: abra allí el proyecto con 5.9 y la sincronización se reanudará.",
                         de="Unreal Engine 5.9 hier, 5.8 auf %s: Öffnen Sie das Projekt dort mit 5.9, dann läuft die Synchronisierung wieder.",
                         ja="こちらは Unreal Engine 5.9、%s は 5.8 です。あちらで 5.9 を使ってプロジェクトを開くと同期が再開します。",
                         zh="此处为 Unreal Engine 5.9，%s 上为 5.8：请在那台电脑上用 5.9 打开项目，同步即会恢复。",
                         ko="여기는 Unreal Engine 5.9, %s에서는 5.8입니다. 그쪽에서 5.9로 프로젝트를 열면 동기화가 다시 시작됩니다.") % distant)
    elif partage["conflit"]:
        depuis = partage.get("conflit_depuis")
        reponse.update(
            texte=texte("Files differ between this computer and %s.", "Des fichiers diffèrent entre cet ordinateur et %s.",
                        es="Hay archivos distintos entre este equipo y %s.",
                        de="Dateien unterscheiden sich zwischen diesem Computer und %s.",
                        ja="このコンピューターと %s でファイルが異なります。",
                        zh="此电脑与 %s 之间的文件不一致。",
                        ko="이 컴퓨터와 %s의 파일이 다릅니다.") % distant,
            couleur="av",
            ailleurs=(texte("%s changed these files at %s while you were working here.", "%s a modifié ces fichiers à %s pendant que vous travailliez ici.",
                            es="%s cambió estos archivos a las %s mientras usted trabajaba aquí.",
                            de="%s hat diese Dateien um %s geändert, während Sie hier gearbeitet haben.",
                            ja="こちらで作業中に、%s がこれらのファイルを %s に変更しました。",
                            zh="您在此处工作时，%s 于 %s 更改了这些文件。",
                            ko="여기서 작업하는 동안 %s에서 %s에 이 파일을 변경했습니다.")
                      % (distant, horloge.heure(depuis)) if depuis is not None else
                      texte("%s changed these files while you were working here.", "%s a modifié ces fichiers pendant que vous travailliez ici.",
                            es="%s cambió estos archivos mientras usted trabajaba aquí.",
                            de="%s hat diese Dateien geändert, während Sie hier gearbeitet haben.",
                            ja="こちらで作業中に、%s がこれらのファイルを変更しました。",
                            zh="您在此处工作时，%s 更改了这些文件。",
                            ko="여기서 작업하는 동안 %s에서 이 파일을 변경했습니다.") % distant),
            fichiers=list(partage.get("fichiers") or demo["fichiers_en_conflit"]),
            garder=texte("Keep this computer's files", "Garder les fichiers de cet ordinateur",
                         es="Conservar los archivos de este equipo",
                         de="Dateien dieses Computers behalten",
                         ja="このコンピューターのファイルを残す",
                         zh="保留此电脑的文件",
                         ko="이 컴퓨터의 파일 유지"),
            prendre=texte("Take the files of %s", "Prendre les fichiers de %s",
                          es="Tomar los archivos de %s",
                          de="Dateien von %s übernehmen",
                          ja="%s のファイルを使う",
                          zh="采用 %s 的文件",
                          ko="%s의 파일 가져오기") % distant)
    elif ordinateur == "hors_ligne":
        reponse.update(
            couleur="info",
            texte=texte("%s is off: your changes reach it when it is back on.", "%s est éteint : vos changements lui parviendront à son retour.",
                        es="%s está apagado: sus cambios le llegarán cuando vuelva a encenderse.",
                        de="%s ist aus: Ihre Änderungen kommen an, sobald er wieder läuft.",
                        ja="%s は電源が切れています。再び起動したときに変更が届きます。",
                        zh="%s 已关机：重新开机后即会收到您的更改。",
                        ko="%s 컴퓨터가 꺼져 있습니다. 다시 켜지면 변경 사항이 도착합니다.") % distant)
        vu_a = partage.get("vu_a")
        if vu_a is not None:
            reponse["ailleurs"] = texte("Last seen %s.", "Vu pour la dernière fois le %s.",
                                        es="Visto por última vez: %s.",
                                        de="Zuletzt gesehen: %s.",
                                        ja="最終確認：%s。",
                                        zh="上次在线：%s。",
                                        ko="마지막 확인: %s.") % horloge.date_heure(vu_a)
    else:
        reponse.update(texte=texte("The project is the same on your 2 computers.", "Le projet est le même sur vos 2 ordinateurs.",
                                   es="El proyecto es el mismo en sus 2 equipos.",
                                   de="Das Projekt ist auf Ihren 2 Computern gleich.",
                                   ja="2 台のコンピューターのプロジェクトは同じ内容です。",
                                   zh="您的 2 台电脑上的项目一致。",
                                   ko="두 컴퓨터의 프로젝트가 같습니다."), couleur="ok")
    if partage["reglement"] == "garder":
        reponse["detail"] = texte("Conflict settled: this computer's files were kept and sent to %s.", "Conflit réglé : les fichiers de cet ordinateur ont été gardés et envoyés à %s.",
                                  es="Conflicto resuelto: se han conservado los archivos de este equipo y se han enviado a %s.",
                                  de="Konflikt gelöst: Die Dateien dieses Computers wurden behalten und an %s gesendet.",
                                  ja="競合を解決しました。このコンピューターのファイルを残し、%s に送信しました。",
                                  zh="冲突已解决：已保留此电脑的文件并发送至 %s。",
                                  ko="충돌이 해결되었습니다. 이 컴퓨터의 파일을 유지하고 %s에 보냈습니다.") % distant
    elif partage["reglement"] == "prendre":
        nombre = len(partage.get("fichiers") or demo["fichiers_en_conflit"])
        reponse["recu"] = texte("Received from %s: %s.", "Reçu de %s : %s.", es="Recibido de %s: %s.", de="Von %s empfangen: %s.",
                                ja="%s から受信：%s。", zh="已从 %s 接收：%s。", ko="%s에서 받음: %s.") % (
            distant, quantite(nombre, "%d file|%d files", "%d fichier|%d fichiers", es="%d archivo|%d archivos", de="%d Datei|%d Dateien",
                              ja="ファイル %d 個", zh="%d 个文件", ko="파일 %d개"))
    vu.retenir(etat, "agent", partage["agent"])
    if not partage["agent"]:
        reponse["detail"] = texte("The sync agent is off: changes arrive only while Unreal is open.", "L'agent de synchronisation est coupé : les changements n'arrivent que quand Unreal est ouvert.",
                                  es="El agente de sincronización está desactivado: los cambios solo llegan con Unreal abierto.",
                                  de="Der Synchronisierungsagent ist aus: Änderungen kommen nur an, während Unreal geöffnet ist.",
                                  ja="同期エージェントはオフです。変更は Unreal を開いている間だけ届きます。",
                                  zh="同步代理程序已关闭：仅在 Unreal 打开时接收更改。",
                                  ko="동기화 에이전트가 꺼져 있습니다. Unreal이 열려 있을 때만 변경 사항을 받습니다.")
    return reponse


def choisir_partage(etat, choix):
    if not etat.connecte():
        return erreur_connexion()
    partage = etat.d["partage"]
    _conflit_revenu(partage)
    if not partage["conflit"] or partage.get("ordinateur") == "version_differente":
        return {"erreur": texte("No conflict to settle.", "Aucun conflit à régler.",
                                es="No hay ningún conflicto que resolver.",
                                de="Kein Konflikt zu lösen.",
                                ja="解決する競合はありません。",
                                zh="没有需要解决的冲突。",
                                ko="해결할 충돌이 없습니다.")}
    partage.update(conflit=False, reglement=choix)
    retour = partage.get("retour_conflit_s")
    if retour is not None:
        partage["conflit_revient_a"] = horloge.maintenant() + retour
    return {"message": texte("Conflict settled.", "Conflit réglé.",
                             es="Conflicto resuelto.",
                             de="Konflikt gelöst.",
                             ja="競合を解決しました。",
                             zh="冲突已解决。",
                             ko="충돌이 해결되었습니다.")}


def basculer_agent(etat):
    if not etat.connecte():
        return erreur_connexion()
    partage = etat.d["partage"]
    partage["agent"] = vu.basculer(etat, "agent", partage["agent"])
    return {"agent": partage["agent"]}
