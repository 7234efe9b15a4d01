"""Whether the cloud runs this engine, the project's render jobs and the shots ticked in them."""

import copy

from . import commandes
from . import etat as etat_service
from . import horloge
from .codage import ArgumentInvalide
from .langues import texte, quantite


# The starting state in which the cloud does not run the editor's engine version.
VERSION_NON_PRISE_EN_CHARGE = "version-non-prise-en-charge"


def version_support(etat):
    if etat.a_recu(VERSION_NON_PRISE_EN_CHARGE):
        return {"prise_en_charge": False,
                "message": texte("Unreal Engine 5.9 is not supported by the cloud yet: local rendering stays available.",
                                 "Unreal Engine 5.9 n'est pas encore pris en charge par le cloud : le rendu local reste disponible.",
                                 es="La nube aún no admite Unreal Engine 5.9: el render local sigue disponible.",
                                 de="Unreal Engine 5.9 wird von der Cloud noch nicht unterstützt: Lokales Rendering bleibt verfügbar.",
                                 ja="Unreal Engine 5.9 はまだクラウドで対応していません。ローカルでのレンダリングは引き続き使えます。",
                                 zh="云端尚不支持 Unreal Engine 5.9：仍可本地渲染。",
                                 ko="클라우드는 아직 Unreal Engine 5.9를 지원하지 않습니다. 로컬 렌더링은 계속 사용할 수 있습니다.")}
    return {"prise_en_charge": True,
            "message": texte("Unreal Engine 5.9 is supported by the cloud.", "Unreal Engine 5.9 est pris en charge par le cloud.",
                             es="La nube admite Unreal Engine 5.9.",
                             de="Unreal Engine 5.9 wird von der Cloud unterstützt.",
                             ja="Unreal Engine 5.9 はクラウドで対応しています。",
                             zh="云端支持 Unreal Engine 5.9。",
                             ko="클라우드에서 Unreal Engine 5.9를 지원합니다.")}


def selection(etat):
    """The ticked jobs with their ticked shots; a job without a ticked shot is left out."""
    choisis = []
    for job in etat.d["jobs"]:
        plans = [{"id": p["id"], "images": p["images"]} for p in job["plans"] if p["coche"]]
        if job["coche"] and plans:
            choisis.append({"nom": job["nom"], "resolution": job["resolution"], "plans": plans})
    return choisis


def _etat_job(etat, job, maintenant):
    commande = commandes.commande_courante(etat)
    if commande and any(j["nom"] == job["nom"] for j in commande["jobs"]):
        phase = commandes.phase_commande(commande, maintenant)
        if phase == "attente":
            return "attente", texte("In the cloud: waiting for the off-peak start", "Dans le cloud : attend le départ en heures creuses",
                                    es="En la nube: a la espera del inicio en horas valle",
                                    de="In der Cloud: wartet auf den Start in der Nebenzeit",
                                    ja="クラウド：オフピークの開始待ち",
                                    zh="云端：等待非高峰时段开始",
                                    ko="클라우드: 한산한 시간의 시작 대기 중")
        if phase == "envoi":
            return "envoi", texte("In the cloud: project upload", "Dans le cloud : envoi du projet",
                                  es="En la nube: subida del proyecto",
                                  de="In der Cloud: Projekt-Upload",
                                  ja="クラウド：プロジェクトをアップロード中",
                                  zh="云端：项目上传中",
                                  ko="클라우드: 프로젝트 업로드 중")
        if phase == "rendu":
            return "", texte("Rendering in the cloud", "Rendu en cours dans le cloud",
                             es="Renderizando en la nube",
                             de="Rendering in der Cloud läuft",
                             ja="クラウドでレンダリング中",
                             zh="正在云端渲染",
                             ko="클라우드에서 렌더링 중")
        if phase == "telechargement":
            return "", texte("Retrieving the frames", "Images en cours de récupération",
                             es="Descargando los fotogramas",
                             de="Bilder werden abgerufen",
                             ja="フレームを受け取り中",
                             zh="正在取回帧",
                             ko="프레임 받는 중")
        if phase == "termine":
            return "livre", texte("Delivered on %s", "Livré le %s",
                                  es="Entregado el %s",
                                  de="Geliefert am %s",
                                  ja="%s に納品",
                                  zh="已于 %s 交付",
                                  ko="%s 납품") % horloge.date(commande["fin_a"])
    if job["nom"] in etat.d["mesures"]:
        return "ok", texte("Measured: firm quote available", "Mesuré : devis ferme disponible",
                           es="Medido: cotización firme disponible",
                           de="Gemessen: Festpreisangebot verfügbar",
                           ja="計測済み：確定見積もりあり",
                           zh="已测量：可获取确定报价",
                           ko="측정됨: 확정 견적 가능")
    return "", texte("Ready — not measured yet", "Prêt — pas encore mesuré",
                     es="Listo — aún sin medir",
                     de="Bereit — noch nicht gemessen",
                     ja="準備完了 — 未計測",
                     zh="就绪 — 尚未测量",
                     ko="준비됨 — 아직 측정 안 됨")


