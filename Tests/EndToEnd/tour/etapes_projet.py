"""The tour's steps on page "This project": the page as the demo project stands, a changed budget
saved with its consequences, then the sync conflict settled."""

from visite import VisiteErreur, noeuds

# The window's own texts, by interface language.
FENETRE = {
    "page": {"fr": "Ce projet", "en": "This project", "es": "Este proyecto", "de": "Dieses Projekt", "ja": "このプロジェクト",
             "zh": "此项目", "ko": "이 프로젝트"},
    "autres": {"fr": "Vos autres ordinateurs", "en": "Your other computers", "es": "Sus otros equipos", "de": "Ihre anderen Computer",
               "ja": "ほかのコンピューター", "zh": "您的其他电脑", "ko": "다른 컴퓨터"},
    "budget": {"fr": "Budget maximum pour ce projet ($ US, facultatif)", "en": "Maximum budget for this project (US$, optional)",
               "es": "Presupuesto máximo para este proyecto (US$, opcional)", "de": "Maximales Budget für dieses Projekt (US$, optional)",
               "ja": "このプロジェクトの予算上限（US$、任意）", "zh": "此项目的预算上限（US$，可选）", "ko": "이 프로젝트의 최대 예산(US$, 선택)"},
    "enregistrer": {"fr": "Enregistrer", "en": "Save", "es": "Guardar", "de": "Speichern", "ja": "保存", "zh": "保存", "ko": "저장"},
    # The tile goes on with the amount over the budget; the step matches its beginning only.
    "atteint": {"fr": "Atteint (dépassé de ", "en": "Reached (over by ", "es": "Alcanzado (superado en ", "de": "Erreicht (um ",
                "ja": "到達（", "zh": "已达到（超出 ", "ko": "도달("},
}

# The service's texts, by interface language; a few are matched by their beginning only.
SERVICE = {
    "pret": {"fr": "Prêt : Unreal Engine 5.9 tourne dans le cloud pour ce projet.",
             "en": "Ready: Unreal Engine 5.9 runs in the cloud for this project.",
             "es": "Listo: Unreal Engine 5.9 funciona en la nube para este proyecto.",
             "de": "Bereit: Unreal Engine 5.9 läuft für dieses Projekt in der Cloud.",
             "ja": "対応済み：このプロジェクトの Unreal Engine 5.9 はクラウドで動作します。",
             "zh": "已就绪：此项目的 Unreal Engine 5.9 可在云端运行。",
             "ko": "준비됨: 이 프로젝트의 Unreal Engine 5.9가 클라우드에서 실행됩니다."},
    "garder": {"fr": "Garder les fichiers de cet ordinateur", "en": "Keep this computer's files",
               "es": "Conservar los archivos de este equipo", "de": "Dateien dieses Computers behalten",
               "ja": "このコンピューターのファイルを残す", "zh": "保留此电脑的文件", "ko": "이 컴퓨터의 파일 유지"},
    "prendre": {"fr": "Prendre les fichiers de", "en": "Take the files of", "es": "Tomar los archivos de", "de": "Dateien von ",
                "ja": "のファイルを使う", "zh": "采用 ", "ko": "의 파일 가져오기"},
    "enregistre": {"fr": "Réglages enregistrés.", "en": "Settings saved.", "es": "Ajustes guardados.",
                   "de": "Einstellungen gespeichert.", "ja": "設定を保存しました。", "zh": "设置已保存。", "ko": "설정이 저장되었습니다."},
    "arret": {"fr": "Les rendus s'arrêtent et vous demandent avant de dépasser %s.",
              "en": "Renders stop and ask you before going over %s.",
              "es": "Antes de superar %s, los renders se pausan y piden su confirmación.",
              "de": "Vor dem Überschreiten von %s halten die Renderings an und warten auf Ihre Bestätigung.",
              "ja": "%s を超える前にレンダリングを止めて確認します。",
              "zh": "超过 %s 前，渲染会暂停并征求您的同意。",
              "ko": "%s를 넘기 전에 렌더링을 멈추고 확인을 요청합니다."},
    "deja": {"fr": "Ce projet a déjà dépensé", "en": "This project has already spent", "es": "En este proyecto ya se han gastado",
             "de": "Für dieses Projekt wurden bereits", "ja": "このプロジェクトではすでに", "zh": "此项目已花费", "ko": "이 프로젝트에 이미"},
    "pareil": {"fr": "Le projet est le même sur vos 2 ordinateurs.", "en": "The project is the same on your 2 computers.",
               "es": "El proyecto es el mismo en sus 2 equipos.", "de": "Das Projekt ist auf Ihren 2 Computern gleich.",
               "ja": "2 台のコンピューターのプロジェクトは同じ内容です。", "zh": "您的 2 台电脑上的项目一致。",
               "ko": "두 컴퓨터의 프로젝트가 같습니다."},
    "regle": {"fr": "Conflit réglé : les fichiers de cet ordinateur ont été gardés",
              "en": "Conflict settled: this computer's files were kept",
              "es": "Conflicto resuelto: se han conservado los archivos de este equipo",
              "de": "Konflikt gelöst: Die Dateien dieses Computers wurden behalten",
              "ja": "競合を解決しました。このコンピューターのファイルを残し",
              "zh": "冲突已解决：已保留此电脑的文件",
              "ko": "충돌이 해결되었습니다. 이 컴퓨터의 파일을 유지하고"},
}


