"""The shape of every record the service reads in its state, checked when the state is loaded.

The fresh state (etat.etat_initial) already says which main keys and nested objects must be
there and of which kind. What it cannot show is given here: the elements of the lists, the
objects that start empty, the keys that only some states hold (a starting state's, an order's
incidents...) and the values the service looks things up by. A shape is:
- a kind: "nombre", "entier" (a whole number, 0 or more), "instant" (Unix seconds the calendar
  can show), "texte", "booleen", "objet", or None for "anything";
- a dict: an object whose keys have these shapes, each required unless wrapped in Facultatif;
  other keys are left alone;
- a list of one shape: a list whose every element has it; NonVide(...) when it may not be empty;
- a tuple of shapes: a list of exactly that many elements, each of its shape;
- OuRien(shape): None or that shape; Choix(values): one of these values; Entre(low, high): a
  number within these bounds;
- Selon(key, shape, variants): a record of that shape whose further shape depends on the value
  of one of its keys;
- Echeance(base): an instant that lies ahead by design (an end, an expiry, a start), counted
  from the instant `base` of the same record;
- Libre(shape): values their module reads leniently (dropping what it cannot read): not checked
  here, only walked for their instants.

The instants ("instant" and Echeance) are what `redater` puts back to the present when a wrong
clock dated them ahead.
"""

import math

from .limites import CODES_FAUX, DEMANDES
from .sessions import TARIFS_CENTS_H_CARTE

# The instants the calendar functions take (years 1 to 9999).
INSTANT_MIN, INSTANT_MAX = -62135596800, 253402300799


class FormeInvalide(ValueError):
    """Where the data differ from their shape, for the log."""


class Facultatif:
    def __init__(self, forme):
        self.forme = forme


class OuRien:
    def __init__(self, forme):
        self.forme = forme


class NonVide:
    def __init__(self, forme):
        self.forme = forme


class Choix:
    def __init__(self, *valeurs):
        self.valeurs = valeurs


class Entre:
    def __init__(self, bas, haut):
        self.bas, self.haut = bas, haut


class Selon:
    def __init__(self, cle, forme, variantes):
        self.cle, self.forme, self.variantes = cle, forme, variantes


class Echeance:
    def __init__(self, base=None):
        self.base = base


class Libre:
    def __init__(self, forme):
        self.forme = forme


def _nombre(valeur):
    return isinstance(valeur, (int, float)) and not isinstance(valeur, bool)


GENRES = {
    "nombre": _nombre,
    "entier": lambda valeur: isinstance(valeur, int) and not isinstance(valeur, bool) and valeur >= 0,
    "instant": lambda valeur: _nombre(valeur) and INSTANT_MIN <= valeur <= INSTANT_MAX,
    "texte": lambda valeur: isinstance(valeur, str),
    "booleen": lambda valeur: isinstance(valeur, bool),
    "objet": lambda valeur: isinstance(valeur, dict),
}


