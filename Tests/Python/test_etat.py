"""The service's state file: checked when it is loaded, set aside (never over an earlier copy)
when the service cannot use it, written atomically, and never silently lost."""

import base64
import contextlib
import json
import math
import os
import signal
import stat

import pytest

from conftest import SERVICE, Service, decoder

SOLDE_NEUF_CENTS = 5000


@contextlib.contextmanager
def sans_blocage(secondes=20):
    """Fails the test instead of hanging it when a call waits on a file for ever."""
    def trop_long(*_):
        raise AssertionError("the call blocked for %s s" % secondes)

    ancien = signal.signal(signal.SIGALRM, trop_long)
    signal.alarm(secondes)
    try:
        yield
    finally:
        signal.alarm(0)
        signal.signal(signal.SIGALRM, ancien)


def etat_valide(service, solde_cents=1234):
    """The data of a state the service wrote itself, with a balance a fresh state never has."""
    service.appeler("entete()")
    donnees = json.loads(service.fichier_etat().read_text(encoding="utf-8"))
    donnees["compte"]["solde_cents"] = solde_cents
    return donnees


def ecrire(service, octets):
    service.fichier_etat().write_bytes(octets)
    service.pont.oublier_etat()


def en_json(donnees):
    return json.dumps(donnees).encode("utf-8")


def modifie(chemin, valeur):
    """A mutation of a valid state: set (or with valeur None, remove) the key at a dotted path."""
    def appliquer(donnees):
        *haut, dernier = chemin.split(".")
        for cle in haut:
            donnees = donnees[cle]
        if valeur is SUPPRIMER:
            del donnees[dernier]
        else:
            donnees[dernier] = valeur
    return appliquer


SUPPRIMER = object()


def fichier(fabrique):
    """A bad state written as a file, made from a valid state's data."""
    def poser(service, donnees):
        ecrire(service, fabrique(donnees))
    return poser


def mutation(*changements):
    def fabrique(donnees):
        for changement in changements:
            changement(donnees)
        return en_json(donnees)
    return fichier(fabrique)


def dossier(service, donnees):
    service.fichier_etat().unlink()
    service.fichier_etat().mkdir()
    (service.fichier_etat() / "dedans.txt").write_text("kept")
    service.pont.oublier_etat()


def tube(service, donnees):
    service.fichier_etat().unlink()
    os.mkfifo(service.fichier_etat())
    service.pont.oublier_etat()


# Records as the service writes them, for the cases that spoil one key of them.
SESSION = {"id": "S-1002", "etat": "vivante", "modele": "rtx4090", "cartes": 4, "tarif": 250, "debut": 1750000000.0,
           "fin_a": 1750003630.0, "reserve_cents": 1000, "prolongation_auto": False, "du_cents": 0, "rappel_fait": False,
           "vue_vivante_a": 1750000000.0}
BENCHMARK = {"debut": 1750000000.0, "jobs": ["SEQ_Intro"], "fini": False, "plans": ["SEQ_Intro sh010"], "payant_cents": 0,
             "echoue_a": None, "echoue_sur": ""}
CODE_CREATEUR = {"code": "ANNA3D", "actif": True, "depuis": 1740000000.0, "fin": None, "comptes": 1, "achats_cents": 0,
                 "a_payer_cents": 0, "attente_cents": 0, "paye_cents": 0, "campagne": False, "paiements": []}
CLASSE = {"code": "CL-LUMI", "nom": "Lumière 1", "semaines": 16, "eleves": 40, "cree_a": 1750000000.0, "actif": True}

