"""The simulated service, called the way the plug-in calls it."""

import json
import os
import re
import sys
import types

import pytest

from conftest import b64, mesurer

DOCUMENT_PROJET = '{"intentions": ["rendu"], "rythme": "regulier", "budget": "12,50", "confidentiel": false, "envoi_avance": true}'

# Every call text of the plug-in, with its placeholders filled as the plug-in fills them.
APPELS = [
    "version_support()", "entete()", "jobs()", "suivi()", "dernier_recup()", "session()", "compte()", "courriel()",
    "code_promo()", "scolaire()", "createur()", "achat()", "synchro_etat()", "verifier_notifications()",
    "analyser()", "accelere()", "choisir_accelere(1)", "choisir_accelere(0)", "ajouter_sequence_ouverte()",
    "basculer_job(0)", "basculer_plan(0, '%s')" % b64("sh010"), "estimer()",
    "niveau()", "choisir_niveau('rush')", "accepter(1)", "accepter(1, 1)",
    "lancer_benchmark()", "lancer_benchmark(1)", "etat_benchmark()",
    "options()", "annuler()", "recuperer()", "ouvrir_dossier()", "basculer_auto_recup()",
    "projet_etat()", "partage_etat()", "projet_retirer(1)", "projet_enregistrer('%s')" % b64(DOCUMENT_PROJET),
    "choisir_partage('garder')", "choisir_partage('prendre')", "basculer_agent()", "basculer_synchro()",
    "reserver_session('rtx4090', 4, 120, 1, 1)", "prolonger_session(1)", "fermer_session()",
    "se_connecter('%s')" % b64("fl_demo_0123456789abcdefXYZ"), "se_deconnecter()",
    "acheter_credits('25.00')", "appliquer_code('%s')" % b64("FL-DEMO-GIFT-2025"), "choisir_langue('fr')",
    "demander_code('%s')" % b64("anna@example.com"), "confirmer_code('123456')", "oublier_courriel()",
    "envoyer_rapport('%s', 1, 0, '', '12-18', '')" % b64("Frames are black"),
    "demander_scolaire('%s', 'etudiant', '')" % b64("anna@etu.univ-demo.fr"), "confirmer_scolaire('123456')",
    "renouveler_scolaire()", "demander_ecole('%s', '%s')" % (b64("École des Rêves"), b64("https://reves.example")),
    "creer_classe('%s', 16, 40)" % b64("Lumière 1"), "fermer_classe('%s')" % b64("—"),
]


@pytest.mark.parametrize("langue", ["en", "fr", "ko"])
@pytest.mark.parametrize("appel", APPELS)
def test_every_call_answers_base64_of_a_json_object(service, appel, langue):
    reponse = service.appeler(appel, langue)
    assert reponse.get("code") != "interne", reponse
    if "erreur" in reponse:
        assert isinstance(reponse["erreur"], str) and reponse["erreur"]


def test_every_call_still_answers_when_signed_out(service):
    service.appeler("se_deconnecter()")
    for appel in APPELS:
        if appel.startswith("se_connecter"):
            continue
        assert service.appeler(appel).get("code") != "interne", appel


def test_header_and_account_follow_sign_in(service):
    entete = service.appeler("entete()")
    assert entete == {"connecte": True, "solde_cents": 5000, "reserve_cents": 0}
    compte = service.appeler("compte()")
    assert compte["disponible_cents"] == 5000
    assert compte["mouvements"][0]["montant"] == "\u2212US$10.00"

    service.appeler("se_deconnecter()")
    entete = service.appeler("entete()")
    assert entete["connecte"] is False and entete["message"]
    assert service.appeler("compte()") == {"connecte": False}


@pytest.mark.parametrize("cle", ["", "   ", "short", "has spaces in the middle of it!", "é" * 30])
def test_a_bad_account_key_is_refused(service, cle):
    service.appeler("se_deconnecter()")
    reponse = service.appeler("se_connecter('%s')" % b64(cle))
    assert reponse["erreur"]
    assert service.appeler("entete()")["connecte"] is False


