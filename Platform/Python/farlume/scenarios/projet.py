"""Starting states for the project page and the other computers."""

from .registre import scenario

JOUR = 86400


@scenario("projet_compat_partielle", "This project: the cloud runs the engine but not one of the project's plugins (orange compatibility)")
def compat_partielle(donnees, maintenant):
    donnees["projet"]["compat"] = "partiel"


@scenario("projet_compat_pas_encore", "This project: this engine build is not in the cloud yet (red compatibility)")
def compat_pas_encore(donnees, maintenant):
    donnees["projet"]["compat"] = "pas_encore"


@scenario("projet_stockage_payant", "This project: a 62 GB copy in the cloud, beyond what is included, with its monthly cost")
def stockage_payant(donnees, maintenant):
    donnees["projet"].update(octets_stockes=62_000_000_000, copie="garder")


@scenario("projet_budget_depasse", "This project: a budget of US$5.00 already passed by US$10.00 spent")
def budget_depasse(donnees, maintenant):
    donnees["projet"]["budget_cents"] = 500


@scenario("projet_conflit_revient", "Other computers: the other computer changes the same files again 2 minutes after each settling")
def conflit_revient(donnees, maintenant):
    donnees["partage"].update(conflit=True, reglement="", retour_conflit_s=120)


@scenario("projet_conflit_long", "Other computers: a conflict on 200 files")
def conflit_long(donnees, maintenant):
    fichiers = ["Content/Maps/Quartier_%03d.umap" % numero for numero in range(1, 201)]
    donnees["partage"].update(conflit=True, reglement="", fichiers=fichiers)


@scenario("projet_autre_version", "Other computers: the other computer opens the project with another Unreal version (red, sync stopped)")
def autre_version(donnees, maintenant):
    donnees["partage"]["ordinateur"] = "version_differente"


@scenario("projet_autre_eteint", "Other computers: no conflict, the other computer is off since 3 days (blue information)")
def autre_eteint(donnees, maintenant):
    donnees["partage"].update(conflit=False, ordinateur="hors_ligne", vu_a=maintenant - 3 * JOUR)


@scenario("projet_partage_indisponible", "Other computers: the sync service does not answer (the block is hidden)")
def partage_indisponible(donnees, maintenant):
    donnees["partage"]["indisponible"] = True
