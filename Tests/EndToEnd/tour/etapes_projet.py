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

# The service's texts: French, or English for the languages it has no words of its own for.
SERVICE = {
    "pret": ("Ready: Unreal Engine 5.9 runs in the cloud for this project.", "Prêt : Unreal Engine 5.9 tourne dans le cloud pour ce projet."),
    "garder": ("Keep this computer's files", "Garder les fichiers de cet ordinateur"),
    "prendre": ("Take the files of", "Prendre les fichiers de"),
    "enregistre": ("Settings saved.", "Réglages enregistrés."),
    "arret": ("Renders stop and ask you before going over %s.", "Les rendus s'arrêtent et vous demandent avant de dépasser %s."),
    "deja": ("This project has already spent", "Ce projet a déjà dépensé"),
    "pareil": ("The project is the same on your 2 computers.", "Le projet est le même sur vos 2 ordinateurs."),
    "regle": ("Conflict settled: this computer's files were kept", "Conflit réglé : les fichiers de cet ordinateur ont été gardés"),
}


def fenetre(visite, cle):
    return FENETRE[cle][visite.langue if visite.langue in FENETRE[cle] else "en"]


def service(visite, cle):
    anglais, francais = SERVICE[cle]
    return francais if visite.langue == "fr" else anglais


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
