"""Starting states for the page that prepares and analyses the renders."""

from .registre import scenario
from .. import analyse, etat as etat_service, travaux

# How long the service stays unreachable in "analyse-hors-ligne", in seconds of the editor's clock.
DUREE_HORS_LIGNE = 120
# The share of the project already in the cloud in "envoi-partiel".
PART_DEJA_ENVOYEE = 0.4


@scenario(travaux.VERSION_NON_PRISE_EN_CHARGE, "the cloud does not run this engine version: Analyze and Estimate disabled")
def version_non_prise_en_charge(donnees, maintenant):
    pass  # asked of the state by version_support()


@scenario("sans-jobs", "the render queue is empty until the open sequence is added")
def sans_jobs(donnees, maintenant):
    donnees["jobs"] = []


@scenario("analyse-hors-ligne", "the service does not answer the analysis for the first %d editor seconds" % DUREE_HORS_LIGNE)
def analyse_hors_ligne(donnees, maintenant):
    donnees["injoignable_jusqu_a"] = maintenant + DUREE_HORS_LIGNE


@scenario("envoi-partiel", "%d%% of the project is in the cloud; the rest uploads ahead at %d MB per editor second"
          % (PART_DEJA_ENVOYEE * 100, analyse.DEBIT_ENVOI_AVANCE // 1_000_000))
def envoi_partiel(donnees, maintenant):
    analyse.commencer_envoi(donnees, maintenant, int(etat_service.projet_demo()["octets_projet"] * PART_DEJA_ENVOYEE))