def fenetre(visite, cle):
    return FENETRE[cle][visite.langue if visite.langue in FENETRE[cle] else "en"]


def service(visite, cle):
    return SERVICE[cle][visite.langue]


def huit_dollars(visite):
    """US$8.00 as the service writes amounts in the interface's language."""
    return {"fr": "8,00 $ US", "es": "8.00 US$", "de": "8.00 US$"}.get(visite.langue, "US$8.00")


def boite_budget(visite):
    """The budget box has no hint: it is the page's one text box."""
    for noeud in noeuds(visite.fenetre()[1]["root"]):
        if noeud["type"] == "SEditableTextBox" and noeud.get("visible"):
            return noeud
    raise VisiteErreur("no budget box on the page")


def defiler(visite, crans):
    """Turns the mouse wheel over the middle of the window: negative notches go down the page."""
    index, fenetre = visite.fenetre()
    visite.commander([{"t": "molette", "f": index, "x": int(fenetre["w"] / 2), "y": int(fenetre["h"] / 2), "n": crans}])


def voir_projet(visite):
    visite.cliquer(fenetre(visite, "page"))
    visite.exiger(service(visite, "pret"))
    visite.exiger(fenetre(visite, "autres"))
    visite.exiger(service(visite, "garder"))
    visite.exiger(fenetre(visite, "budget"))


def enregistrer_budget(visite):
    index, x, y = visite._point(boite_budget(visite), "Farlume")
    visite.commander([{"t": "clic", "f": index, "x": x, "y": y}, {"t": "texte", "s": "8"}])
    visite.cliquer(fenetre(visite, "enregistrer"))
    visite.exiger(service(visite, "enregistre"))
    visite.exiger(service(visite, "arret") % huit_dollars(visite))
    visite.exiger(service(visite, "deja"), partiel=True)
    if boite_budget(visite)["text"] != ("8,00" if visite.langue == "fr" else "8.00"):
        raise VisiteErreur("the budget box does not show the stored budget")
    defiler(visite, -10)
    visite.exiger(fenetre(visite, "atteint"), partiel=True)


def regler_conflit(visite):
    defiler(visite, 10)
    visite.cliquer(service(visite, "garder"))
    visite.exiger(service(visite, "pareil"))
    visite.exiger(service(visite, "regle"), partiel=True)
    # The save's result stays beside "Save" through the page's own reloads.
    visite.exiger(service(visite, "enregistre"))
    if visite.trouver(service(visite, "prendre"), partiel=True) is not None:
        raise VisiteErreur("the conflict's choices are still shown")


ETAPES = [
    ("projet", voir_projet),
    ("projet_budget", enregistrer_budget),
    ("projet_conflit", regler_conflit),
]