# Every kind of state the service cannot work from.
INUTILISABLES = {
    "not UTF-8": fichier(lambda d: en_json(d).replace(b'"connecte"', b'"connect\xe9"')),
    "half written": fichier(lambda d: en_json(d)[:-40]),
    "not an object": fichier(lambda d: b"[1, 2, 3]"),
    "another version": mutation(modifie("version", 2)),
    "account is text": mutation(modifie("compte", "oops")),
    "orders is a number": mutation(modifie("commandes", 7)),
    "no account": mutation(modifie("compte", SUPPRIMER)),
    "no jobs": mutation(modifie("jobs", SUPPRIMER)),
    "signed-in flag is text": mutation(modifie("compte.connecte", "yes")),
    "balance is text": mutation(modifie("compte.solde_cents", "12")),
    "a job is a number": mutation(modifie("jobs", [3])),
    "a measure is an object": mutation(modifie("mesures", [{"nom": "SEQ"}])),
    "a quote is a list": mutation(modifie("devis", [1])),
    "a notification without values": mutation(modifie("notifications", [{"type": "echeance", "sujet": "bienvenue"}])),
    "an empty order": mutation(modifie("commandes", [{}])),
    "an empty session": mutation(modifie("session", {})),
    "an empty benchmark": mutation(modifie("benchmark", {})),
    "an empty purchase": mutation(modifie("achats", [{}])),
    "an empty job": mutation(modifie("jobs", [{}])),
    "an empty quote": mutation(modifie("devis", {})),
    "an empty last retrieval": mutation(modifie("derniere_recup", {})),
    "an order's shot frames as text": mutation(lambda d: d["commandes"][0]["jobs"][0]["plans"][0].update(images="48")),
    "an order's end unknown": mutation(lambda d: d["commandes"][0].update(fin="finie")),
    "a job's shot without its tick": mutation(lambda d: d["jobs"][0]["plans"][0].pop("coche")),
    "a movement's date as text": mutation(lambda d: d["compte"]["mouvements"][0].update(a="hier")),
    "a movement's date past the calendar": mutation(lambda d: d["compte"]["mouvements"][0].update(a=1e300)),
    "a welcome without its amount": mutation(modifie("notifications", [{"type": "echeance", "sujet": "bienvenue", "valeurs": {}}])),
    "a session of unknown cards": mutation(lambda d: d.update(session=dict(SESSION, modele="rtx9999"))),
    "a benchmark without shots": mutation(lambda d: d.update(benchmark=dict(BENCHMARK, plans=[]))),
    "a creator code's payment alone": mutation(modifie("createur", {"createur": True, "codes": [dict(CODE_CREATEUR, paiements=[[1750000000]])]})),
    "a class of a million weeks": mutation(modifie("scolaire.classes", [dict(CLASSE, semaines=1e6)])),
    "the failing shot's rank below zero": mutation(modifie("incidents", {"rang_plan_echec": -5})),
    "NaN": fichier(lambda d: en_json(d).replace(b'"solde_cents": 1234', b'"solde_cents": NaN')),
    "Infinity": fichier(lambda d: en_json(d).replace(b'"reserve_cents": 0', b'"reserve_cents": -Infinity')),
    "nested 100,000 deep": fichier(lambda d: en_json(d)[:-1] + b', "x": ' + b"[" * 100000 + b"]" * 100000 + b"}"),
    "a folder": dossier,
    "a named pipe": tube,
}


def notifications(service):
    return service.appeler("verifier_notifications()")["notifications"]


def verifier_nouveau_depart(service):
    entete = service.appeler("entete()")
    assert entete["connecte"] is True
    assert entete["solde_cents"] == SOLDE_NEUF_CENTS
    assert service.fichier_etat().is_file()
    service.etat.verifier_etat(json.loads(service.fichier_etat().read_text(encoding="utf-8")))