def test_jobs_toggle_in_the_back_end(service):
    jobs = service.appeler("jobs()")
    assert jobs["gpu_local"]
    premier = jobs["jobs"][0]
    assert {"index", "coche", "nom", "detail", "dossier_sortie", "couleur", "etat", "plans"} <= premier.keys()
    assert premier["dossier_sortie"].startswith(str(service.saved))

    service.appeler("basculer_job(1)")
    service.appeler("basculer_plan(0, '%s')" % b64(premier["plans"][1]["id"]))
    apres = service.appeler("jobs()")["jobs"]
    assert apres[1]["coche"] is not jobs["jobs"][1]["coche"]
    assert apres[0]["plans"][1]["coche"] is not premier["plans"][1]["coche"]

    assert service.appeler("basculer_job(99)")["erreur"]
    assert service.appeler("basculer_plan(0, '%s')" % b64("nope"))["erreur"]
    for invalide in ("not base64!", "c2gw MTA=", "c2gwMTA"):
        assert service.appeler("basculer_plan(0, '%s')" % invalide)["erreur"]


def test_an_order_is_measured_quoted_accepted_tracked_and_delivered(service):
    assert service.appeler("estimer()")["code"] == "benchmark_requis"
    assert service.appeler("lancer_benchmark()")["en_cours"] is True
    service.avancer(20)
    milieu = service.appeler("etat_benchmark()")
    assert milieu["en_cours"] is True and 0.4 < milieu["pct"] < 0.6
    service.avancer(30)
    assert service.appeler("etat_benchmark()")["fini"] is True
    notifications = service.appeler("verifier_notifications()")["notifications"]
    assert [n["type"] for n in notifications] == ["echeance", "echeance"]  # welcome, benchmark done

    devis = service.appeler("estimer()")
    assert "erreur" not in devis
    prix = devis["prix_cents"]
    assert prix > 0 and devis["solde_cents"] == 5000 and devis["niveau"] == "normal"
    assert len(devis["intervalle_s"]) == 2 and devis["nuit_prix_cents"] < prix

    envoi = service.appeler("accepter(1)")
    assert envoi["etat_code"] == "envoi" and envoi["envoi"]["en_cours"] is True
    assert service.appeler("entete()")["reserve_cents"] == prix
    assert service.appeler("accepter(1)")["erreur"]  # the quote was used

    service.avancer(20 + 60)
    rendu = service.appeler("suivi()")
    assert rendu["etat_code"] == "rendu" and rendu["progression_pct"] == pytest.approx(0.5)
    assert "livre" in rendu["plans"].values() and "commence" in rendu["plans"].values()

    service.avancer(60)
    assert service.appeler("suivi()")["etat_code"] == "telechargement"
    service.avancer(10)
    fin = service.appeler("suivi()")
    assert fin["etat_code"] == "termine" and set(fin["plans"].values()) == {"livre"}
    assert service.appeler("entete()") == {"connecte": True, "solde_cents": 5000 - prix, "reserve_cents": 0}

    livre, = service.appeler("verifier_notifications()")["notifications"]
    assert livre["type"] == "livre" and livre["dossier"].startswith(str(service.saved))
    assert service.appeler("verifier_notifications()") == {"notifications": []}
    recup = service.appeler("dernier_recup()")
    assert recup["commande"] == fin["commande_id"] and recup["images"] == recup["attendues"] == "360"