def verifier(valeur, forme, ou):
    """Raises FormeInvalide when the value does not have the shape."""
    if forme is None or isinstance(forme, Libre):
        return
    if isinstance(forme, Echeance):
        forme = "instant"
    if isinstance(forme, str):
        if not GENRES[forme](valeur):
            raise FormeInvalide("%s is not %s" % (ou, forme))
    elif isinstance(forme, OuRien):
        if valeur is not None:
            verifier(valeur, forme.forme, ou)
    elif isinstance(forme, Entre):
        if not (_nombre(valeur) and forme.bas <= valeur <= forme.haut):
            raise FormeInvalide("%s is not a number from %s to %s" % (ou, forme.bas, forme.haut))
    elif isinstance(forme, Choix):
        if not any(valeur == permise and type(valeur) is type(permise) for permise in forme.valeurs):
            raise FormeInvalide("%s is none of %r" % (ou, forme.valeurs))
    elif isinstance(forme, Selon):
        verifier(valeur, forme.forme, ou)
        cle = valeur[forme.cle]
        if isinstance(cle, (str, bool)) and cle in forme.variantes:
            verifier(valeur, forme.variantes[cle], ou)
    elif isinstance(forme, dict):
        if not isinstance(valeur, dict):
            raise FormeInvalide("%s is not an object" % ou)
        for cle, sous_forme in forme.items():
            if isinstance(sous_forme, Facultatif):
                if cle in valeur:
                    verifier(valeur[cle], sous_forme.forme, "%s.%s" % (ou, cle))
            elif cle not in valeur:
                raise FormeInvalide("%s has no %r" % (ou, cle))
            else:
                verifier(valeur[cle], sous_forme, "%s.%s" % (ou, cle))
    elif isinstance(forme, (list, NonVide)):
        if not isinstance(valeur, list):
            raise FormeInvalide("%s is not a list" % ou)
        if isinstance(forme, NonVide):
            if not valeur:
                raise FormeInvalide("%s is empty" % ou)
            forme = forme.forme
        for rang, element in enumerate(valeur):
            verifier(element, forme[0], "%s[%d]" % (ou, rang))
    elif isinstance(forme, tuple):
        if not isinstance(valeur, list) or len(valeur) != len(forme):
            raise FormeInvalide("%s is not a list of %d" % (ou, len(forme)))
        for rang, (element, sous_forme) in enumerate(zip(valeur, forme)):
            verifier(element, sous_forme, "%s[%d]" % (ou, rang))
    else:
        raise TypeError("unknown shape %r" % (forme,))


def _sans_enveloppe(forme):
    while isinstance(forme, (Facultatif, OuRien, Libre)):
        forme = forme.forme
    return forme


def _instant_feuille(forme):
    """The instant shape a value of this shape is, or None when it is not an instant itself."""
    forme = _sans_enveloppe(forme)
    return forme if forme == "instant" or isinstance(forme, Echeance) else None


def _formes_d_objet(valeur, forme):
    if isinstance(forme, Selon):
        yield from _formes_d_objet(valeur, forme.forme)
        cle = valeur.get(forme.cle)
        if isinstance(cle, (str, bool)) and cle in forme.variantes:
            yield from _formes_d_objet(valeur, forme.variantes[cle])
    elif isinstance(forme, dict):
        yield forme


def instants(valeur, forme):
    """Yields (container, {key: instant shape}) for each object or list of the value that
    directly holds instants, once each. What does not have its shape is passed over: the lenient
    records too are walked. 0 stands for "none" in a few records and is no instant."""
    forme = _sans_enveloppe(forme)
    if isinstance(forme, (dict, Selon)) and isinstance(valeur, dict):
        sous_formes = {}
        for objet in _formes_d_objet(valeur, forme):
            sous_formes.update((cle, sous) for cle, sous in objet.items() if cle in valeur)
        elements = sous_formes.items()
    elif isinstance(forme, (list, NonVide)) and isinstance(valeur, list):
        element = (forme.forme if isinstance(forme, NonVide) else forme)[0]
        elements = [(rang, element) for rang in range(len(valeur))]
    elif isinstance(forme, tuple) and isinstance(valeur, list) and len(valeur) == len(forme):
        elements = list(enumerate(forme))
    else:
        return
    feuilles = {}
    for cle, sous in elements:
        feuille = _instant_feuille(sous)
        if feuille is None:
            yield from instants(valeur[cle], sous)
        elif _nombre(valeur[cle]) and valeur[cle] != 0 and math.isfinite(valeur[cle]):
            feuilles[cle] = feuille
    if feuilles:
        yield valeur, feuilles


def redater(donnees, present, marge):
    """Puts back to `present` every instant of something that happened and lies more than `marge`
    ahead of it (a wrong clock dated it), with the deadlines counted from it; a deadline is never
    moved alone. Returns how far ahead the furthest one lay, 0 when none did."""
    plus_loin = 0.0
    for conteneur, feuilles in instants(donnees, ETAT):
        ecarts = {cle: conteneur[cle] - present for cle, feuille in feuilles.items()
                  if feuille == "instant" and conteneur[cle] - present > marge}
        for cle, feuille in feuilles.items():
            if cle in ecarts:
                conteneur[cle] = present
            elif isinstance(feuille, Echeance) and feuille.base in ecarts:
                conteneur[cle] -= ecarts[feuille.base]
        plus_loin = max([plus_loin, *ecarts.values()])
    return plus_loin