@pytest.mark.parametrize("poser", INUTILISABLES.values(), ids=INUTILISABLES.keys())
def test_an_unusable_state_is_set_aside_a_fresh_one_starts_and_the_user_is_told_once(service, poser):
    donnees = etat_valide(service)
    poser(service, donnees)
    avant = service.fichier_etat()
    contenu = avant.read_bytes() if avant.is_file() else None
    genre = stat.S_IFMT(os.lstat(avant).st_mode)

    with sans_blocage():
        verifier_nouveau_depart(service)

    copie = service.fichier_etat().parent / "service.json.illisible"
    assert stat.S_IFMT(os.lstat(copie).st_mode) == genre
    if contenu is not None:
        assert copie.read_bytes() == contenu
    # Told once, with the place of the copy; the welcome of the fresh state comes too.
    premieres = notifications(service)
    avis = [n for n in premieres if str(copie) in n["texte"]]
    assert len(avis) == 1
    assert avis[0]["titre"] == "Service state set aside"
    assert notifications(service) == []
    # The fresh state is the one used from now on, also after a restart.
    service.pont.oublier_etat()
    assert service.appeler("entete()")["solde_cents"] == SOLDE_NEUF_CENTS
    assert sorted(os.listdir(service.fichier_etat().parent)) == ["service.json", "service.json.illisible", "service.json.verrou"]


def test_a_second_unusable_state_never_overwrites_the_first_copy(service):
    premier = etat_valide(service, solde_cents=111)
    ecrire(service, en_json(premier)[:-1])
    verifier_nouveau_depart(service)
    second = etat_valide(service, solde_cents=222)
    second["commandes"] = 7
    ecrire(service, en_json(second))
    verifier_nouveau_depart(service)
    troisieme = etat_valide(service, solde_cents=333)
    ecrire(service, b"\xff")
    verifier_nouveau_depart(service)

    dossier_etat = service.fichier_etat().parent
    assert (dossier_etat / "service.json.illisible").read_bytes() == en_json(premier)[:-1]
    assert json.loads((dossier_etat / "service.json.illisible-2").read_bytes())["compte"]["solde_cents"] == 222
    assert (dossier_etat / "service.json.illisible-3").read_bytes() == b"\xff"
    assert troisieme["compte"]["solde_cents"] == 333


@pytest.mark.parametrize("changement", [
    modifie("cle_d_une_autre_version", {"x": [1, 2]}),
    modifie("compte.remarque", "kept"),
    modifie("compte.solde_cents", 1234.0),
    modifie("cree_a", 1750000000),
    modifie("devis", None),
    modifie("mesures", ["SEQ_Titre"]),
    modifie("session", SESSION),
    modifie("benchmark", BENCHMARK),
    modifie("createur", {"createur": True, "codes": [CODE_CREATEUR]}),
    modifie("scolaire.classes", [CLASSE]),
], ids=["extra main key", "extra nested key", "amount with decimals", "instant as an integer", "no quote", "a measure",
        "a session", "a benchmark", "a creator code", "a class"])
def test_a_state_with_more_than_the_service_reads_is_used_as_it_is(service, changement):
    donnees = etat_valide(service)
    changement(donnees)
    ecrire(service, en_json(donnees))
    assert service.appeler("entete()")["solde_cents"] == 1234
    assert not (service.fichier_etat().parent / "service.json.illisible").exists()
    assert json.loads(service.fichier_etat().read_text(encoding="utf-8")) == donnees


def test_temporary_files_of_interrupted_writes_are_removed_when_the_state_is_loaded(service):
    donnees = etat_valide(service)
    dossier_etat = service.fichier_etat().parent
    restes = [".service.json.k2j4x8.tmp", ".options.json.q9z1.tmp", ".a1b2c3d4.tmp"]
    gardes = ["notes.tmp", "options.json", ".cache"]
    for nom in restes + gardes:
        (dossier_etat / nom).write_text("{half")
    ecrire(service, en_json(donnees))
    assert service.appeler("entete()")["solde_cents"] == 1234
    assert sorted(os.listdir(dossier_etat)) == sorted(gardes + ["service.json", "service.json.verrou"])


