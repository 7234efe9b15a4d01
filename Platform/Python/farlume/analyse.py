"""The project analysis: lighting of the open map, disk space, measurement,
the upload ahead of the project, and the faster-render offer."""

import json
import os
import shutil

from . import etat as etat_service
from . import formats, horloge, travaux
from .langues import texte, quantite

OCTETS_PAR_IMAGE_HD = 8_000_000
# The pace of the upload ahead of a partly uploaded project, in bytes per second of the editor's clock.
DEBIT_ENVOI_AVANCE = 10_000_000

# The faster-render choice lives as long as the editor's Python and is never carried over to
# the next editor, whose windows all start with the box unticked.
_accelere = False


def avancer(etat, maintenant):
    """Brings the faster-render choice of this editor into the state the quotes read, and grows
    the cloud copy of a project being uploaded ahead, up to the whole project."""
    etat.d["accelere"] = _accelere
    envoi = etat.d.get("envoi_en_cours")
    if not envoi:
        return
    projet = etat.d["projet"]
    if projet["copie"] == "retiree":
        del etat.d["envoi_en_cours"]
        return
    total = etat_service.projet_demo()["octets_projet"]
    ecoule = max(0.0, maintenant - envoi["depuis"])
    projet["octets_stockes"] = min(total, envoi["octets_depart"] + int(ecoule * envoi["octets_par_seconde"]))
    if projet["octets_stockes"] >= total:
        del etat.d["envoi_en_cours"]


def commencer_envoi(donnees, maintenant, octets_depart):
    """Starts the upload ahead from a copy of `octets_depart` bytes."""
    donnees["projet"].update(octets_stockes=octets_depart, copie="garder", envoi_avance=True)
    donnees["envoi_en_cours"] = {"depuis": maintenant, "octets_depart": octets_depart, "octets_par_seconde": DEBIT_ENVOI_AVANCE}


