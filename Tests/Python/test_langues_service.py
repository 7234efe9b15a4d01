"""Every reply text of the simulated service in Spanish, German, Japanese, Chinese and Korean:
walked through the demo state and every named starting state, no text falls back to English
(names, codes, units and paths aside), and every fragment the plug-in sets inside one of its own
sentences fits that sentence."""

import ast
import errno
import functools
import importlib
import os
import pathlib
import re
import stat
import threading

import pytest

from conftest import b64

RACINE = pathlib.Path(__file__).resolve().parents[2]
SERVICE = RACINE / "Platform" / "Python" / "farlume"
SCENARIOS = sorted(re.findall(r'@scenario\("([^"]+)"', "".join(
    p.read_text(encoding="utf-8") for p in (SERVICE / "scenarios").glob("*.py")))) + ["version-non-prise-en-charge"]
LANGUES = ("es", "de", "ja", "zh", "ko")

# The pages' reads, then a walk through a render's life, the project, the session and the account
# cards, with refusals; a number is the seconds the clock moves forward.
APPELS = [
    "entete()", "verifier_notifications()", "version_support()", "jobs()", "accelere()", "niveau()", "options()",
    "suivi()", "dernier_recup()", "projet_etat()", "partage_etat()", "synchro_etat()", "session()", "compte()",
    "achat()", "code_promo()", "createur()", "courriel()", "scolaire()", "etat_benchmark()",
    "estimer()", "accepter(1)", "recuperer()", "annuler()", "ajouter_sequence_ouverte()",
    "analyser()", "choisir_accelere(1)", "choisir_accelere(0)", "lancer_benchmark()", 30, "etat_benchmark()",
    900, "etat_benchmark()", "lancer_benchmark()", "lancer_benchmark(1)", "estimer()", "choisir_niveau('extra')",
    "estimer()", "choisir_niveau('rush')", "estimer()", "accepter(1, 1)", "choisir_niveau('normal')", "estimer()",
    "accepter(1)", "accepter(1)", 60, "suivi()", 1200, "suivi()", "verifier_notifications()", 7200, "suivi()",
    "recuperer()", 600, "suivi()", "dernier_recup()", "verifier_notifications()", "basculer_auto_recup()",
    "basculer_plan(0, 'plan-inconnu')", "basculer_job(99)",
    "projet_retirer(1)", "projet_etat()", "choisir_partage('garder')", "choisir_partage('prendre')",
    "partage_etat()", "basculer_agent()", "partage_etat()", "basculer_agent()", "basculer_synchro()", "synchro_etat()",
    "basculer_synchro()", "reserver_session('rtx4090', 4, 45, 1, 1)", "reserver_session('rtx4090', 4, 120, 1, 1)",
    "session()", 400, "session()", "prolonger_session(1)", "fermer_session()", "fermer_session()", "session()",
    "acheter_credits('%s')" % b64("abc"), "acheter_credits('%s')" % b64("1"), "acheter_credits('%s')" % b64("25"),
    60, "achat()", "appliquer_code('%s')" % b64(""), "appliquer_code('%s')" % b64("FL-0000-0000-0000"),
    "appliquer_code('%s')" % b64("FL-DEMO-GIFT-2025"), "appliquer_code('%s')" % b64("FL-DEMO-GIFT-2025"),
    "appliquer_code('%s')" % b64("BIENVENUE"), "appliquer_code('%s')" % b64("ANNA3D"),
    "appliquer_code('%s')" % b64("LUMEN42"), "appliquer_code('%s')" % b64("NIMPORTE"), "code_promo()", "compte()",
    "demander_code('%s')" % b64("pas une adresse"), "demander_code('%s')" % b64("alex@example.com"),
    "confirmer_code('%s')" % b64("000000"), "oublier_courriel()", "courriel()",
    "envoyer_rapport('%s', 0, 0, '', '', '')" % b64("Il manque des images."),
    "envoyer_rapport('%s', 1, 0, '', '', '')" % b64(""),
    "envoyer_rapport('%s', 1, 0, '%s', '12', '')" % (b64("Il manque des images."), b64("C:/absent/image.png")),
    "envoyer_rapport('%s', 1, 1, '', '', '%s')" % (b64("Il manque des images."), b64("pas une adresse")),
    "envoyer_rapport('%s', 1, 1, '', '', '%s')" % (b64("Il manque des images."), b64("alex@example.com")),
    "envoyer_rapport('%s', 1, 0, '', '', '')" % b64("Il manque des images."),
    "demander_scolaire('%s', 'etudiant', '')" % b64("lucie@inconnue.example"),
    "demander_scolaire('%s', 'etudiant', '%s')" % (b64("lucie@etu.univ-lyon.fr"), b64("NIMPORTE")),
    "demander_scolaire('%s', 'enseignant', '')" % b64("anna@univ-lyon.fr"), "confirmer_scolaire('%s')" % b64("000000"),
    "renouveler_scolaire()", "demander_ecole('', '')", "demander_ecole('%s', '')" % b64("École des Arts"),
    "creer_classe('%s', 16, 40)" % b64(""), "creer_classe('%s', 16, 40)" % b64("Lumière 1"), "fermer_classe('%s')" % b64("XXXX"),
    "scolaire()", "choisir_langue('ja')", "se_deconnecter()", "compte()", "session()", "estimer()", "achat()",
    "se_connecter('%s')" % b64("cle-fausse"), "entete()",
]

