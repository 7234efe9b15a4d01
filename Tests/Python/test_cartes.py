"""The account cards' side of the simulated service: the notification address and
its codes, the problem report's reference frame, and student and teacher pricing."""

import json
import os
import re

import pytest

from conftest import b64

SIGNATURE_PNG = b"\x89PNG\r\n\x1a\n"
SIGNATURE_JPEG = b"\xff\xd8\xff\xe0"
SIGNATURE_EXR = b"\x76\x2f\x31\x01"


def courrier(service):
    return service.saved / "Farlume" / "courrier"


def dernier_code(service):
    """The code of the newest mail of the demo mailbox, read as the user reads it."""
    dernier = sorted(courrier(service).iterdir())[-1]
    return re.search(r"\b\d{6}\b", dernier.read_text(encoding="utf-8")).group()


def code_faux(code):
    return "%06d" % ((int(code) + 1) % 1_000_000)


def etat_enregistre(service):
    return json.loads(service.fichier_etat().read_text(encoding="utf-8"))


# --- Notification address ------------------------------------------------------------------

def test_the_code_goes_by_mail_only_and_confirms_the_address(service):
    reponse = service.appeler("demander_code('%s')" % b64("  anna@example.com "))
    code = dernier_code(service)
    assert code not in json.dumps(reponse)
    assert code not in service.fichier_etat().read_text(encoding="utf-8")
    mail = sorted(courrier(service).iterdir())[-1].read_text(encoding="utf-8")
    assert mail.startswith("To: anna@example.com\n")
    assert service.appeler("courriel()") == {"verifiee": False, "envoi_possible": True, "adresse": "anna@example.com"}
    assert "erreur" not in service.appeler("confirmer_code('%s')" % code)
    assert service.appeler("courriel()")["verifiee"] is True


@pytest.mark.parametrize("appel", ["demander_code('%s')" % b64("anna@example.com"),
                                   "demander_scolaire('%s', 'etudiant', '')" % b64("anna@etu.univ-demo.fr")])
def test_a_code_allows_a_few_wrong_tries_then_a_new_one_is_needed(service, appel):
    confirmer = "confirmer_code" if appel.startswith("demander_code") else "confirmer_scolaire"
    service.appeler(appel)
    code = dernier_code(service)
    for _ in range(4):
        assert service.appeler("%s('%s')" % (confirmer, code_faux(code)))["erreur"]
    assert service.appeler("%s('')" % confirmer)["erreur"].startswith("Wrong code, too many tries")
    # Even the right code is refused now.
    assert service.appeler("%s('%s')" % (confirmer, code))["erreur"]

    service.appeler(appel)
    nouveau = dernier_code(service)
    assert "erreur" not in service.appeler("%s('%s')" % (confirmer, nouveau))


def test_a_code_expires_after_a_quarter_of_an_hour(service):
    service.appeler("demander_code('%s')" % b64("anna@example.com"))
    code = dernier_code(service)
    service.avancer(901)
    assert service.appeler("confirmer_code('%s')" % code)["erreur"].startswith("This code has expired")
    assert service.appeler("courriel()")["verifiee"] is False


def test_a_verified_address_is_replaced_only_by_a_new_request_and_removed_whole(service):
    service.appeler("demander_code('%s')" % b64("anna@example.com"))
    service.appeler("confirmer_code('%s')" % dernier_code(service))
    assert service.appeler("demander_code('%s')" % b64("not an address"))["erreur"]
    assert service.appeler("courriel()")["verifiee"] is True
    assert service.appeler("oublier_courriel()")["message"]
    assert service.appeler("courriel()") == {"verifiee": False, "envoi_possible": True, "adresse": ""}


def reponse_par_courriel(service):
    """Whether a problem report is answered by e-mail: only with a confirmed address."""
    return "by e-mail" in service.appeler("envoyer_rapport('%s', 1, 0, '', '', '')" % b64("Frames are black"))["message"]


@pytest.mark.parametrize("suite, adresse, verifiee", [
    (lambda service: service.avancer(901), "alex@example.com", True),
    (lambda service: service.appeler("confirmer_code('%s')" % dernier_code(service)), "alex@exmaple.com", True),
    (lambda service: service.appeler("confirmer_code('%s')" % code_faux(dernier_code(service))), "alex@exmaple.com", False),
    (lambda service: service.appeler("demander_code('%s')" % b64("alex@example.com")), "alex@example.com", True),
], ids=["the code expires", "the code is confirmed", "a wrong code", "the confirmed address asked for again"])
def test_a_confirmed_address_stays_until_the_new_one_is_confirmed(depart, suite, adresse, verifiee):
    service = depart("courriel_verifie")
    demande = service.appeler("demander_code('%s')" % b64("alex@exmaple.com"))
    assert demande["message"].endswith("Notices keep going to alex@example.com until the new address is confirmed.")
    # The window shows the address waiting for its code, while notices go on to the confirmed one.
    assert service.appeler("courriel()") == {"verifiee": False, "envoi_possible": True, "adresse": "alex@exmaple.com"}
    assert reponse_par_courriel(service)

    suite(service)
    assert service.appeler("courriel()") == {"verifiee": verifiee, "envoi_possible": True, "adresse": adresse}
    assert reponse_par_courriel(service)


