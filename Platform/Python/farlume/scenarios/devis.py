"""Starting states for the quote page and the benchmark."""

from .. import benchmark, horloge
from .registre import scenario


def _mesurer(donnees):
    """Every render of the project counts as measured, so that "Estimate" gives a quote at once."""
    donnees["mesures"] = sorted({job["nom"] for job in donnees["jobs"]})


@scenario("solde-bas", "Low balance (US$2.50): the firm quote costs more than the balance, the night start fits it; the project is measured")
def solde_bas(donnees, maintenant):
    _mesurer(donnees)
    donnees["compte"]["solde_cents"] = 250


@scenario("disponibilite-faible", "Few machines free: every quote says availability is low; the project is measured")
def disponibilite_faible(donnees, maintenant):
    _mesurer(donnees)
    donnees["disponibilite"] = "faible"


@scenario("disponibilite-aucune", "No machine free right now: every quote says so; the project is measured")
def disponibilite_aucune(donnees, maintenant):
    _mesurer(donnees)
    donnees["disponibilite"] = "aucune"


@scenario("benchmark-echec", "The first benchmark stops half-way with an error; the next one measures the project")
def benchmark_echec(donnees, maintenant):
    donnees["benchmark_echecs"] = 1


@scenario("benchmark-payant", "Today's free benchmarks are used: the quote page offers a paid benchmark")
def benchmark_payant(donnees, maintenant):
    donnees["bancs_gratuits"] = {"jour": horloge.jour(maintenant), "nombre": benchmark.BANCS_GRATUITS_PAR_JOUR,
                                 "a": [maintenant] * benchmark.BANCS_GRATUITS_PAR_JOUR}