def test_a_state_that_cannot_be_written_is_said_in_every_reply_and_once_in_the_log(service, monkeypatch, capsys):
    service.appeler("entete()")
    vrai_replace = os.replace

    def lecture_seule(source, destination):
        raise PermissionError(13, "Permission denied")

    monkeypatch.setattr(os, "replace", lecture_seule)
    for appel in ("choisir_niveau('rush')", "niveau()", "choisir_niveau('extra')"):
        reponse = service.appeler(appel)
        assert "could not save its state in %s" % service.fichier_etat().parent in reponse["message"], appel
    assert service.appeler("choisir_niveau('rush')", "fr")["message"].startswith("Le service n'a pas pu enregistrer")
    journal = [ligne for ligne in capsys.readouterr().err.splitlines() if "cannot be written" in ligne]
    assert journal == ["Farlume: the service state cannot be written to %s: Permission denied" % service.fichier_etat()]

    # Writable again: the state in memory reaches the file and the replies stop saying it.
    monkeypatch.setattr(os, "replace", vrai_replace)
    assert "message" not in service.appeler("choisir_niveau('normal')", "en")
    assert json.loads(service.fichier_etat().read_text(encoding="utf-8"))["niveau"] == "normal"


def test_a_reply_message_keeps_its_own_text_before_the_warning(service, monkeypatch):
    service.appeler("entete()")
    monkeypatch.setattr(os, "replace", lambda *_: (_ for _ in ()).throw(OSError(28, "No space left on device")))
    message = service.appeler("demander_code('%s')" % base64.b64encode(b"anna@example.com").decode())["message"]
    propre, _, avis = message.partition(" The service could not save")
    assert propre and avis


def test_no_reply_and_no_state_file_ever_holds_a_number_that_is_not_finite(service):
    codage = __import__("farlume.codage", fromlist=["codage"])
    texte = base64.b64decode(codage.encoder_reponse({"a": math.nan, "b": [1.5, math.inf], "c": {"d": -math.inf}})).decode()
    assert json.loads(texte) == {"a": None, "b": [1.5, None], "c": {"d": None}}

    service.appeler("entete()")
    service.pont.etat_courant().d["compte"]["reserve_cents"] = math.nan
    reponse = service.appeler("entete()")
    assert reponse["reserve_cents"] is None
    brut = service.fichier_etat().read_text(encoding="utf-8")
    assert "NaN" not in brut
    json.loads(brut, parse_constant=lambda nom: pytest.fail("non-finite %s written" % nom))


def test_every_reply_is_strict_json(service):
    service.appeler("entete()")
    service.pont.etat_courant().d["compte"]["solde_cents"] = math.inf
    brut = service.pont.entete()
    texte = base64.b64decode(brut, validate=True).decode("utf-8")
    json.loads(texte, parse_constant=lambda nom: pytest.fail("non-finite %s in a reply" % nom))
    assert decoder(brut)["solde_cents"] is None


def _dossier_non_utf8(service, monkeypatch):
    # The folder's name as Python reads a name that is not UTF-8: its byte as a lone surrogate.
    service.saved = service.saved.parent.parent / os.fsdecode(b"Proj_\xe9t\xe9") / "Saved"
    monkeypatch.setenv("FARLUME_SAVED_DIR", str(service.saved))


def _nom_demi_seul(service, monkeypatch):
    donnees = etat_valide(service)
    donnees["jobs"][0]["nom"] = "SEQ_\ud800X"
    ecrire(service, en_json(donnees))
    return donnees["jobs"][0]["nom"]