def service_injoignable(etat, maintenant):
    return maintenant < etat.d.get("injoignable_jusqu_a", 0)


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
    titre = texte("Baked lighting", "Éclairage précalculé",
                  es="Iluminación precalculada",
                  de="Vorberechnete Beleuchtung",
                  ja="ベイク済みライティング",
                  zh="烘焙光照",
                  ko="베이크된 라이팅")
    eclairage = etat_eclairage()
    if eclairage is None:
        return {"etat": "av", "signe": "?", "titre": titre,
                "detail": texte("Could not be checked in this editor.", "Impossible à vérifier dans cet éditeur.",
                                es="No se puede comprobar en este editor.",
                                de="In diesem Editor nicht prüfbar.",
                                ja="このエディターでは確認できません。",
                                zh="无法在此编辑器中检查。",
                                ko="이 에디터에서는 확인할 수 없습니다.")}
    carte = eclairage.get("carte") if isinstance(eclairage.get("carte"), str) else ""
    if not carte:
        return {"etat": "av", "signe": "?", "titre": titre,
                "detail": texte("No map open in the editor: lighting not checked.", "Aucune carte ouverte dans l'éditeur : éclairage non vérifié.",
                                es="No hay ningún mapa abierto en el editor: iluminación sin comprobar.",
                                de="Keine Map im Editor geöffnet: Beleuchtung nicht geprüft.",
                                ja="エディターでマップが開かれていません。ライティングは未確認です。",
                                zh="编辑器中未打开地图：未检查光照。",
                                ko="에디터에 열린 맵이 없습니다. 라이팅을 확인하지 않았습니다.")}
    objets = _nombre(eclairage, "objets_non_construits") + _nombre(eclairage, "maillages_non_construits")
    captures = _nombre(eclairage, "captures_non_construites")
    lumieres = _nombre(eclairage, "lumieres_invalides")
    if objets or captures or lumieres:
        return {"etat": "av", "signe": "!", "titre": titre,
                "detail": texte("%s: lighting needs to be rebuilt (%s, %s, %s). The cloud renders the lighting as saved.",
                                "%s : l'éclairage doit être reconstruit (%s, %s, %s). Le cloud rend l'éclairage tel qu'il est enregistré.",
                                es="%s: hay que reconstruir la iluminación (%s, %s, %s). La nube renderiza la iluminación tal como está guardada.",
                                de="%s: Die Beleuchtung muss neu berechnet werden (%s, %s, %s). Die Cloud rendert die Beleuchtung wie gespeichert.",
                                ja="%s：ライティングの再ビルドが必要です（%s、%s、%s）。クラウドは保存されたままのライティングでレンダリングします。",
                                zh="%s：需要重新构建光照（%s、%s、%s）。云端按已保存的光照进行渲染。",
                                ko="%s: 라이팅을 다시 빌드해야 합니다(%s, %s, %s). 클라우드는 저장된 상태의 라이팅으로 렌더링합니다.")
                % (carte,
                   quantite(objets, "%d object|%d objects", "%d objet|%d objets", es="%d objeto|%d objetos", de="%d Objekt|%d Objekte",
                            ja="オブジェクト %d 個", zh="%d 个对象", ko="오브젝트 %d개"),
                   quantite(captures, "%d reflection capture|%d reflection captures", "%d capture de réflexion|%d captures de réflexion",
                            es="%d captura de reflejos|%d capturas de reflejos", de="%d Reflection Capture|%d Reflection Captures",
                            ja="リフレクションキャプチャ %d 個", zh="%d 个反射捕获", ko="리플렉션 캡처 %d개"),
                   quantite(lumieres, "%d light|%d lights", "%d lumière|%d lumières", es="%d luz|%d luces", de="%d Licht|%d Lichter",
                            ja="ライト %d 個", zh="%d 个光源", ko="라이트 %d개"))}
    return {"etat": "ok", "signe": "✓", "titre": titre,
            "detail": texte("%s: lighting is built (%s, %s).", "%s : éclairage construit (%s, %s).",
                            es="%s: iluminación construida (%s, %s).",
                            de="%s: Beleuchtung berechnet (%s, %s).",
                            ja="%s：ライティングはビルド済みです（%s、%s）。",
                            zh="%s：光照已构建（%s、%s）。",
                            ko="%s: 라이팅이 빌드되었습니다(%s, %s).")
            % (carte,
               quantite(_nombre(eclairage, "lumieres_precalculees"), "%d baked light|%d baked lights", "%d lumière précalculée|%d lumières précalculées",
                        es="%d luz precalculada|%d luces precalculadas", de="%d vorberechnetes Licht|%d vorberechnete Lichter",
                        ja="ベイク済みライト %d 個", zh="%d 个烘焙光源", ko="베이크된 라이트 %d개"),
               quantite(_nombre(eclairage, "maillages_precalcules"), "%d mesh|%d meshes", "%d maillage|%d maillages",
                        es="%d malla|%d mallas", de="%d Mesh|%d Meshes", ja="メッシュ %d 個", zh="%d 个网格", ko="메시 %d개"))}


def octets_images(choisis):
    total = 0
    for job in choisis:
        par_image = OCTETS_PAR_IMAGE_HD * (4 if job["resolution"].startswith("3840") else 1)
        total += par_image * sum(p["images"] for p in job["plans"])
    return total


def espace_libre():
    chemin = etat_service.dossier_saved()
    while not os.path.exists(chemin) and os.path.dirname(chemin) != chemin:
        chemin = os.path.dirname(chemin)
    try:
        return shutil.disk_usage(chemin).free
    except OSError:
        return -1