def test_cancelling_charges_only_the_delivered_shots(service):
    mesurer(service)
    prix = service.appeler("estimer()")["prix_cents"]
    service.appeler("accepter(1)")
    service.avancer(20 + 80)  # two of three shots delivered
    annule = service.appeler("annuler()")
    assert annule["etat_code"] == "annule"
    livrees = 120 + 96
    attendu = -(-prix * livrees // 360)
    assert service.appeler("entete()") == {"connecte": True, "solde_cents": 5000 - attendu, "reserve_cents": 0}
    assert service.appeler("annuler()")["erreur"]


def test_quote_levels_and_night_start(service):
    mesurer(service)
    normal = service.appeler("estimer()")
    service.appeler("choisir_niveau('rush')")
    assert service.appeler("niveau()") == {"niveau": "rush"}
    rush = service.appeler("estimer()")
    service.appeler("choisir_niveau('extra')")
    extra = service.appeler("estimer()")
    assert normal["prix_cents"] < rush["prix_cents"] < extra["prix_cents"]
    assert extra["garantie_s"] > 0 and extra["prime_cents"] >= 300 and "nuit_prix_cents" not in extra
    assert service.appeler("choisir_niveau('turbo')")["erreur"]
    assert service.appeler("niveau()") == {"niveau": "extra"}

    service.appeler("choisir_niveau('normal')")
    devis = service.appeler("estimer()")
    suivi = service.appeler("accepter(1, 1)")
    assert suivi["prix_cents"] == devis["nuit_prix_cents"]


def test_a_third_free_benchmark_offers_the_paid_one(service):
    for _ in range(2):
        service.appeler("lancer_benchmark()")
        service.avancer(60)
        service.appeler("etat_benchmark()")
    offre = service.appeler("lancer_benchmark()")
    assert offre["banc_payant"] == {"prix_cents": 49, "lots": 1}
    paye = service.appeler("lancer_benchmark(1)")
    assert paye["en_cours"] is True
    assert service.appeler("compte()")["disponible_cents"] == 5000 - 49


def test_arguments_are_data_never_code(service, tmp_path):
    marque = tmp_path / "pwned"
    charge = "__import__('os').system('touch %s')" % marque
    assert service.appeler("appliquer_code('%s')" % b64(charge))["erreur"]
    assert service.appeler("se_connecter('%s')" % b64(charge))["erreur"]
    assert service.appeler("projet_enregistrer('%s')" % b64(charge))["erreur"]
    assert service.appeler("demander_code('%s')" % b64(charge))["erreur"]
    envoye = service.appeler("envoyer_rapport('%s', 1, 0, '', '', '')" % b64(charge))
    assert "erreur" not in envoye
    rapports = json.loads(service.fichier_etat().read_text(encoding="utf-8"))["rapports"]
    assert rapports[-1]["description"] == charge
    # Text that is not Base64 is refused as it is, whatever it looks like.
    assert service.appeler("""appliquer_code("' + __import__('os').getcwd() + '")""")["erreur"]
    assert not marque.exists()


def test_the_state_survives_a_restart(service):
    service.appeler("basculer_job(1)")
    service.appeler("choisir_niveau('rush')")
    assert not [f for f in os.listdir(service.fichier_etat().parent) if f.endswith(".tmp")]
    service.pont.oublier_etat()
    assert service.appeler("niveau()") == {"niveau": "rush"}
    assert service.appeler("jobs()")["jobs"][1]["coche"] is True


def test_a_failed_write_leaves_the_old_state_whole(service, monkeypatch):
    service.appeler("choisir_niveau('rush')")
    avant = service.fichier_etat().read_text(encoding="utf-8")

    def panne(source, destination):
        raise OSError("disk full")

    monkeypatch.setattr(os, "replace", panne)
    reponse = service.appeler("choisir_niveau('extra')")
    assert reponse["niveau"] == "extra"
    assert "could not save its state" in reponse["message"]
    assert service.fichier_etat().read_text(encoding="utf-8") == avant
    assert sorted(os.listdir(service.fichier_etat().parent)) == ["service.json", "service.json.verrou"]


def test_an_unreadable_state_is_set_aside(service):
    service.fichier_etat().parent.mkdir(parents=True)
    service.fichier_etat().write_text("{half a state", encoding="utf-8")
    assert service.appeler("niveau()") == {"niveau": "normal"}
    assert (service.fichier_etat().parent / "service.json.illisible").read_text(encoding="utf-8") == "{half a state"
    assert json.loads(service.fichier_etat().read_text(encoding="utf-8"))["version"] == 1


def test_reply_texts_follow_the_language(service):
    assert service.appeler("entete()", "fr")["connecte"] is True
    assert service.appeler("compte()", "fr")["mouvements"][0]["montant"] == "\u221210,00 $ US"
    assert service.appeler("se_connecter('')", "fr")["erreur"].startswith("Cette clé")
    assert service.appeler("se_connecter('')", "de")["erreur"].startswith("Dieser Kontoschlüssel")
    assert service.appeler("se_connecter('')", "xx")["erreur"].startswith("This account key")


def test_the_language_choice_goes_to_the_options_file(service):
    options = service.saved / "Farlume" / "options.json"
    options.parent.mkdir(parents=True)
    options.write_text('{"autre": 1}', encoding="utf-8")
    service.appeler("choisir_langue('ja')")
    assert '"langue": "ja"' in options.read_text(encoding="utf-8")
    assert json.loads(options.read_text(encoding="utf-8")) == {"autre": 1, "langue": "ja"}
    service.appeler("choisir_langue('auto')")
    assert json.loads(options.read_text(encoding="utf-8"))["langue"] == "auto"
    assert service.appeler("choisir_langue('pt')")["erreur"]


def test_the_language_is_saved_beside_a_setting_that_utf8_cannot_hold(service):
    # A lone surrogate escape is valid JSON (a hand edit, a path that is not UTF-8).
    options = service.saved / "Farlume" / "options.json"
    options.parent.mkdir(parents=True)
    options.write_text('{"dossier": "/projets/\\ud800", "autre": 1}', encoding="utf-8")
    reponse = service.appeler("choisir_langue('ja')")
    assert "erreur" not in reponse and reponse["message"], reponse
    texte = options.read_bytes().decode("utf-8")
    assert '"langue": "ja"' in texte
    assert json.loads(texte) == {"dossier": "/projets/\ud800", "autre": 1, "langue": "ja"}


@pytest.mark.parametrize("forme", ["fifo", "dossier", "illisible"])
def test_the_language_is_not_saved_over_an_options_file_that_is_not_one(service, forme):
    options = service.saved / "Farlume" / "options.json"
    options.parent.mkdir(parents=True)
    if forme == "fifo":
        os.mkfifo(options)  # opening it to read must not wait for a writer
    elif forme == "dossier":
        options.mkdir()
    else:
        options.write_bytes(b'{"langue": "fr", \xff')
    assert service.appeler("choisir_langue('ja')")["erreur"]
    assert forme != "illisible" or options.read_bytes() == b'{"langue": "fr", \xff'


def test_email_is_confirmed_by_the_mailed_code(service):
    message = service.appeler("demander_code('%s')" % b64("anna@example.com"))["message"]
    courrier = service.saved / "Farlume" / "courrier"
    code = re.search(r"\b\d{6}\b", next(courrier.iterdir()).read_text(encoding="utf-8")).group()
    assert code not in message
    assert code not in service.fichier_etat().read_text(encoding="utf-8")
    faux = "%06d" % ((int(code) + 1) % 1_000_000)
    assert service.appeler("confirmer_code('%s')" % faux)["erreur"]
    assert service.appeler("courriel()") == {"verifiee": False, "envoi_possible": True, "adresse": "anna@example.com"}
    assert "erreur" not in service.appeler("confirmer_code('%s')" % code)
    assert service.appeler("courriel()")["verifiee"] is True
    assert service.appeler("confirmer_code('%s')" % code)["erreur"]  # used up


def test_bought_credits_arrive_after_a_moment(service):
    assert "erreur" not in service.appeler("acheter_credits('25,5')")
    assert service.appeler("compte()")["disponible_cents"] == 5000
    service.avancer(20)
    assert service.appeler("compte()")["disponible_cents"] == 7550
    assert service.appeler("acheter_credits('1')")["erreur"]  # below the minimum
    assert service.appeler("acheter_credits('1.2.3')")["erreur"]


def test_a_gpu_session_counts_down_and_charges_the_time_used(service):
    assert "erreur" not in service.appeler("reserver_session('rtx4090', 4, 120, 1, 1)")
    preparation = service.appeler("session()")["session"]
    assert preparation["vivante"] is True and preparation["etat"] != "active"
    assert service.appeler("entete()")["reserve_cents"] == 2000
    service.avancer(30 + 1800)
    active = service.appeler("session()")["session"]
    assert active["etat"] == "active" and active["fin_a"] == pytest.approx(service.instant + 5400)
    service.appeler("fermer_session()")
    fin = service.appeler("session()")["session"]
    assert fin["etat"] == "termine" and fin["du_cents"] == 500
    assert service.appeler("entete()") == {"connecte": True, "solde_cents": 4500, "reserve_cents": 0}


def test_project_settings_are_saved_and_reported(service):
    reponse = service.appeler("projet_enregistrer('%s')" % b64(DOCUMENT_PROJET))
    assert reponse["message"] and reponse["consequences"]
    projet = service.appeler("projet_etat()")
    assert (projet["rythme"], projet["budget_cents"], projet["envoi_avance"]) == ("regulier", 1250, True)
    refuse = service.appeler("projet_enregistrer('%s')" % b64(DOCUMENT_PROJET.replace("12,50", "douze")))
    assert refuse["erreur"] and service.appeler("projet_etat()")["budget_cents"] == 1250


def test_analysis_reads_the_lighting_of_the_open_map(service, monkeypatch):
    unreal = types.SimpleNamespace(FarlumeOutils=types.SimpleNamespace(etat_eclairage=lambda: (
        '{"carte": "/Game/Maps/Port", "objets_non_construits": 3, "captures_non_construites": 1, '
        '"lumieres_precalculees": 4, "lumieres_invalides": 0, "maillages_precalcules": 9, "maillages_non_construits": 0}')))
    monkeypatch.setitem(sys.modules, "unreal", unreal)
    eclairage = service.appeler("analyser()")["verifs"][1]
    assert eclairage["etat"] == "av" and "/Game/Maps/Port" in eclairage["detail"]
    monkeypatch.setitem(sys.modules, "unreal", None)  # outside the editor
    assert service.appeler("analyser()")["verifs"][1]["signe"] == "?"