# Words of Latin letters that may stay in any language: names of products and of the demo's
# things, codes, units and file kinds.
PERMIS = {
    "unreal", "engine", "movie", "render", "queue", "farlume", "discord", "windows", "rtx", "gpu", "gpus", "path",
    "tracer", "hairstrands", "pro", "png", "jpeg", "exr", "tiff", "us", "mb", "gb", "min", "h", "s", "dB", "fl", "demo",
    "gift", "bienvenue", "anna3d", "lumen42", "ko", "pc", "studio", "sequencer", "lumière", "jours", "lyon",
}
# Words that only an English sentence uses, for the languages written in Latin letters.
MOTS_ANGLAIS = {
    "the", "and", "of", "to", "your", "for", "is", "are", "not", "yet", "with", "this", "at", "on", "be", "been",
    "will", "was", "were", "has", "have", "it", "its", "you", "we", "our", "from", "by", "or", "ready", "done",
    "frames", "frame", "failed", "delivered", "waiting", "added", "measured", "charged", "cancelled", "starts",
    "until", "first", "again", "only", "now", "here", "there", "no", "off", "shots", "shot", "map", "cloud",
    "render", "rendering", "renders", "upload", "retrieve", "credits", "quote", "budget", "session", "sign",
}
MOTS_LATINS = {"es": MOTS_ANGLAIS - {"no", "render", "renders", "budget"},
               "de": MOTS_ANGLAIS - {"shot", "shots", "map", "cloud", "render", "rendering", "upload", "credits", "budget"}}


def _textes(valeur, cle=""):
    """The reply's texts for the user, without the keys that carry names, codes or addresses."""
    if isinstance(valeur, dict):
        for k, v in valeur.items():
            if k not in ("nom", "id", "code", "adresse", "dossier", "dossier_sortie", "chemin", "carte", "sequence",
                         "resolution", "etat", "signe", "nature", "type", "niveau", "modele", "disponibilite",
                         "domaine", "ordinateur", "boite", "heure", "date", "couleur", "gpu_local"):
                yield from _textes(v, k)
    elif isinstance(valeur, list):
        for v in valeur:
            yield from _textes(v, cle)
    elif isinstance(valeur, str) and any(c.isalpha() for c in valeur):
        yield cle, valeur