# --- Problem report -----------------------------------------------------------------------

def rapport(service, chemin, langue=None):
    return service.appeler("envoyer_rapport('%s', 1, 0, '%s', '12-18', '')" % (b64("Frames are black"), b64(chemin)), langue)


def dernier_rapport(service):
    return etat_enregistre(service)["rapports"][-1]


@pytest.mark.parametrize("nom, contenu", [
    ("frame.png", SIGNATURE_PNG + b"pixels"),
    ("FRAME.PNG", SIGNATURE_PNG + b"pixels"),
    ("frame.jpg", SIGNATURE_JPEG + b"pixels"),
    ("frame.jpeg", SIGNATURE_JPEG + b"pixels"),
    ("frame.exr", SIGNATURE_EXR + b"pixels"),
    ("frame.tif", b"II*\x00pixels"),
    ("frame.tiff", b"MM\x00*pixels"),
])
def test_a_reference_image_is_attached_by_its_digest(service, tmp_path, nom, contenu):
    image = tmp_path / nom
    image.write_bytes(contenu)
    assert "erreur" not in rapport(service, "  %s  " % image)
    attache = dernier_rapport(service)["image"]
    assert attache["octets"] == len(contenu)
    assert attache["chemin"] == str(image)
    assert len(attache["sha256"]) == 64


@pytest.mark.parametrize("nom, contenu", [
    ("frame.gif", b"GIF89a pixels"),           # not one of the four types
    ("frame.png", SIGNATURE_JPEG + b"pixels"),  # the extension says PNG, the bytes JPEG
    ("frame.jpg", SIGNATURE_PNG + b"pixels"),
    ("frame.exr", b"#!/bin/sh\necho"),
    ("frame.tif", b"IIxx"),
    ("frame.png", b""),
    ("frame", SIGNATURE_PNG + b"pixels"),
])
def test_a_file_that_is_not_what_its_name_says_is_refused(service, tmp_path, nom, contenu):
    image = tmp_path / nom
    image.write_bytes(contenu)
    assert rapport(service, str(image))["erreur"]
    assert etat_enregistre(service)["rapports"] == []


def test_only_regular_files_are_read(service, tmp_path):
    png = tmp_path / "vraie.png"
    png.write_bytes(SIGNATURE_PNG + b"pixels")
    dossier = tmp_path / "dossier.png"
    dossier.mkdir()
    tube = tmp_path / "tube.png"
    os.mkfifo(tube)
    liens = {}
    for nom, cible in [("lien_dossier.png", dossier), ("lien_tube.png", tube), ("lien_peripherique.png", "/dev/zero"),
                       ("lien_absent.png", tmp_path / "absent.png"), ("lien_png.png", png)]:
        liens[nom] = tmp_path / nom
        os.symlink(cible, liens[nom])

    # A pipe would block a reader and a device would never end: none of them is opened.
    for refuse in [dossier, tube, liens["lien_dossier.png"], liens["lien_tube.png"], liens["lien_peripherique.png"],
                   liens["lien_absent.png"], tmp_path / "absent.png", "/dev/null.png"]:
        assert rapport(service, str(refuse))["erreur"], refuse
    # A link that leads to a real image is that image.
    assert "erreur" not in rapport(service, str(liens["lien_png.png"]))
    assert dernier_rapport(service)["image"]["octets"] == len(SIGNATURE_PNG) + len(b"pixels")


def test_a_file_that_fails_on_reading_is_refused_and_the_state_kept(service, tmp_path):
    # The process's own memory calls itself a regular file and fails at its first byte.
    lien = tmp_path / "memoire.png"
    os.symlink("/proc/self/mem", lien)
    service.appeler("choisir_niveau('rush')")
    etat_avant = service.pont.etat_courant()
    assert rapport(service, str(lien)) == {"erreur": "The reference frame could not be read: %s" % lien}
    assert rapport(service, str(lien), "fr") == {"erreur": "L'image de référence n'a pas pu être lue : %s" % lien}
    assert service.pont.etat_courant() is etat_avant
    assert service.appeler("niveau()") == {"niveau": "rush"}
    assert etat_enregistre(service)["rapports"] == []


