"""The service's one state: in memory, and in `<Saved>/Farlume/service.json`.

The file is replaced atomically (a temporary file in the same folder, then
os.replace), so a crash leaves either the old state or the new one. A file
that cannot be read is set aside as service.json.illisible and a fresh demo
state starts.
"""

import copy
import json
import os
import tempfile

from . import horloge

VERSION = 1
SOLDE_DEPART_CENTS = 5000


def dossier_saved():
    return os.path.abspath(os.environ.get("FARLUME_SAVED_DIR") or "Saved")


def dossier_farlume():
    return os.path.join(dossier_saved(), "Farlume")


def chemin_etat():
    return os.path.join(dossier_farlume(), "service.json")


def dossier_projet():
    return os.path.dirname(dossier_saved())


def dossier_sortie(nom):
    """Where the frames of a render job land."""
    return os.path.join(dossier_saved(), "MovieRenders", nom)


def projet_demo():
    with open(os.path.join(os.path.dirname(__file__), "demo_projet.json"), encoding="utf-8") as fichier:
        return json.load(fichier)


def ecrire_atomique(chemin, texte):
    dossier = os.path.dirname(chemin)
    os.makedirs(dossier, exist_ok=True)
    descripteur, temporaire = tempfile.mkstemp(prefix=".", suffix=".tmp", dir=dossier)
    try:
        with os.fdopen(descripteur, "w", encoding="utf-8") as fichier:
            fichier.write(texte)
            fichier.flush()
            os.fsync(fichier.fileno())
        os.replace(temporaire, chemin)
    except BaseException:
        try:
            os.unlink(temporaire)
        except OSError:
            pass
        raise


def etat_initial(maintenant):
    """A signed-in demo account with credits, one past order and a project
    that has a copy in the cloud and a sync conflict to settle."""
    demo = projet_demo()
    jour = 86400
    return {
        "version": VERSION,
        "cree_a": maintenant,
        "compteur": 1001,
        "jobs": copy.deepcopy(demo["jobs"]),
        "sequence_ajoutee": False,
        "niveau": "normal",
        "accelere": False,
        "auto_recup": True,
        "mesures": [],
        "benchmark": None,
        "bancs_gratuits": {"jour": "", "nombre": 0},
        "credit_banc_cents": 0,
        "devis": None,
        "commandes": [{
            "id": "C-1001", "accepte_a": maintenant - 5 * jour, "depart": maintenant - 5 * jour,
            "jobs": [{"nom": "SEQ_Titre", "plans": [{"id": "sh010", "images": 48}]}],
            "prix_cents": 1000, "niveau": "normal", "machines": 2, "nuit": False,
            "fin": "terminee", "fin_a": maintenant - 5 * jour + 600, "facture_cents": 1000,
            "recuperee": True,
        }],
        "derniere_recup": None,
        "compte": {
            "connecte": True,
            "cle_sha256": "",
            "solde_cents": SOLDE_DEPART_CENTS,
            "reserve_cents": 0,
            "mouvements": [
                {"a": maintenant - 10 * jour, "genre": "achat", "cents": 6000, "ref": ""},
                {"a": maintenant - 5 * jour, "genre": "rendu", "cents": -1000, "ref": "C-1001"},
            ],
        },
        "achats": [{"a": maintenant - 10 * jour, "cents": 6000, "credite": True}],
        "codes_utilises": [],
        "rabais_pct": 0,
        "courriel": {"adresse": "", "verifiee": False, "code_sha256": "", "code_expire_a": 0, "essais": 0},
        "scolaire": {
            "verifie": False, "approuve": False, "role": "", "adresse": "",
            "code_sha256": "", "code_expire_a": 0, "essais": 0, "expire_a": 0,
            "renouvellement": False, "credit_offert": False, "classes": [], "ecoles_demandees": [],
        },
        "projet": {
            "intentions": ["rendu"], "rythme": "ponctuel", "confidentiel": False, "envoi_avance": False,
            "budget_cents": -1, "copie": "garder", "octets_stockes": demo["octets_projet"],
            "derniere_utilisation": maintenant - 5 * jour,
        },
        "partage": {"conflit": True, "agent": True, "reglement": ""},
        "synchro": {"active": True, "depuis": maintenant},
        "session": None,
        "notifications": [{"type": "echeance", "sujet": "bienvenue", "valeurs": {"cents": SOLDE_DEPART_CENTS}}],
        "rapports": [],
    }


class Etat:
    def __init__(self, chemin, donnees, texte_ecrit):
        self.chemin = chemin
        self.d = donnees
        self._texte_ecrit = texte_ecrit

    @classmethod
    def charger(cls, chemin):
        try:
            with open(chemin, encoding="utf-8") as fichier:
                texte = fichier.read()
        except FileNotFoundError:
            return cls(chemin, etat_initial(horloge.maintenant()), None)
        try:
            donnees = json.loads(texte)
            if not isinstance(donnees, dict) or donnees.get("version") != VERSION:
                raise ValueError("unknown state")
        except ValueError:
            # Keep the unreadable file for whoever wants to look at it.
            try:
                os.replace(chemin, chemin + ".illisible")
            except OSError:
                pass
            return cls(chemin, etat_initial(horloge.maintenant()), None)
        return cls(chemin, donnees, texte)

    def enregistrer(self):
        """Writes the state when it changed since the last write."""
        texte = json.dumps(self.d, ensure_ascii=False, indent=1, sort_keys=True)
        if texte != self._texte_ecrit:
            ecrire_atomique(self.chemin, texte)
            self._texte_ecrit = texte

    def nouvel_id(self, prefixe):
        self.d["compteur"] += 1
        return "%s-%d" % (prefixe, self.d["compteur"])

    def notifier(self, type_, sujet, **valeurs):
        self.d["notifications"].append({"type": type_, "sujet": sujet, "valeurs": valeurs})

    def mouvement(self, genre, cents, ref=""):
        """Books a credit (positive) or a debit (negative) on the balance."""
        compte = self.d["compte"]
        compte["solde_cents"] += cents
        compte["mouvements"].append({"a": horloge.maintenant(), "genre": genre, "cents": cents, "ref": ref})

    def disponible_cents(self):
        compte = self.d["compte"]
        return compte["solde_cents"] - compte["reserve_cents"]

    def connecte(self):
        return self.d["compte"]["connecte"]


_etat = None


def courant():
    """The state of the project whose Saved folder the host gave, loaded once."""
    global _etat
    chemin = chemin_etat()
    if _etat is None or _etat.chemin != chemin:
        _etat = Etat.charger(chemin)
        # Imported here: the starting states import the service's modules, which import this one.
        from . import scenarios
        scenarios.appliquer_demandes(_etat)
    return _etat


def oublier():
    """Drops the state in memory; the next call reads the file again."""
    global _etat
    _etat = None
