"""The tour's steps on page "This project": the page as the demo project stands, a changed budget
saved with its consequences, then the sync conflict settled."""

from visite import VisiteErreur, noeuds

LIBELLE_BUDGET = "Maximum budget for this project (US$, optional)"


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
    visite.cliquer("This project")
    visite.exiger("Ready: Unreal Engine 5.9 runs in the cloud for this project.")
    visite.exiger("Your other computers")
    visite.exiger("Keep this computer's files")
    visite.exiger(LIBELLE_BUDGET)


def enregistrer_budget(visite):
    index, x, y = visite._point(boite_budget(visite), "Farlume")
    visite.commander([{"t": "clic", "f": index, "x": x, "y": y}, {"t": "texte", "s": "8"}])
    visite.cliquer("Save")
    visite.exiger("Settings saved.")
    visite.exiger("Renders stop and ask you before going over US$8.00.")
    visite.exiger("This project has already spent", partiel=True)
    if boite_budget(visite)["text"] != "8.00":
        raise VisiteErreur("the budget box does not show the stored budget")
    defiler(visite, -10)
    visite.exiger("Reached (over by", partiel=True)


def regler_conflit(visite):
    defiler(visite, 10)
    visite.cliquer("Keep this computer's files")
    visite.exiger("The project is the same on your 2 computers.")
    visite.exiger("Conflict settled: this computer's files were kept", partiel=True)
    # The save's result stays beside "Save" through the page's own reloads.
    visite.exiger("Settings saved.")
    if visite.trouver("Take the files of", partiel=True) is not None:
        raise VisiteErreur("the conflict's choices are still shown")


ETAPES = [
    ("projet", voir_projet),
    ("projet_budget", enregistrer_budget),
    ("projet_conflit", regler_conflit),
]