NOMBRE, ENTIER, INSTANT, TEXTE, BOOLEEN, OBJET = "nombre", "entier", "instant", "texte", "booleen", "objet"

PLAN_DE_JOB = {"id": TEXTE, "images": NOMBRE, "coche": BOOLEEN}
JOB = {"nom": TEXTE, "sequence": TEXTE, "resolution": TEXTE, "carte": TEXTE, "coche": BOOLEEN, "plans": [PLAN_DE_JOB]}
# A job as a quote or an order keeps it: its name and its ticked shots.
JOB_RENDU = {"nom": TEXTE, "plans": [{"id": TEXTE, "images": NOMBRE}]}

COMMANDE = {
    "id": TEXTE, "accepte_a": INSTANT, "depart": Echeance("accepte_a"), "jobs": [JOB_RENDU], "prix_cents": NOMBRE, "niveau": TEXTE,
    "machines": NOMBRE, "nuit": BOOLEEN, "fin": Choix(None, "terminee", "echec", "annulee"), "fin_a": INSTANT,
    "facture_cents": NOMBRE, "recuperee": BOOLEEN,
    "octets_envoi": Facultatif(NOMBRE), "session": Facultatif(TEXTE), "rabais_pct": Facultatif(NOMBRE),
    "credit_banc_cents": Facultatif(NOMBRE), "rabais_scolaire_cents": Facultatif(NOMBRE), "plans_echec": Facultatif([TEXTE]),
    "empreintes_fausses": Facultatif(NOMBRE), "recup_a": Facultatif(OuRien(Echeance("fin_a"))),
}

BENCHMARK = {
    "debut": INSTANT, "jobs": [TEXTE], "fini": BOOLEEN, "plans": NonVide([TEXTE]), "payant_cents": Facultatif(NOMBRE),
    "echoue_a": Facultatif(OuRien(NOMBRE)), "echoue_sur": Facultatif(TEXTE), "rembourse_cents": Facultatif(NOMBRE),
}

DEVIS = {
    "id": Facultatif(OuRien(TEXTE)), "a": INSTANT, "expire_a": Echeance("a"), "niveau": TEXTE, "prix_cents": NOMBRE,
    "nuit_prix_cents": NOMBRE, "credit_banc_cents": NOMBRE, "machines": NOMBRE, "jobs": [JOB_RENDU],
    "rabais_promo": BOOLEEN, "rabais_scolaire_cents": Facultatif(NOMBRE), "session": Facultatif(TEXTE),
    "accepte": BOOLEEN, "rappel_fait": BOOLEEN,
}

# The last retrieval: its frames, or the folder that could not be made ("echec").
RECUPERATION = {
    "commande": TEXTE, "dossier": TEXTE, "images": Facultatif(TEXTE), "attendues": Facultatif(TEXTE),
    "empreintes_fausses": Facultatif(NOMBRE), "echec": Facultatif(Choix("automatique", "manuelle")),
}

SESSION = {
    "id": TEXTE, "etat": Choix("vivante", "termine", "echec"), "modele": Choix(*TARIFS_CENTS_H_CARTE), "cartes": NOMBRE,
    "tarif": NOMBRE, "debut": INSTANT, "fin_a": Echeance("debut"), "reserve_cents": NOMBRE, "prolongation_auto": BOOLEEN,
    "du_cents": NOMBRE, "rappel_fait": BOOLEEN, "echec_prevu": Facultatif(BOOLEEN),
    "vue_vivante_a": Facultatif(INSTANT),
}

# The values each kind of notification is worded with.
NOTIFICATION = Selon("sujet", {"type": TEXTE, "sujet": TEXTE, "valeurs": OBJET}, {
    "bienvenue": {"valeurs": {"cents": NOMBRE}},
    "devis_expire": {"valeurs": {"heure": TEXTE, "a": Facultatif(Echeance())}},
    "session_fin": {"valeurs": {"heure": TEXTE, "a": Facultatif(Echeance())}},
    "rendu_fini": {"valeurs": {"commande": TEXTE}},
    "rendu_echec": {"valeurs": {"commande": TEXTE}},
    "livre": {"valeurs": {"commande": TEXTE, "images": TEXTE, "rejetees": Facultatif(NOMBRE), "dossier": Facultatif(TEXTE)}},
    "etat_mis_de_cote": {"valeurs": {"chemin": TEXTE}},
})