def _verif_version(hors_ligne):
    titre = texte("Engine version", "Version du moteur",
                  es="Versión del motor",
                  de="Engine-Version",
                  ja="エンジンのバージョン",
                  zh="引擎版本",
                  ko="엔진 버전")
    if hors_ligne:
        return {"etat": "av", "signe": "?", "titre": titre,
                "detail": texte("Unreal Engine 5.9: not confirmed, the service did not answer.",
                                "Unreal Engine 5.9 : non confirmé, le service n'a pas répondu.",
                                es="Unreal Engine 5.9: sin confirmar, el servicio no ha respondido.",
                                de="Unreal Engine 5.9: nicht bestätigt, der Dienst hat nicht geantwortet.",
                                ja="Unreal Engine 5.9：未確認（サービスから応答がありません）。",
                                zh="Unreal Engine 5.9：未确认，服务没有响应。",
                                ko="Unreal Engine 5.9: 확인되지 않음, 서비스가 응답하지 않았습니다.")}
    return {"etat": "ok", "signe": "✓", "titre": titre,
            "detail": texte("Unreal Engine 5.9: the same version and build run in the cloud.",
                            "Unreal Engine 5.9 : la même version et le même build tournent dans le cloud.",
                            es="Unreal Engine 5.9: la misma versión y compilación funcionan en la nube.",
                            de="Unreal Engine 5.9: Dieselbe Version und derselbe Build laufen in der Cloud.",
                            ja="Unreal Engine 5.9：同じバージョン・同じビルドがクラウドで動作します。",
                            zh="Unreal Engine 5.9：云端运行相同的版本和构建。",
                            ko="Unreal Engine 5.9: 같은 버전과 같은 빌드가 클라우드에서 실행됩니다.")}