def _mots_anglais(langue, texte):
    # Paths, addresses and codes carry their own letters.
    texte = re.sub(r"\S*[/\\@]\S*|(?<![A-Za-z])[A-Z0-9]+(?:[-_][A-Za-z0-9]+)+|[A-Za-z]*\d[A-Za-z0-9]*", " ", texte)
    mots = re.findall(r"[A-Za-zÀ-ÖØ-öø-ÿ]+", texte)
    if langue in MOTS_LATINS:
        return [m for m in mots if m.lower() in MOTS_LATINS[langue]]
    return [m for m in mots if m.lower() not in PERMIS and not m.isupper()]


def _parcourir(depart, scenario, langue):
    service = depart(*([scenario] if scenario else []))
    vus = []
    for appel in APPELS:
        if isinstance(appel, int):
            service.avancer(appel)
            continue
        vus.extend((appel, cle, t) for cle, t in _textes(service.appeler(appel, langue)))
    return vus


# A blank after a full-width stop (or the bracket that closes on it): sentences joined as in a
# language written with blanks.
BLANC_APRES_POINT = re.compile(r"[。！？][）」』]* ")

# A Korean particle shown in both its forms, as a text written before its word was known.
DEUX_PARTICULES = re.compile(r"을\(를\)|를\(을\)|이\(가\)|가\(이\)|은\(는\)|는\(은\)|과\(와\)|와\(과\)|\(으\)로|\(이\)")


@pytest.mark.parametrize("scenario", [""] + SCENARIOS)
def test_no_reply_text_falls_back_to_english(depart, scenario):
    fautes = []
    textes = 0
    for langue in LANGUES:
        vus = _parcourir(depart, scenario, langue)
        textes += len(vus)
        for appel, cle, t in vus:
            mots = _mots_anglais(langue, t)
            if mots:
                fautes.append("%s %s %s: %r %s" % (langue, appel, cle, t, mots))
            if langue in ("ja", "zh") and BLANC_APRES_POINT.search(t):
                fautes.append("%s %s %s: %r has a blank after a full stop" % (langue, appel, cle, t))
            if langue == "ko" and DEUX_PARTICULES.search(t):
                fautes.append("ko %s %s: %r shows both particles" % (appel, cle, t))
    assert textes > 100
    assert not fautes, "\n".join(sorted(set(fautes))[:40])


def test_every_reply_text_of_the_service_has_its_seven_variants():
    """A text that no walk reaches still has its variants: the walk above proves they read well."""
    manquants = []
    for chemin in sorted(SERVICE.rglob("*.py")):
        for noeud in ast.walk(ast.parse(chemin.read_text(encoding="utf-8"))):
            if isinstance(noeud, ast.Call) and getattr(noeud.func, "id", "") in ("texte", "quantite"):
                if noeud.args and isinstance(noeud.args[0], ast.Name):
                    continue  # the definition's own forwarding
                langues = {k.arg for k in noeud.keywords}
                if langues != set(LANGUES):
                    manquants.append("%s:%d %s" % (chemin.name, noeud.lineno, sorted(set(LANGUES) - langues)))
    assert not manquants, "\n".join(manquants)


def test_every_korean_particle_pair_is_resolved_before_it_is_shown():
    """A service text that writes a particle pair is built in a function that puts its sentence
    through `particules`; the plug-in, which has no such step, writes none."""
    fautes = []
    for chemin in sorted(SERVICE.rglob("*.py")):
        arbre = ast.parse(chemin.read_text(encoding="utf-8"))
        resolus = {id(n) for fonction in ast.walk(arbre) if isinstance(fonction, ast.FunctionDef)
                   if any(isinstance(appel, ast.Call) and getattr(appel.func, "id", "") == "particules"
                          for appel in ast.walk(fonction))
                   for n in ast.walk(fonction)}
        for noeud in ast.walk(arbre):
            if isinstance(noeud, ast.Call) and getattr(noeud.func, "id", "") in ("texte", "quantite"):
                ko = next((k.value for k in noeud.keywords if k.arg == "ko"), None)
                if isinstance(ko, ast.Constant) and DEUX_PARTICULES.search(ko.value) and id(noeud) not in resolus:
                    fautes.append("%s:%d %s" % (chemin.name, noeud.lineno, ko.value))
    for chemin in sorted((RACINE / "Source").rglob("*.cpp")):
        for numero, ligne in enumerate(chemin.read_text(encoding="utf-8-sig").splitlines(), 1):
            if DEUX_PARTICULES.search(ligne):
                fautes.append("%s:%d %s" % (chemin.name, numero, ligne.strip()))
    assert not fautes, "\n".join(fautes)