def test_a_reference_image_over_the_limit_is_refused_unread(service, tmp_path, monkeypatch):
    rapport_module = __import__("farlume.rapport", fromlist=["rapport"])
    monkeypatch.setattr(rapport_module, "TAILLE_IMAGE_MAX", 64)
    juste = tmp_path / "juste.png"
    juste.write_bytes(SIGNATURE_PNG + b"\x00" * 56)
    trop = tmp_path / "trop.png"
    trop.write_bytes(SIGNATURE_PNG + b"\x00" * 57)
    assert "erreur" not in rapport(service, str(juste))
    assert rapport(service, str(trop), "fr")["erreur"] == "L'image de référence est trop grande (200 Mo au plus)."


def test_a_relative_path_is_taken_from_the_project_folder(service):
    projet = service.saved.parent
    (projet / "Renders").mkdir(parents=True)
    (projet / "Renders" / "f12.png").write_bytes(SIGNATURE_PNG + b"pixels")
    assert "erreur" not in rapport(service, os.path.join("Renders", "f12.png"))
    assert dernier_rapport(service)["image"]["chemin"] == str(projet / "Renders" / "f12.png")


def test_a_report_without_a_frame_keeps_the_form_fields(service):
    reponse = service.appeler("envoyer_rapport('%s', 1, 1, '', '12-18', '%s')" % (b64(" Black frames "), b64("anna@example.com")))
    assert reponse["message"].endswith("we reply by e-mail within 2 working days.")
    enregistre = dernier_rapport(service)
    assert (enregistre["description"], enregistre["relance"], enregistre["image"], enregistre["numero_image"]) == ("Black frames", True, None, "12-18")
    assert service.appeler("envoyer_rapport('%s', 0, 0, '', '', '')" % b64("Black frames"))["erreur"]
    assert service.appeler("envoyer_rapport('%s', 1, 0, '', '12;rm', '')" % b64("Black frames"))["erreur"]


# --- Student and teacher pricing ---------------------------------------------------------------

def prouver(service, adresse, role="etudiant"):
    service.appeler("demander_scolaire('%s', '%s', '')" % (b64(adresse), role))
    return service.appeler("confirmer_scolaire('%s')" % dernier_code(service))


def test_a_student_proves_the_address_and_gets_credits_once(service):
    assert service.appeler("scolaire()")["verifie"] is False
    assert "15.00" in prouver(service, "anna@etu.univ-demo.fr")["message"]
    statut = service.appeler("scolaire()")
    assert (statut["actif"], statut["verifie"], statut["role"], statut["a_renouveler"]) == (True, True, "etudiant", False)
    assert service.appeler("compte()")["disponible_cents"] == 5000 + 1500


def test_an_unknown_school_may_be_requested(service):
    reponse = service.appeler("demander_scolaire('%s', 'etudiant', '')" % b64("anna@ecole-inconnue.fr"))
    assert (reponse["demande_ecole"], reponse["domaine"]) == (True, "ecole-inconnue.fr")
    assert not courrier(service).exists()
    assert service.appeler("demander_ecole('%s', '')" % b64("École Inconnue"))["message"]
    assert service.appeler("demander_ecole('', '')")["erreur"]


def test_a_new_address_replaces_the_proven_one_only_once_confirmed(service):
    prouver(service, "anna@etu.univ-demo.fr")
    service.appeler("demander_scolaire('%s', 'etudiant', '')" % b64("anna@demo.edu"))
    assert "anna@etu.univ-demo.fr" in service.appeler("scolaire()")["texte"]
    service.appeler("confirmer_scolaire('%s')" % dernier_code(service))
    assert "anna@demo.edu" in service.appeler("scolaire()")["texte"]


def test_the_status_is_renewed_with_a_code_sent_to_the_same_address(service):
    prouver(service, "anna@etu.univ-demo.fr")
    service.avancer(340 * 86400)
    statut = service.appeler("scolaire()")
    assert (statut["actif"], statut["a_renouveler"], statut["renouvellement_en_cours"]) == (True, True, False)
    assert statut["texte_echeance"]
    assert service.appeler("renouveler_scolaire()")["message"]
    assert sorted(courrier(service).iterdir())[-1].read_text(encoding="utf-8").startswith("To: anna@etu.univ-demo.fr\n")
    assert service.appeler("scolaire()")["renouvellement_en_cours"] is True
    assert "erreur" not in service.appeler("confirmer_scolaire('%s')" % dernier_code(service))
    statut = service.appeler("scolaire()")
    assert (statut["a_renouveler"], statut["renouvellement_en_cours"]) == (False, False)