# A creator code: an ended one says when it ended.
CODE_CREATEUR = Selon("actif", {
    "code": TEXTE, "actif": BOOLEEN, "depuis": INSTANT, "fin": OuRien(INSTANT), "comptes": NOMBRE, "achats_cents": NOMBRE,
    "a_payer_cents": NOMBRE, "attente_cents": NOMBRE, "paye_cents": NOMBRE, "campagne": BOOLEEN,
    "paiements": [(INSTANT, NOMBRE)],
}, {False: {"fin": INSTANT}})

# A class lasts the weeks a teacher may ask for, so that its end is a date too.
CLASSE = {"code": TEXTE, "nom": TEXTE, "semaines": Entre(1, 52), "eleves": NOMBRE, "cree_a": INSTANT, "actif": BOOLEEN}

ETAT = {
    "cree_a": INSTANT,
    "jobs": [JOB],
    "mesures": [TEXTE],
    "benchmark": OuRien(BENCHMARK),
    "devis": OuRien(DEVIS),
    "commandes": [COMMANDE],
    "derniere_recup": OuRien(RECUPERATION),
    "session": OuRien(SESSION),
    "compte": {"mouvements": [{"a": INSTANT, "genre": TEXTE, "cents": NOMBRE, "ref": TEXTE}]},
    "achats": [{"a": INSTANT, "cents": NOMBRE, "credite": BOOLEEN}],
    "codes_utilises": [TEXTE],
    "bancs_gratuits": {"a": Facultatif(Libre([INSTANT]))},
    "scolaire": {"expire_a": Echeance(), "classes": [CLASSE], "ecoles_demandees": [{"a": Facultatif(Libre(INSTANT))}],
                 "code_expire_a": Facultatif(Libre(Echeance())),
                 "role_demande": Facultatif(TEXTE), "adresse_demandee": Facultatif(TEXTE)},
    "projet": {"derniere_utilisation": INSTANT, "intentions": [TEXTE], "compat": Facultatif(TEXTE)},
    "partage": {"ordinateur": Facultatif(TEXTE), "fichiers": Facultatif(OuRien([TEXTE])),
                "conflit_depuis": Facultatif(OuRien(INSTANT)), "conflit_revient_a": Facultatif(OuRien(Echeance())),
                "vu_a": Facultatif(OuRien(INSTANT)), "retour_conflit_s": Facultatif(OuRien(NOMBRE))},
    "synchro": {"depuis": INSTANT, "condition": Facultatif(OuRien(TEXTE)), "jusqu_a": Facultatif(OuRien(Echeance("depuis"))),
                "derniere_a": Facultatif(OuRien(INSTANT))},
    "notifications": [NOTIFICATION],
    "rapports": [{"a": Facultatif(Libre(INSTANT))}],
    "scenarios": Facultatif([TEXTE]),
    "benchmark_echecs": Facultatif(NOMBRE),
    "injoignable_jusqu_a": Facultatif(Echeance()),
    "envoi_en_cours": Facultatif(OuRien({"depuis": INSTANT, "octets_depart": NOMBRE, "octets_par_seconde": NOMBRE})),
    "incidents": Facultatif({"rang_plan_echec": Facultatif(ENTIER), "empreintes_fausses": Facultatif(NOMBRE)}),
    "createur": Facultatif(OuRien({"createur": BOOLEEN, "codes": [CODE_CREATEUR]})),
    "courriel": {"code_expire_a": Facultatif(Libre(Echeance())), "attentes": Facultatif(Libre([{"code_expire_a": Echeance()}]))},
    "limites": Facultatif(Libre({DEMANDES: [{"a": INSTANT}], CODES_FAUX: [{"a": INSTANT}]})),
    # The latest instant an editor of the project saw.
    "instant_vu": Facultatif(Libre(INSTANT)),
}
