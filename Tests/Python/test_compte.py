"""The account of the simulated service: the key's safety, purchases and codes."""

import hashlib
import json
import os
import stat

import pytest

from conftest import b64

CLE_DEMO = "fl_demo_4Rk8Wm2Qx7Tz5Ln9Hc3V"


def connecter(service, cle=CLE_DEMO):
    return service.appeler("se_connecter('%s')" % b64(cle))


def test_the_demo_key_signs_in_and_its_neighbours_do_not(service):
    service.appeler("se_deconnecter()")
    for voisine in (CLE_DEMO[:-1] + "W", CLE_DEMO.upper(), CLE_DEMO + "0", "fl_live_SECRET_0123456789abcdef"):
        assert connecter(service, voisine)["erreur"]
        assert service.appeler("entete()")["connecte"] is False
    assert connecter(service, "  %s\t" % CLE_DEMO)["connecte"] is True
    assert service.appeler("entete()")["connecte"] is True


def test_the_account_key_is_never_written_in_clear(service, capsys):
    service.appeler("se_deconnecter()")
    reponse = connecter(service)
    etat = service.fichier_etat().read_text(encoding="utf-8")
    sorties = capsys.readouterr()
    for trace in (CLE_DEMO, b64(CLE_DEMO), hashlib.sha256(CLE_DEMO.encode()).hexdigest()):
        assert trace not in etat
        assert trace not in json.dumps(reponse)
        assert trace not in sorties.out + sorties.err
    compte = json.loads(etat)["compte"]
    assert len(compte["cle_sel"]) == 32 and len(compte["cle_empreinte"]) == 64

    # Each sign-in salts afresh, so two digests of the same key differ.
    service.appeler("se_deconnecter()")
    connecter(service)
    suivant = json.loads(service.fichier_etat().read_text(encoding="utf-8"))["compte"]
    assert suivant["cle_sel"] != compte["cle_sel"] and suivant["cle_empreinte"] != compte["cle_empreinte"]

    service.appeler("se_deconnecter()")
    assert json.loads(service.fichier_etat().read_text(encoding="utf-8"))["compte"]["cle_empreinte"] == ""


VERROUS_INUTILISABLES = {
    "a folder": os.mkdir,
    "a dangling link": lambda chemin: os.symlink(chemin + ".absent", chemin),
    "a named pipe": os.mkfifo,
    "a socket": lambda chemin: os.mknod(chemin, stat.S_IFSOCK | 0o644),
}


@pytest.mark.parametrize("connecte", [True, False], ids=["signed in", "signed out"])
@pytest.mark.parametrize("rendre_inutilisable", VERROUS_INUTILISABLES.values(), ids=VERROUS_INUTILISABLES.keys())
def test_the_account_page_says_what_the_state_holds_beside_the_refusal_of_an_unusable_lock(service, connecte, rendre_inutilisable):
    if not connecte:
        service.appeler("se_deconnecter()")
    attendu = service.appeler("compte()")
    dossier = service.fichier_etat().parent
    avant = service.fichier_etat().read_bytes(), sorted(os.listdir(dossier))
    verrou = str(dossier / "service.json.verrou")
    os.unlink(verrou)
    rendre_inutilisable(verrou)

    reponse = service.appeler("compte()")
    assert reponse.pop("erreur").startswith("The service cannot use the lock file %s " % verrou)
    assert reponse == attendu and reponse["connecte"] is connecte
    # Read without the lock: nothing written, moved aside or removed.
    assert (service.fichier_etat().read_bytes(), sorted(os.listdir(dossier))) == avant
    # The other calls are still refused whole.
    assert service.appeler("entete()").keys() == {"erreur"}
    # Without a state file there is nothing to say but the refusal, and nothing is made.
    service.fichier_etat().unlink()
    assert service.appeler("compte()").keys() == {"erreur"}
    assert not service.fichier_etat().exists()


def test_a_refused_key_is_not_echoed(service):
    service.appeler("se_deconnecter()")
    mauvaise = "fl_live_SECRET_0123456789abcdef"
    reponse = connecter(service, mauvaise)
    assert mauvaise not in json.dumps(reponse) and mauvaise not in service.fichier_etat().read_text(encoding="utf-8")