def analyser(etat):
    choisis = travaux.selection(etat)
    if not choisis:
        return {"erreur": texte("Tick at least one render to analyze.", "Cochez au moins un rendu à analyser.",
                                es="Marque al menos un render para analizar.",
                                de="Wählen Sie mindestens ein Rendering zum Analysieren aus.",
                                ja="分析するレンダリングを 1 つ以上選択してください。",
                                zh="请至少勾选一个要分析的渲染。",
                                ko="분석할 렌더링을 하나 이상 선택하세요."), "compatible": False}
    projet = etat.d["projet"]
    # Unreachable, the service can confirm neither the cloud's engine, nor the measurements, nor its copy.
    hors_ligne = service_injoignable(etat, horloge.maintenant())
    verifs = [_verif_version(hors_ligne),
              verif_eclairage(),
              {"etat": "ok", "signe": "✓", "titre": texte("Render settings", "Réglages de rendu",
                                                            es="Ajustes de render",
                                                            de="Rendering-Einstellungen",
                                                            ja="レンダリング設定",
                                                            zh="渲染设置",
                                                            ko="렌더링 설정"),
               "detail": texte("Movie Render Queue settings read for %s.", "Réglages de Movie Render Queue lus pour %s.",
                               es="Ajustes de Movie Render Queue leídos para %s.",
                               de="Movie-Render-Queue-Einstellungen für %s gelesen.",
                               ja="Movie Render Queue の設定を読み込みました（%s）。",
                               zh="已读取 %s的 Movie Render Queue 设置。",
                               ko="%s의 Movie Render Queue 설정을 읽었습니다.")
                         % quantite(len(choisis), "%d render|%d renders", "%d rendu|%d rendus", es="%d render|%d renders",
                                    de="%d Rendering|%d Renderings", ja="レンダリング %d 件", zh="%d 个渲染", ko="렌더링 %d개")}]
    libre, besoin = espace_libre(), octets_images(choisis)
    if libre >= 0:
        verifs.append({"etat": "ok" if libre > besoin else "ko", "signe": "✓" if libre > besoin else "✗",
                       "titre": texte("Disk space", "Espace disque",
                                      es="Espacio en disco",
                                      de="Speicherplatz",
                                      ja="ディスク容量",
                                      zh="磁盘空间",
                                      ko="디스크 공간"),
                       "detail": texte("%s free for about %s of frames.", "%s libres pour environ %s d'images.",
                                       es="%s libres para unos %s de fotogramas.",
                                       de="%s frei für etwa %s an Bildern.",
                                       ja="空き %s（フレームに約 %s 必要）。",
                                       zh="可用 %s，帧约需 %s。",
                                       ko="여유 공간 %s, 프레임에 약 %s 필요.")
                       % (formats.taille(libre), formats.taille(besoin))})
    non_mesures = [job["nom"] for job in choisis if job["nom"] not in etat.d["mesures"]]
    if non_mesures and not hors_ligne:
        verifs.append({"etat": "attente", "signe": "…", "titre": texte("Measurement", "Mesure",
                                                                         es="Medición",
                                                                         de="Messung",
                                                                         ja="計測",
                                                                         zh="测量",
                                                                         ko="측정"),
                       "detail": texte("Not measured yet (%s): a free benchmark runs before the firm quote.",
                                       "Pas encore mesuré (%s) : un benchmark gratuit précède le devis ferme.",
                                       es="Aún sin medir (%s): un benchmark gratuito se ejecuta antes de la cotización firme.",
                                       de="Noch nicht gemessen (%s): Vor dem Festpreisangebot läuft ein kostenloser Benchmark.",
                                       ja="未計測（%s）：確定見積もりの前に無料ベンチマークを実行します。",
                                       zh="尚未测量（%s）：确定报价前会先运行免费基准测试。",
                                       ko="아직 측정되지 않음(%s): 확정 견적 전에 무료 벤치마크를 실행합니다.") % ", ".join(non_mesures)})
    if projet["confidentiel"]:
        verifs.append({"etat": "ko", "signe": "✗", "titre": texte("Confidential project", "Projet confidentiel",
                                                                    es="Proyecto confidencial",
                                                                    de="Vertrauliches Projekt",
                                                                    ja="機密プロジェクト",
                                                                    zh="保密项目",
                                                                    ko="기밀 프로젝트"),
                       "detail": texte("This project must not leave your computer (This project tab).",
                                       "Ce projet ne doit pas quitter votre ordinateur (onglet Ce projet).",
                                       es="Este proyecto no debe salir de su equipo (pestaña Este proyecto).",
                                       de="Dieses Projekt darf Ihren Computer nicht verlassen (Registerkarte „Dieses Projekt“).",
                                       ja="このプロジェクトはこのコンピューターの外に出せません（「このプロジェクト」タブ）。",
                                       zh="此项目不得离开您的电脑（“此项目”选项卡）。",
                                       ko="이 프로젝트는 이 컴퓨터 밖으로 내보낼 수 없습니다(“이 프로젝트” 탭).")})
    reponse = {
        "octets": etat_service.projet_demo()["octets_projet"],
        "octets_en_cache": -1 if hors_ligne else projet["octets_stockes"] if projet["copie"] != "retiree" else 0,
        "plans": sum(len(job["plans"]) for job in choisis),
        "images": str(sum(p["images"] for job in choisis for p in job["plans"])),
        "verifs": verifs,
        "compatible": not hors_ligne and not any(v["etat"] == "ko" for v in verifs),
    }
    if hors_ligne:
        reponse["hors_ligne"] = texte("Checked on this computer only: analyze again in a moment.",
                                      "Vérifié sur cet ordinateur seulement : relancez l'analyse dans un instant.",
                                      es="Comprobado solo en este equipo: vuelva a analizar dentro de un momento.",
                                      de="Nur auf diesem Computer geprüft: Analysieren Sie gleich noch einmal.",
                                      ja="このコンピューターでのみ確認しました。しばらくしてからもう一度分析してください。",
                                      zh="仅在此电脑上检查：请稍后重新分析。",
                                      ko="이 컴퓨터에서만 확인했습니다. 잠시 후 다시 분석하세요.")
    return reponse


def accelere(etat):
    choisis = travaux.selection(etat)
    return {"offert": bool(choisis) and all(job["nom"] in etat.d["mesures"] for job in choisis)}


def choisir_accelere(etat, valeur):
    global _accelere
    _accelere = valeur == 1
    etat.d["accelere"] = _accelere
    return {"message": texte("Faster render on.", "Rendu accéléré activé.",
                             es="Render acelerado activado.",
                             de="Schnelleres Rendering an.",
                             ja="高速レンダリング：オン。",
                             zh="加速渲染已开启。",
                             ko="빠른 렌더링 켜짐.") if valeur else texte("Faster render off.", "Rendu accéléré désactivé.",
                                                                                                     es="Render acelerado desactivado.",
                                                                                                     de="Schnelleres Rendering aus.",
                                                                                                     ja="高速レンダリング：オフ。",
                                                                                                     zh="加速渲染已关闭。",
                                                                                                     ko="빠른 렌더링 꺼짐.")}
