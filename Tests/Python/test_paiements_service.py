"""What one editor's service charges and keeps: the education discount's monthly cap, the refund
of a paid benchmark that fails, and a state that stays small however long it is used."""

import copy
import json

import pytest

from conftest import b64, mesurer

JOUR = 86400


def _modifier_etat(service, changer):
    """Changes the state file as another service would have written it."""
    service.appeler("entete()")
    donnees = json.loads(service.fichier_etat().read_text(encoding="utf-8"))
    changer(donnees)
    service.fichier_etat().write_text(json.dumps(donnees), encoding="utf-8")


@pytest.mark.parametrize("tarif_gpu_h_cents, rabais_anterieurs, rabais_cents", [
    # One large Normal quote: 30 % would be far more than the cap.
    (180 * 50, [], 4000),
    # Earlier orders of the calendar month took most of the cap, or all of it.
    (180, [(-JOUR, 3950)], 50),
    (180, [(-JOUR, 2000), (-2 * JOUR, 2000)], 0),
    # An order of the month before takes nothing from this month's cap.
    (180, [(-20 * JOUR, 4000)], 86),
])
def test_the_education_discount_stops_at_its_monthly_cap(depart, monkeypatch, tarif_gpu_h_cents, rabais_anterieurs, rabais_cents):
    service = depart("enseignant_classes")
    mesurer(service)

    def commandes_anterieures(donnees):
        modele = donnees["commandes"][0]
        for decalage, cents in rabais_anterieurs:
            donnees["commandes"].append(dict(copy.deepcopy(modele), id="C-%d" % cents, accepte_a=service.instant + decalage,
                                             rabais_scolaire_cents=cents))
    _modifier_etat(service, commandes_anterieures)
    monkeypatch.setattr(service.pont.devis, "TARIF_GPU_HEURE_CENTS", tarif_gpu_h_cents)

    devis = service.appeler("estimer()")
    sous_total = sum(ligne["prix_cents"] for ligne in devis["lignes"])
    if not rabais_cents:
        assert devis["rabais_texte"] == ""
    elif rabais_cents < sous_total * 30 // 100:
        assert devis["rabais_texte"] == "Education discount: −US$%.2f (monthly cap reached)" % (rabais_cents / 100)
    else:
        assert devis["rabais_texte"] == "Education discount −30%%: −US$%.2f" % (rabais_cents / 100)
    assert devis["prix_cents"] == sous_total - rabais_cents + devis["transfert_cents"] - devis["credit_banc_cents"]


@pytest.mark.parametrize("accepter_pendant, rembourse_cents, texte_remboursement", [
    (False, 49, " US$0.49 was refunded to your balance."),
    # The benchmark's credit went into an accepted quote: nothing is left to give back.
    (True, 0, ""),
])
def test_a_failed_paid_benchmark_refunds_only_what_was_not_spent(depart, accepter_pendant, rembourse_cents, texte_remboursement):
    service = depart("benchmark-payant", "benchmark-echec")
    _modifier_etat(service, lambda donnees: donnees.update(mesures=["SEQ_Intro"]))
    assert service.appeler("lancer_benchmark(1)")["en_cours"] is True
    depense = 49
    if accepter_pendant:
        devis = service.appeler("estimer()")
        assert devis["credit_banc_cents"] == 49
        assert "erreur" not in service.appeler("accepter(1)")
        depense += devis["prix_cents"]
    service.avancer(20)

    echec = service.appeler("etat_benchmark()")
    assert echec["erreur"] == "The benchmark stopped on shot SEQ_Intro sh020: a test frame could not be rendered. Run it again." + texte_remboursement
    assert service.appeler("compte()")["disponible_cents"] == 5000 - depense + rembourse_cents
    enregistre = json.loads(service.fichier_etat().read_text(encoding="utf-8"))
    assert enregistre["credit_banc_cents"] == 0
    # The next quote has no hidden line: its price is what its own lines add up to.
    service.avancer(300)
    devis = service.appeler("estimer()")
    assert devis["credit_banc_cents"] == 0
    assert devis["prix_cents"] == sum(ligne["prix_cents"] for ligne in devis["lignes"]) + devis["transfert_cents"]


@pytest.mark.parametrize("appel, cles", [
    ("envoyer_rapport('%s', 1, 0, '', '12', '')" % b64("x" * 10_000), ["rapports"]),
    ("demander_ecole('%s', '%s')" % (b64("É" * 120), b64("https://" + "e" * 190)), ["scolaire", "ecoles_demandees"]),
], ids=["rapports", "ecoles_demandees"])
def test_the_state_stays_small_and_a_call_that_changes_nothing_writes_nothing(service, monkeypatch, appel, cles):
    for _ in range(60):
        assert "erreur" not in service.appeler(appel)
        service.avancer(3600)
    enregistre = json.loads(service.fichier_etat().read_text(encoding="utf-8"))
    for cle in cles:
        enregistre = enregistre[cle]
    assert len(enregistre) == 5
    assert service.fichier_etat().stat().st_size < 80_000

    ecritures = []
    ecrire = service.etat.texte_json
    monkeypatch.setattr(service.etat, "texte_json", lambda *a, **k: ecritures.append(1) or ecrire(*a, **k))
    service.appeler("compte()")
    ecritures.clear()
    for _ in range(3):
        service.appeler("compte()")
    assert ecritures == []