def test_a_purchase_stays_pending_until_the_credits_arrive(service):
    assert "erreur" not in service.appeler("acheter_credits('10.00')")
    assert service.appeler("achat()")["achats"][0].endswith("pending")
    service.avancer(14)
    assert service.appeler("compte()")["disponible_cents"] == 5000
    service.avancer(2)
    compte = service.appeler("compte()")
    assert compte["disponible_cents"] == 6000
    assert compte["mouvements"][0]["montant"] == "+US$10.00"
    assert service.appeler("achat()")["achats"][0].endswith("credited")


@pytest.mark.parametrize("montant, attendu", [
    ("25", 2500), ("12,5", 1250), ("12.50", 1250), ("5", 500), ("2000", 200000),
])
def test_typed_amounts_are_read_in_dollars(service, montant, attendu):
    assert "erreur" not in service.appeler("acheter_credits('%s')" % montant)
    service.avancer(20)
    assert service.appeler("compte()")["disponible_cents"] == 5000 + attendu


@pytest.mark.parametrize("montant", ["", "4.99", "2000.01", "1,2,3", "12.345", "1234567890123"])
def test_amounts_out_of_bounds_or_not_understood_are_refused(service, montant):
    assert service.appeler("acheter_credits('%s')" % montant)["erreur"]
    service.avancer(20)
    assert service.appeler("compte()")["disponible_cents"] == 5000


def test_codes_are_applied_once_each(service):
    cadeau = service.appeler("appliquer_code('%s')" % b64("  fl-demo-gift-2025 "))
    assert "US$20.00" in cadeau["message"]
    assert service.appeler("compte()")["disponible_cents"] == 7000
    assert service.appeler("appliquer_code('%s')" % b64("FL-DEMO-GIFT-2025"))["erreur"]
    assert "10" in service.appeler("appliquer_code('%s')" % b64("BIENVENUE"))["message"]
    assert "10" in service.appeler("code_promo()")["texte"]


@pytest.mark.parametrize("code, refus", [
    # A code of the gift cards' form and any other wrong code read the same: no hint of which exist.
    ("FL-ABCD-EFGH-IJKL", "This code is not valid."),
    ("NOPE", "This code is not valid."),
    ("", "Type a code first."),
])
def test_unknown_codes_are_refused_with_their_reason(service, code, refus):
    assert service.appeler("appliquer_code('%s')" % b64(code))["erreur"] == refus


def courriel(adresse):
    return "demander_code('%s')" % b64(adresse)


def mauvais_code(rang):
    return "appliquer_code('%s')" % b64("FL-GUES-SING-%04d" % rang)


# Each case: the calls made at one instant, and what the next call then gets; the wait in the
# refusal counts from the oldest try of the hour.
LIMITES = {
    "five codes for one address": (
        [courriel("anna@example.com")] * 5, 0, courriel("ANNA@example.com"),
        "Too many codes asked for: try again in 60 min."),
    "a sixth address is not held by the first": (
        [courriel("anna@example.com")] * 5, 0, courriel("ben@example.com"), None),
    "ten codes for the account, whatever the address": (
        [courriel("a%d@example.com" % n) for n in range(10)], 0, courriel("z@example.com"),
        "Too many codes asked for: try again in 60 min."),
    "school codes count with the e-mail codes": (
        [courriel("a%d@example.com" % n) for n in range(9)] + ["demander_scolaire('%s', 'etudiant', '')" % b64("anna@etu.univ-demo.fr")],
        0, courriel("z@example.com"), "Too many codes asked for: try again in 60 min."),
    "the limit ends an hour after the oldest code": (
        [courriel("anna@example.com")] * 5, 3600, courriel("anna@example.com"), None),
    "45 minutes later, 15 remain": (
        [courriel("anna@example.com")] * 5, 45 * 60, courriel("anna@example.com"),
        "Too many codes asked for: try again in 15 min."),
    "ten wrong codes hold even the right one": (
        [mauvais_code(n) for n in range(10)], 0, "appliquer_code('%s')" % b64("BIENVENUE"),
        "Too many wrong codes: try again in 60 min."),
    "nine wrong codes let the right one through": (
        [mauvais_code(n) for n in range(9)], 0, "appliquer_code('%s')" % b64("BIENVENUE"), None),
    "the right code works again an hour later": (
        [mauvais_code(n) for n in range(10)], 3600, "appliquer_code('%s')" % b64("FL-DEMO-GIFT-2025"), None),
    "codes already used count as no wrong try": (
        ["appliquer_code('%s')" % b64("BIENVENUE")] * 11, 0, "appliquer_code('%s')" % b64("ANNA3D"), None),
}