# (inserted word, particle pair, what is shown): the form follows the word's last sound.
PARTICULES = [
    ("보고서", "을(를)", "보고서를"),                # a Hangul syllable without a final consonant
    ("책", "을(를)", "책을"),                        # with one
    ("서울", "(으)로", "서울로"),                    # ㄹ takes 로
    ("집", "(으)로", "집으로"),
    ("카드", "이(가)", "카드가"),
    ("R-1004", "을(를)", "R-1004를"),              # 사
    ("R-1001", "(으)로", "R-1001로"),              # 일: ㄹ
    ("R-1003", "은(는)", "R-1003은"),              # 삼
    ("R-1010", "을(를)", "R-1010을"),              # 천십: the unit of the trailing zero
    ("R-1100", "이(가)", "R-1100이"),              # 천백
    ("3000", "과(와)", "3000과"),                  # 삼천
    ("20000", "(으)로", "20000으로"),              # 이만
    ("0", "을(를)", "0을"),                        # 영
    ("2.50", "을(를)", "2.50을"),                  # 이 점 오 영: decimals digit by digit
    ("US$8.00", "을(를)", "US$8.00를"),            # an amount reads 팔 달러
    ("CL-AB3N", "을(를)", "CL-AB3N을"),            # 엔
    ("CL-AB3K", "을(를)", "CL-AB3K를"),            # 케이
    ("“계정”", "이(가)", "“계정”이"),              # quotes are not read
]


@pytest.mark.parametrize("mot, paire, attendu", PARTICULES)
def test_a_korean_particle_takes_the_form_of_the_word_before_it(charger_farlume, mot, paire, attendu):
    charger_farlume(SERVICE.parent)
    langues = importlib.import_module("farlume.langues")
    langues.fixer("ko")
    assert langues.particules("%s%s 보냈습니다." % (mot, paire)) == attendu + " 보냈습니다."
    # Another language's sentence is left as it is.
    langues.fixer("en")
    assert langues.particules(mot + paire) == mot + paire


def _phrase_du_module(fichier, fonction):
    """The seven variants of the first seven-language format inside a function of the plug-in."""
    source = (RACINE / "Source" / "FarlumeEditor" / "Private" / fichier).read_text(encoding="utf-8-sig")
    corps = source[source.index(fonction):]
    corps = corps[corps.index("TexteLangueFormat("):]
    variantes = re.findall(r'TEXT\("((?:[^"\\]|\\.)*)"\)', corps)[:7]
    return dict(zip(("fr", "en", "es", "de", "ja", "zh", "ko"), variantes))


# Fragment of a reply -> (the call that gives it, the plug-in's sentence, the other arguments before it).
FRAGMENTS = {
    "nuit_depart_texte": ("estimer()", ("Window/Quote/CarteAcceptation.cpp", "FString TexteOptionNuit("), ("20", "US$1.00")),
}