def jobs(etat):
    maintenant = horloge.maintenant()
    dossiers = etat_service.dossiers_sortie(etat.d["jobs"])
    liste = []
    for index, job in enumerate(etat.d["jobs"]):
        couleur, etat_texte = _etat_job(etat, job, maintenant)
        nombre = len(job["plans"])
        liste.append({
            "index": index,
            "coche": job["coche"],
            "nom": job["nom"],
            "detail": texte("%s · %s · %s · map %s", "%s · %s · %s · carte %s", es="%s · %s · %s · mapa %s", de="%s · %s · %s · Map %s",
                            ja="%s · %s · %s · マップ %s", zh="%s · %s · %s · 地图 %s", ko="%s · %s · %s · 맵 %s")
            % (job["sequence"], quantite(nombre, "%d shot|%d shots", "%d plan|%d plans", es="%d plano|%d planos", de="%d Shot|%d Shots",
                                         ja="%d ショット", zh="%d 个镜头", ko="샷 %d개"), job["resolution"], job["carte"]),
            "dossier_sortie": dossiers[job["nom"]],
            "couleur": couleur,
            "etat": etat_texte,
            "plans": [{"id": p["id"], "coche": p["coche"], "images": str(p["images"])} for p in job["plans"]],
        })
    return {"jobs": liste, "gpu_local": etat_service.projet_demo()["gpu_local"]}


def ajouter_sequence_ouverte(etat):
    sequence = etat_service.projet_demo()["sequence_ouverte"]
    if any(job["nom"] == sequence["nom"] for job in etat.d["jobs"]):
        return {"erreur": texte("%s is already in the render queue.", "%s est déjà dans la file de rendu.",
                                es="%s ya está en la cola de render.",
                                de="%s ist bereits in der Render-Warteschlange.",
                                ja="%s はすでにレンダリングキューにあります。",
                                zh="%s 已在渲染队列中。",
                                ko="%s 시퀀스는 이미 렌더링 대기열에 있습니다.") % sequence["nom"]}
    etat.d["jobs"].append(copy.deepcopy(sequence))
    etat.d["sequence_ajoutee"] = True
    return {"message": texte("%s added to the Movie Render Queue, on map %s.", "%s ajoutée à la Movie Render Queue, sur la carte %s.",
                             es="%s añadido a la Movie Render Queue, en el mapa %s.",
                             de="%s auf Map %s zur Movie Render Queue hinzugefügt.",
                             ja="%s を Movie Render Queue に追加しました（マップ %s）。",
                             zh="已将 %s 添加到 Movie Render Queue（地图 %s）。",
                             ko="%s 시퀀스를 Movie Render Queue에 추가했습니다(맵 %s).")
            % (sequence["nom"], sequence["carte"])}


def _job(etat, index):
    if not 0 <= index < len(etat.d["jobs"]):
        raise ArgumentInvalide(texte("This render is no longer in the queue.", "Ce rendu n'est plus dans la file.",
                                     es="Este render ya no está en la cola.",
                                     de="Dieses Rendering ist nicht mehr in der Warteschlange.",
                                     ja="このレンダリングはもうキューにありません。",
                                     zh="此渲染已不在队列中。",
                                     ko="이 렌더링은 더 이상 대기열에 없습니다."))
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
    raise ArgumentInvalide(texte("This shot is no longer in the render.", "Ce plan n'est plus dans le rendu.",
                                 es="Este plano ya no está en el render.",
                                 de="Dieser Shot ist nicht mehr im Rendering.",
                                 ja="このショットはもうレンダリングに含まれていません。",
                                 zh="此镜头已不在该渲染中。",
                                 ko="이 샷은 더 이상 렌더링에 없습니다."))