@pytest.mark.parametrize("avant, attente, appel, refus", LIMITES.values(), ids=LIMITES.keys())
def test_codes_cannot_be_tried_without_limit(service, avant, attente, appel, refus):
    for appel_avant in avant:
        service.appeler(appel_avant)
    service.avancer(attente)
    reponse = service.appeler(appel)
    if refus is None:
        assert "erreur" not in reponse, reponse
    else:
        assert reponse["erreur"] == refus


def test_the_limits_hold_in_every_language_and_across_a_restart(service):
    for rang in range(10):
        service.appeler(mauvais_code(rang))
    service.pont.oublier_etat()
    assert service.appeler(mauvais_code(99), "de")["erreur"] == "Zu viele falsche Codes: Versuchen Sie es in 60 Min. erneut."
    assert service.appeler(mauvais_code(99), "ko")["erreur"] == "잘못된 코드가 너무 많습니다. 60분 후에 다시 시도하세요."


def test_a_second_creator_code_is_refused(service):
    assert "message" in service.appeler("appliquer_code('%s')" % b64("ANNA3D"))
    assert "one per account" in service.appeler("appliquer_code('%s')" % b64("LUMEN42"))["erreur"]


def test_creator_codes_are_for_new_accounts_only(service):
    service.appeler("compte()")
    service.avancer(31 * 86400)
    assert "new accounts only" in service.appeler("appliquer_code('%s')" % b64("ANNA3D"))["erreur"]


# --- Starting states ---------------------------------------------------------------



def test_signed_out_start_signs_in_with_the_demo_key(depart):
    service = depart("deconnecte")
    assert service.appeler("compte()") == {"connecte": False}
    assert service.appeler("achat()")["disponible"] is False
    assert connecter(service)["connecte"] is True
    assert service.appeler("compte()")["connecte"] is True


def test_storage_alert_start_shows_the_alert(depart):
    compte = depart("stockage_alerte").appeler("compte()")
    assert compte["stockage_alerte"] is True and compte["stockage_texte"]


def test_demo_start_has_no_storage_alert(service):
    assert service.appeler("compte()")["stockage_alerte"] is False


def test_paused_payments_refuse_every_purchase(depart):
    service = depart("achats_indisponibles")
    achat = service.appeler("achat()")
    assert achat["disponible"] is False and achat["texte"] and "forfaits_cents" not in achat
    assert service.appeler("acheter_credits('25.00')")["erreur"]


def test_held_payments_stay_pending(depart):
    service = depart("achat_en_attente")
    assert service.appeler("achat()")["achats"][0].endswith("pending")
    assert "erreur" not in service.appeler("acheter_credits('10')")
    service.avancer(3600)
    assert service.appeler("compte()")["disponible_cents"] == 5000
    assert all(ligne.endswith("pending") for ligne in service.appeler("achat()")["achats"][:2])


@pytest.mark.parametrize("noms, code, raison", [
    (("compte_ancien",), "ANNA3D", "new accounts only"),
    (("code_createur_utilise",), "LUMEN42", "one per account"),
])
def test_creator_code_refusals_can_be_reached(depart, noms, code, raison):
    service = depart(*noms)
    assert raison in service.appeler("appliquer_code('%s')" % b64(code))["erreur"]
    assert service.appeler("compte()")["disponible_cents"] == 5000


def test_long_history_keeps_the_balance_in_step(depart):
    service = depart("historique_long")
    compte = service.appeler("compte()")
    assert len(compte["mouvements"]) == 152
    # The newest first: the demo's own movements stay on top.
    assert compte["mouvements"][0]["libelle"] == "Cloud render"
    assert compte["disponible_cents"] == 5000 + sum(m["cents"] for m in compte["mouvements"][2:])