@pytest.mark.parametrize("cle", sorted(FRAGMENTS))
def test_each_fragment_has_its_place_in_the_plug_in_sentence(depart, cle):
    appel, (fichier, fonction), avant = FRAGMENTS[cle]
    phrases = _phrase_du_module(fichier, fonction)
    service = depart("solde-bas")
    for langue in ("fr", "en") + LANGUES:
        # Off-peak hours are ahead at noon, so the start is a time to place.
        service.instant = 1_750_000_000.0 - 1_750_000_000.0 % 86400 + 43200
        fragment = service.appeler(appel, langue)[cle]
        assert fragment and fragment.count("%") == 0
        assert phrases[langue].count("%s") == len(avant) + 1, (langue, phrases[langue])
        phrase = phrases[langue] % (avant + (fragment,))
        assert fragment in phrase
        if langue in LANGUES:
            assert not _mots_anglais(langue, phrase), phrase


def _remboursement(service, monkeypatch):
    monkeypatch.setenv("FARLUME_SCENARIO", "benchmark-payant,benchmark-echec")
    service.appeler("lancer_benchmark(1)")
    service.avancer(20)
    return "etat_benchmark()", "erreur"


def _adresse_gardee(service, monkeypatch):
    monkeypatch.setenv("FARLUME_SCENARIO", "courriel_verifie")
    return "demander_code('%s')" % b64("alex@exmaple.com"), "message"


def _etat_non_enregistre(service, monkeypatch):
    service.appeler("entete()")
    monkeypatch.setattr(__import__("os"), "replace", lambda source, destination: (_ for _ in ()).throw(PermissionError(13, "")))
    return "appliquer_code('%s')" % b64("BIENVENUE"), "message"


# Replies that put a second sentence after the first: the refund after the benchmark's failure,
# the confirmed address after the code sent, the unsaved state after the code applied.
@pytest.mark.parametrize("preparer", [_remboursement, _adresse_gardee, _etat_non_enregistre],
                         ids=["refund", "address_kept", "state_not_saved"])
@pytest.mark.parametrize("langue", ("fr", "en") + LANGUES)
def test_two_sentences_are_joined_as_the_language_writes_them(service, monkeypatch, preparer, langue):
    appel, cle = preparer(service, monkeypatch)
    texte = service.appeler(appel, langue)[cle]
    if langue in ("ja", "zh"):
        assert re.search(r"[。）][^\s]", texte) and not BLANC_APRES_POINT.search(texte), texte
    else:
        assert re.search(r"[.)] \S", texte), texte


# The system's message is English whatever the interface language: a refusal names the cause in
# the user's words, or by its code when the cause has no words of its own.
@pytest.mark.parametrize("numero, cause", [
    (errno.EACCES, "no permission"), (errno.EPERM, "no permission"), (errno.EIO, "input/output error"),
    (errno.ENOSPC, "disk full"), (errno.EROFS, "read-only disk"), (errno.ELOOP, "symbolic link"),
    (errno.EISDIR, "a folder, not a file"), (errno.EBADF, "system error EBADF"),
])
def test_a_file_refusal_names_the_system_cause_in_the_users_language(service, numero, cause):
    fichiers = importlib.import_module("farlume.fichiers")
    chemin = str(service.fichier_etat())
    refus = [lambda: service.etat.refus_etat_illisible(service.etat.EtatIllisible(numero, os.strerror(numero), chemin)),
             lambda: service.etat.refus_sans_verrou(fichiers.VerrouIndisponible(numero, os.strerror(numero), chemin + ".verrou"))]
    for langue in ("fr", "en") + LANGUES:
        service.langues.fixer(langue)
        for refuser in refus:
            texte = refuser()["erreur"]
            assert os.strerror(numero) not in texte, texte
            if langue == "en":
                assert "(%s)" % cause in texte, texte
            elif langue in LANGUES:
                assert not _mots_anglais(langue, texte), texte


@functools.cache
def _textes_sources(lieu):
    racine = {"module": RACINE / "Source" / "FarlumeEditor", "service": SERVICE}[lieu]
    textes = "".join(p.read_text(encoding="utf-8-sig") for p in sorted(racine.rglob("*")) if p.suffix in (".cpp", ".h", ".md", ".py"))
    # The glossary names a refused word as "(not …)".
    return re.sub(r"\(not [^)]*\)", "", textes)


