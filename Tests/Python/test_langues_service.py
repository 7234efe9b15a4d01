"""Every reply text of the simulated service in Spanish, German, Japanese, Chinese and Korean:
walked through the demo state and every named starting state, no text falls back to English
(names, codes, units and paths aside), and every fragment the plug-in sets inside one of its own
sentences fits that sentence."""

import ast
import pathlib
import re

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