def test_an_approved_teacher_opens_and_closes_classes(service):
    prouver(service, "prof@demo.edu", "enseignant")
    assert service.appeler("creer_classe('%s', 16, 40)" % b64("Lumière 1"))["message"]
    classe = service.appeler("scolaire()")["classes"][0]
    assert classe["actif"] is True and classe["code"] in classe["texte"]
    assert service.appeler("fermer_classe('%s')" % b64(classe["code"]))["message"]
    assert service.appeler("fermer_classe('%s')" % b64(classe["code"]))["erreur"]
    assert service.appeler("scolaire()")["classes"][0]["actif"] is False
    assert service.appeler("fermer_classe('%s')" % b64("—"))["erreur"]


@pytest.mark.parametrize("appel", ["creer_classe('%s', 0, 40)", "creer_classe('%s', 53, 40)", "creer_classe('%s', 16, 201)"])
def test_class_numbers_outside_their_range_are_refused(service, appel):
    prouver(service, "prof@demo.edu", "enseignant")
    assert service.appeler(appel % b64("Lumière 1"))["erreur"]
    assert service.appeler("scolaire()")["classes"] == []


def test_classes_are_for_approved_teachers_only(service):
    prouver(service, "anna@etu.univ-demo.fr")
    assert service.appeler("creer_classe('%s', 16, 40)" % b64("Lumière 1"))["erreur"]


# --- Creator space and starting states ------------------------------------------------------------

def test_the_demo_account_is_a_creator_with_two_codes(service):
    reponse = service.appeler("createur()")
    assert reponse["createur"] is True
    assert [(c["code"], c["actif"], len(c["paiements_texte"])) for c in reponse["codes"]] == [("FARLUMEDEMO", True, 2), ("FORET2024", False, 0)]
    assert reponse["codes"][0]["a_payer_cents"] == 2400
    service.appeler("se_deconnecter()")
    assert service.appeler("createur()") == {"createur": False}


@pytest.mark.parametrize("scenario, appel, attendu", [
    ("courriel_ferme", "courriel()", {"envoi_possible": False}),
    ("courriel_ferme", "demander_code('%s')" % b64("anna@example.com"), {"erreur": "Codes cannot be sent right now: try again later."}),
    ("courriel_verifie", "courriel()", {"verifiee": True, "adresse": "alex@example.com"}),
    ("createur_aucun", "createur()", {"createur": False}),
    ("createur_sans_code", "createur()", {"createur": True, "codes": []}),
    ("scolaire_ferme", "scolaire()", {"envoi_possible": False, "verifie": False}),
    ("scolaire_ferme", "demander_scolaire('%s', 'etudiant', '')" % b64("anna@etu.univ-demo.fr"),
     {"erreur": "Verification of school addresses is not open yet."}),
    ("scolaire_a_renouveler", "scolaire()", {"actif": True, "verifie": True, "a_renouveler": True, "renouvellement_en_cours": False}),
    ("scolaire_termine", "scolaire()", {"actif": False, "verifie": True, "a_renouveler": True}),
    ("enseignant_en_attente", "scolaire()", {"actif": True, "approuve": False, "role": "enseignant"}),
    ("enseignant_en_attente", "creer_classe('%s', 16, 40)" % b64("Lumière 1"), {"erreur": "Classes are for approved teachers."}),
    ("enseignant_classes", "scolaire()", {"actif": True, "approuve": True, "role": "enseignant"}),
])
def test_each_starting_state_of_the_cards_shows_through_its_call(service, monkeypatch, scenario, appel, attendu):
    monkeypatch.setenv("FARLUME_SCENARIO", scenario)
    reponse = service.appeler(appel)
    assert {cle: reponse.get(cle) for cle in attendu} == attendu


def test_an_unapproved_teacher_is_told_why_there_are_no_classes(service, monkeypatch):
    monkeypatch.setenv("FARLUME_SCENARIO", "enseignant_en_attente")
    assert "approves teacher accounts" in service.appeler("scolaire()")["texte"]


def test_the_approved_teacher_state_has_an_open_and_a_closed_class(service, monkeypatch):
    monkeypatch.setenv("FARLUME_SCENARIO", "enseignant_classes")
    classes = service.appeler("scolaire()")["classes"]
    assert [(c["code"], c["actif"]) for c in classes] == [("CL-LUMI", True), ("CL-RNDR", False)]
    assert service.appeler("fermer_classe('%s')" % b64("CL-LUMI"))["message"]


def test_a_code_that_cannot_be_mailed_is_not_kept(service):
    courrier(service).parent.mkdir(parents=True)
    courrier(service).write_text("not a folder", encoding="utf-8")
    assert service.appeler("demander_code('%s')" % b64("anna@example.com"))["erreur"]
    assert service.appeler("courriel()")["adresse"] == ""
    assert service.appeler("demander_scolaire('%s', 'etudiant', '')" % b64("anna@etu.univ-demo.fr"))["erreur"]
    assert etat_enregistre(service)["scolaire"]["code_sha256"] == ""