# (wording no text may keep, the wording that replaced it, where it is written now): the module's
# sources with the glossary, and the service's texts, say a thing with the same words.
REFORMULATIONS = [
    ("両方のコンピューターで", "どちらのコンピューターも Unreal Engine 5.9 です。", ("service",)),
    ("2 台のコンピューターでプロジェクトは同じです", "2 台のコンピューターのプロジェクトは同じ内容です。", ("service",)),
    ("2대의 컴퓨터에서", "두 컴퓨터의 프로젝트가 같습니다.", ("service",)),
    ("받은 카드에 대해", "확보된 카드에 대해", ("module", "service")),
    ("학교 주소를 확인하세요", "학교 이메일 주소를 인증하세요", ("service",)),
    ("학교 주소", "학교 이메일 주소 인증은 아직", ("service",)),
    ("교사 주소", "교사의 학교 이메일 주소가 인증되었습니다", ("service",)),
    ("학교 주소", "학교 이메일 주소로 보냈습니다", ("module",)),
    ("학교 주소", "| 학교 이메일 주소 |", ("module",)),
    ("已达到：", "达到上限时：", ("module",)),
    ("Alcanzado: ", "Al alcanzarlo: ", ("module",)),
    ("Erreicht: ", "Bei Erreichen: ", ("module",)),
    ("订阅者", "通过您的代码注册的用户", ("module",)),
    ("订阅者", "您的用户在第一年内", ("service",)),
    ("共包含", "（含 %s 免费额度）", ("service",)),
    (": pequeño agente", ": un pequeño agente que", ("module",)),
    (": kleiner Agent", ": ein kleiner Agent, der", ("module",)),
    ("está confirmada", "está verificada", ("service",)),
    ("Dirección confirmada", "Dirección verificada: los avisos", ("service",)),
    ("邮箱已确认", "邮箱已验证：通知", ("service",)),
]


@pytest.mark.parametrize("ancien, nouveau, lieux", REFORMULATIONS, ids=[r[1] for r in REFORMULATIONS])
def test_a_reworded_text_reads_the_same_in_the_module_and_the_service(ancien, nouveau, lieux):
    for lieu in ("module", "service"):
        assert ancien not in _textes_sources(lieu), (lieu, ancien)
    for lieu in lieux:
        assert nouveau in _textes_sources(lieu), (lieu, nouveau)


# A lock file that is a named pipe (opened without waiting for a writer) or a socket (which no
# open reaches): named by its kind, not as a folder nor by an error code.
PAS_UN_FICHIER = {
    "fr": "pas un fichier ordinaire", "en": "not a regular file", "es": "no es un archivo normal",
    "de": "keine normale Datei", "ja": "通常のファイルではありません", "zh": "不是普通文件", "ko": "일반 파일이 아님",
}


@pytest.mark.parametrize("faire", [os.mkfifo, lambda chemin: os.mknod(chemin, stat.S_IFSOCK | 0o644)],
                         ids=["named_pipe", "socket"])
def test_a_lock_file_that_is_not_a_regular_file_is_refused_as_such(service, faire):
    service.appeler("entete()")
    verrou = service.fichier_etat().parent / "service.json.verrou"
    verrou.unlink()
    faire(verrou)
    reponses = {}
    appels = threading.Thread(target=lambda: reponses.update(
        (langue, service.appeler("entete()", langue)["erreur"]) for langue in PAS_UN_FICHIER), daemon=True)
    appels.start()
    appels.join(30)
    assert not appels.is_alive(), "a call waits on the lock file"
    for langue, cause in PAS_UN_FICHIER.items():
        texte = reponses[langue]
        assert str(verrou) in texte and cause in texte, texte
        assert not re.search("dossier|folder|carpeta|Ordner|フォルダー|文件夹|폴더|ENXIO", texte), texte
        assert langue in ("fr", "en") or not _mots_anglais(langue, texte), texte