@pytest.mark.parametrize("poser", [_dossier_non_utf8, _nom_demi_seul], ids=["project folder not UTF-8", "lone surrogate in a name"])
def test_a_text_utf8_cannot_carry_is_replaced_in_replies_and_kept_in_the_state(service, monkeypatch, poser):
    nom_garde = poser(service, monkeypatch)
    # Each reply is strict UTF-8 JSON (the fixture's reading checks it), never the general failure.
    reponses = {appel: service.appeler(appel) for appel in ("jobs()", "analyser()", "ouvrir_dossier()", "suivi()", "entete()")}
    assert all(reponse.get("code") != "interne" for reponse in reponses.values()), reponses
    assert "\ufffd" in reponses["ouvrir_dossier()"]["dossier"] + reponses["jobs()"]["jobs"][0]["nom"]
    if nom_garde is not None:
        assert json.loads(service.fichier_etat().read_text(encoding="utf-8"))["jobs"][0]["nom"] == nom_garde
    assert not (service.fichier_etat().parent / "service.json.illisible").exists()


@pytest.mark.parametrize("scenarios", [(), ("session_active",)], ids=["no session", "a live session"])
def test_reading_calls_write_the_state_only_when_the_instant_seen_moved_on_by_a_second(depart, scenarios):
    service = depart(*scenarios)
    service.appeler("entete()")
    # Each write replaces the file with a new one, made while the old one is still there.
    ecritures, derniere = 0, service.fichier_etat().stat().st_ino
    for _ in range(19):
        service.avancer(0.1)
        for appel in ("entete()", "session()"):
            service.appeler(appel)
            ecrite = service.fichier_etat().stat().st_ino
            ecritures, derniere = ecritures + (ecrite != derniere), ecrite
    assert ecritures == 1


def test_every_state_the_service_writes_or_starts_from_passes_its_own_check(service):
    from test_service import APPELS
    for appel in APPELS:
        service.appeler(appel)
        service.avancer(37)
        service.etat.verifier_etat(json.loads(service.fichier_etat().read_text(encoding="utf-8")))
    service.pont.oublier_etat()
    service.appeler("entete()")
    assert not (service.fichier_etat().parent / "service.json.illisible").exists()

    scenarios = __import__("farlume.scenarios", fromlist=["scenarios"])
    for nom, (_, appliquer) in scenarios.SCENARIOS.items():
        donnees = service.etat.etat_initial(service.instant)
        appliquer(donnees, service.instant)
        service.etat.verifier_etat(json.loads(json.dumps(donnees)))


@pytest.mark.parametrize("changement", [
    lambda donnees, moi: donnees.update(instant_vu=1e15),
    lambda donnees, moi: donnees.update(instant_vu=-1e15),
    lambda donnees, moi: donnees["horloge"]["avances"].update({moi: 1e300}),
    lambda donnees, moi: donnees["horloge"]["avances"].update({moi: -5.0}),
    lambda donnees, moi: donnees["horloge"].update(a_mesurer=[1, None, moi], auteur=["x"], avances=[]),
    lambda donnees, moi: donnees.update(horloge="x"),
], ids=["latest_instant_beyond_the_calendar", "latest_instant_before_it", "lead_beyond_the_calendar", "lead_backwards",
        "records_of_the_wrong_kind", "no_record"])
def test_what_the_state_says_of_the_editors_clocks_never_dates_it_out_of_the_calendar(service, charger_farlume, changement):
    service.appeler("entete()")
    donnees = json.loads(service.fichier_etat().read_text(encoding="utf-8"))
    changement(donnees, service.etat.ID_PROCESSUS)
    ecrire(service, en_json(donnees))
    # This editor, and another one that reads the state for the first time.
    autre = Service(charger_farlume(SERVICE), service.saved)
    for editeur, appel in [(autre, "entete()"), (service, "entete()"), (service, "acheter_credits('10')"),
                           (autre, "reserver_session('rtx4090', 1, 60, 0, 1)"), (service, "entete()")]:
        assert "erreur" not in editeur.appeler(appel)
    # Read again from the file: it was neither set aside nor written with an instant out of range.
    service.pont.oublier_etat()
    assert service.appeler("entete()")["solde_cents"] > 0
    assert not list(service.fichier_etat().parent.glob("service.json.illisible*"))
