"""The account of the simulated service: the key's safety, purchases and codes."""

import hashlib
import json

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


@pytest.mark.parametrize("code, debut", [
    ("FL-ABCD-EFGH-IJKL", "This gift card does not exist"),
    ("NOPE", "This code is not valid"),
    ("", "Type a code first"),
])
def test_unknown_codes_are_refused_with_their_reason(service, code, debut):
    assert service.appeler("appliquer_code('%s')" % b64(code))["erreur"].startswith(debut)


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
