"""The service's one state: in memory, and in `<Saved>/Farlume/service.json`.

The file is written atomically and read back only as a regular file (see fichiers); the
temporary files an interrupted write left are removed when the state is loaded. Several
editors may work on one project, each with its own service: every call holds the lock on
`service.json.verrou` from before it reads the state until after it wrote it, and the state
is loaded again when another service changed its file. The state is checked when it is
loaded: a file the service cannot use (not a regular file, not UTF-8 JSON, a number that is
not finite, a key of a record the service reads missing or of the wrong kind, see formes) is set aside under a name that no
earlier copy holds, a fresh demo state starts, and the user is told where the old one went.
A state that cannot be written is said in every reply and once in the log until a write
succeeds again. A file that is there but cannot be read (no permission, an I/O error) is
neither used nor set aside: each call is refused until it can be read again.
"""

import copy
import errno
import json
import os
import pickle
import secrets

from . import fichiers, formes, horloge, journal
from .codage import texte_json
from .langues import joindre_phrases, texte
from .pannes import cause

VERSION = 1
SOLDE_DEPART_CENTS = 5000


def dossier_saved():
    return os.path.abspath(os.environ.get("FARLUME_SAVED_DIR") or "Saved")


def dossier_farlume():
    return os.path.join(dossier_saved(), "Farlume")


def chemin_etat():
    return os.path.join(dossier_farlume(), "service.json")


def chemin_verrou():
    """The file whose lock a call holds while it reads and writes the state."""
    return chemin_etat() + ".verrou"


def dossier_projet():
    return os.path.dirname(dossier_saved())


def dossiers_sortie(jobs):
    """Where the frames of each render job land, by name: a folder of its own inside the output
    folder, whatever the job's name holds, and never one Windows takes for another job's (names
    equal but for letter case). The jobs take their folders in the order of the project's list,
    where a job is only ever added at the end: a job keeps its folder when others come after it."""
    return fichiers.dossiers_dans(os.path.join(dossier_saved(), "MovieRenders"), [job["nom"] for job in jobs])


def projet_demo():
    with open(os.path.join(os.path.dirname(__file__), "demo_projet.json"), encoding="utf-8") as fichier:
        return json.load(fichier)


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
            "cle_sel": "",
            "cle_empreinte": "",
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


# --- Checking a loaded state ---------------------------------------------------------
#
# The model is the fresh state itself: every key it has must be there with a value of the same
# kind, in the nested objects too, so a key added to etat_initial is checked with no more work.
# Keys the model does not know are left alone. What the fresh state cannot show (the elements of
# the lists, the objects that start empty, the keys only some states hold) is in formes.


class EtatInutilisable(ValueError):
    """A state file the service cannot work from; the message says why, for the log."""


class EtatIllisible(OSError):
    """A state file that is there but cannot be read now: it may be sound, so it stays."""


# Errors of a file that may be sound but cannot be read now.
PANNES_DE_LECTURE = (errno.EACCES, errno.EPERM, errno.EIO)


def _refus_fichier(panne, ligne_journal, phrase):
    """A call refused for a file: the system's own message goes to the log, its cause in the
    user's words to the reply (each text names the file, then the cause)."""
    _dire(ligne_journal % (panne.filename, panne.strerror))
    return {"erreur": phrase % (panne.filename, cause(panne))}


def refus_etat_illisible(panne):
    return _refus_fichier(panne, "the service state %s cannot be read (%s); it is left as it is", texte(
        "The service cannot read its state file %s (%s): nothing was done and the file was left as it is. Check its permissions, then try again.",
        "Le service ne peut pas lire son fichier d'état %s (%s) : rien n'a été fait et le fichier a été laissé tel quel. Vérifiez ses droits, puis réessayez.",
        es="El servicio no puede leer su archivo de estado %s (%s): no se ha hecho nada y el archivo se ha dejado tal cual. Compruebe los permisos del archivo y vuelva a intentarlo.",
        de="Der Dienst kann seine Zustandsdatei %s nicht lesen (%s): Es wurde nichts ausgeführt, und die Datei bleibt unverändert. Prüfen Sie die Berechtigungen der Datei und versuchen Sie es erneut.",
        ja="サービスの状態ファイル %s を読み取れません（%s）。何も実行しておらず、ファイルはそのままです。ファイルの権限を確認してから、もう一度お試しください。",
        zh="服务无法读取其状态文件 %s（%s）：未执行任何操作，文件保持原样。请检查该文件的权限，然后重试。",
        ko="서비스 상태 파일(%s)을 읽을 수 없습니다(%s). 아무것도 하지 않았으며 파일은 그대로 두었습니다. 파일 권한을 확인한 다음 다시 시도하세요."))


def refus_sans_verrou(panne):
    return _refus_fichier(panne, "the lock %s cannot be taken (%s); the call was refused", texte(
        "The service cannot use the lock file %s that it shares with the other editors (%s): nothing was done. Remove or repair that file, then try again.",
        "Le service ne peut pas utiliser le fichier de verrou %s qu'il partage avec les autres éditeurs (%s) : rien n'a été fait. Supprimez ou réparez ce fichier, puis réessayez.",
        es="El servicio no puede usar el archivo de bloqueo %s que comparte con los demás editores (%s): no se ha hecho nada. Elimine o repare ese archivo y vuelva a intentarlo.",
        de="Der Dienst kann die Sperrdatei %s, die er mit den anderen Editoren teilt, nicht verwenden (%s): Es wurde nichts ausgeführt. Entfernen oder reparieren Sie diese Datei und versuchen Sie es erneut.",
        ja="他のエディターと共有しているロックファイル %s を使用できません（%s）。何も実行していません。このファイルを削除または修復してから、もう一度お試しください。",
        zh="服务无法使用与其他编辑器共享的锁文件 %s（%s）：未执行任何操作。请删除或修复该文件，然后重试。",
        ko="다른 에디터와 공유하는 잠금 파일(%s)을 사용할 수 없습니다(%s). 아무것도 하지 않았습니다. 이 파일을 삭제하거나 복구한 다음 다시 시도하세요."))


def etat_lu_sans_verrou():
    """The state as its file holds it, for a call refused for want of the lock: read without it,
    neither brought up to the present nor written, nothing removed or set aside; None when the
    file is not there or cannot be read or used."""
    chemin = chemin_etat()
    try:
        donnees, texte_lu = lire_etat(chemin)
    except (OSError, EtatInutilisable):
        return None
    etat = Etat(chemin, donnees, texte_lu)
    horloge.fixer_ecart(ecart_connu(donnees, chemin))
    return etat


def _genre(valeur):
    if valeur is None:
        return "null"
    if isinstance(valeur, bool):
        return "booleen"
    if isinstance(valeur, (int, float)):
        # Counts and instants alike: an amount may be written as 5000 or 5000.0.
        return "nombre"
    if isinstance(valeur, str):
        return "texte"
    if isinstance(valeur, list):
        return "liste"
    if isinstance(valeur, dict):
        return "objet"
    return type(valeur).__name__


def _verifier(valeur, modele, ou):
    if modele is None:
        return
    if _genre(valeur) != _genre(modele):
        raise EtatInutilisable("%s is %s, not %s" % (ou, _genre(valeur), _genre(modele)))
    if isinstance(modele, dict):
        for sous_cle, sous_modele in modele.items():
            if sous_cle not in valeur:
                raise EtatInutilisable("%s has no %r" % (ou, sous_cle))
            _verifier(valeur[sous_cle], sous_modele, "%s.%s" % (ou, sous_cle))


def verifier_etat(donnees):
    """Raises EtatInutilisable when the service could not work from these data."""
    if not isinstance(donnees, dict):
        raise EtatInutilisable("the state is %s, not an object" % _genre(donnees))
    if donnees.get("version") != VERSION:
        raise EtatInutilisable("unknown state version %r" % (donnees.get("version"),))
    _verifier(donnees, etat_initial(0.0), "state")
    try:
        formes.verifier(donnees, formes.ETAT, "state")
    except formes.FormeInvalide as raison:
        raise EtatInutilisable(str(raison)) from None


def _refuser_non_fini(nom):
    raise EtatInutilisable("the number %s is not finite" % nom)


def lire_etat(chemin):
    """The state file's data and text; FileNotFoundError when there is none, EtatInutilisable
    when what is there cannot be used."""
    try:
        octets = fichiers.lire_fichier_regulier(chemin)
    except FileNotFoundError:
        raise
    except fichiers.PasUnFichier:
        raise EtatInutilisable("the state is not a regular file") from None
    except OSError as panne:
        if panne.errno in PANNES_DE_LECTURE:
            raise EtatIllisible(panne.errno, panne.strerror, chemin) from None
        raise EtatInutilisable("the state cannot be read: %s" % panne.strerror) from None
    try:
        texte = octets.decode("utf-8")
        donnees = json.loads(texte, parse_constant=_refuser_non_fini)
    except EtatInutilisable:
        raise
    except UnicodeDecodeError:
        raise EtatInutilisable("the state is not UTF-8") from None
    except RecursionError:
        raise EtatInutilisable("the state is nested too deep") from None
    except ValueError as panne:
        raise EtatInutilisable("the state is not JSON: %s" % panne) from None
    verifier_etat(donnees)
    return donnees, texte


def ajouter_aux_derniers(liste, element, nombre):
    """Appends to a record of past requests that keeps only its last ones: they were sent on,
    and the state, written whole at each change, stays small."""
    del liste[:max(0, len(liste) + 1 - nombre)]
    liste.append(element)


_dire = journal.dire


# How far the latest instant seen moves on before it is written by itself.
INSTANT_A_ECRIRE_S = 1.0

# Clocks kept right differ by seconds: an instant of something that happened further ahead of
# this editor's present comes from a wrong clock.
AVANCE_MAX_S = 60.0
# This editor process, as the state names the one that wrote the latest instant seen.
ID_PROCESSUS = secrets.token_hex(8)
# The editors the state keeps leads for, or keeps as yet to be measured.
EDITEURS_GARDES = 16

# How far this editor's present is ahead of each state's project time, per state file and time
# base, as this process last reckoned it, and per state file, the last one reckoned.
_ecarts = {}
# The states whose wrong clock this process has logged: once each is enough.
_horloges_fausses_dites = set()


def _instant_vu(donnees):
    vu = horloge.instant_lu(donnees.get("instant_vu"))
    return vu if vu is not None and formes.INSTANT_MIN <= vu <= formes.INSTANT_MAX else None


def _ecart_borne(ecart, propre):
    """The reckoning, kept such that the project's present is an instant the calendar can show:
    a lead read from the state must not date what this editor writes out of it."""
    return min(max(ecart, propre - formes.INSTANT_MAX), propre - formes.INSTANT_MIN)


def _horloge_du_projet(donnees):
    """The state's record of the editors' clocks: its time base (the project's time it holds its
    instants on), the process that wrote the latest instant seen, the editors yet to be measured
    in the order they came, and the leads found for editors whose clocks were ahead."""
    enregistrement = donnees.get("horloge")
    if not isinstance(enregistrement, dict):
        enregistrement = donnees["horloge"] = {}
    if not isinstance(enregistrement.get("avances"), dict):
        enregistrement["avances"] = {}
    a_mesurer = enregistrement.get("a_mesurer")
    enregistrement["a_mesurer"] = [e for e in a_mesurer if isinstance(e, str)] if isinstance(a_mesurer, list) else []
    return enregistrement


def ecart_a_premiere_vue(donnees, propre):
    """How far an editor whose own present is `propre` is ahead of the project's time of a state
    it reads for the first time: behind by as much as the latest instant written lies ahead of
    it; else 0, to be measured."""
    vu = _instant_vu(donnees)
    return propre - vu if vu is not None and vu > propre else 0.0


def ecart_connu(donnees, chemin):
    """How far this editor's present is ahead of the project's time of these data, as it
    reckoned last, or as it would at a first reading; nothing is noted."""
    base = _texte_lu(donnees["horloge"].get("id")) if isinstance(donnees.get("horloge"), dict) else None
    ecart = _ecarts.get((chemin, base)) if base is not None else None
    return ecart_a_premiere_vue(donnees, horloge.present_propre()) if ecart is None else ecart


def _texte_lu(valeur):
    return valeur if isinstance(valeur, str) else None


def _avance_lue(valeur):
    avance = horloge.instant_lu(valeur)
    return avance if avance is not None and avance > 0 else None


def _garder_les_derniers(liste_ou_dict):
    for ancien in list(liste_ou_dict)[:-EDITEURS_GARDES]:
        if isinstance(liste_ou_dict, dict):
            del liste_ou_dict[ancien]
        else:
            liste_ou_dict.remove(ancien)


def _avec_instants_vus(donnees, ecrites):
    """The data with the instants seen (the project's and its live session's) as written."""
    resultat = dict(donnees, instant_vu=ecrites["instant_vu"])
    session, ecrite = donnees.get("session"), ecrites.get("session")
    if isinstance(session, dict) and isinstance(ecrite, dict) and "vue_vivante_a" in ecrite:
        resultat["session"] = dict(session, vue_vivante_a=ecrite["vue_vivante_a"])
    horloge_d, horloge_e = donnees.get("horloge"), ecrites.get("horloge")
    if isinstance(horloge_d, dict) and isinstance(horloge_e, dict):
        resultat["horloge"] = dict(horloge_d, auteur=horloge_e.get("auteur"))
    return resultat


def _copie(donnees):
    return pickle.loads(pickle.dumps(donnees, pickle.HIGHEST_PROTOCOL))


class Etat:
    def __init__(self, chemin, donnees, texte_ecrit):
        self.chemin = chemin
        self.d = donnees
        self._texte_ecrit = texte_ecrit
        # A copy of the data as last read or written: a call that changed nothing is told by
        # comparing with it, without writing the whole state out as text.
        self._cliche = _copie(donnees) if texte_ecrit is not None else None
        # The file as this service last read or wrote it: another signature means another
        # service wrote it since.
        self.signature = fichiers.signature_fichier(chemin)
        # Whether this editor is yet to reckon its clock against the project's time of these
        # data, and how far ahead of it its present is.
        self._a_accorder = True
        self.ecart = 0.0
        # Why the last write failed, while writes fail; None once one succeeds.
        self.panne_ecriture = None
        # An unusable file that could not be moved aside must not be written over.
        self._ecriture_interdite = None

    @classmethod
    def charger(cls, chemin):
        fichiers.nettoyer_temporaires(os.path.dirname(chemin))
        signature = fichiers.signature_fichier(chemin)
        try:
            donnees, texte = lire_etat(chemin)
        except FileNotFoundError:
            return cls(chemin, etat_initial(horloge.maintenant()), None)
        except EtatInutilisable as raison:
            return cls._remplacer(chemin, raison)
        etat = cls(chemin, donnees, texte)
        etat.signature = signature
        return etat

    @classmethod
    def _remplacer(cls, chemin, raison):
        """A fresh state in place of an unusable one, which is kept aside for whoever wants it."""
        etat = cls(chemin, etat_initial(horloge.maintenant()), None)
        copie = fichiers.mettre_de_cote(chemin)
        if copie is None:
            _dire("the service state %s cannot be used (%s) nor moved aside; it is left as it is" % (chemin, raison))
            etat._ecriture_interdite = "the unusable state could not be moved aside"
        else:
            _dire("the service state %s cannot be used (%s); it was moved to %s" % (chemin, raison, copie))
            etat.notifier("etat", "etat_mis_de_cote", chemin=copie)
        etat.signature = fichiers.signature_fichier(chemin)
        return etat

    def enregistrer(self):
        """Writes the state when it changed since the last write."""
        if self._ecriture_interdite:
            raise OSError(self._ecriture_interdite)
        self._noter_instant()
        if self._cliche is not None and not self._change():
            return
        texte = texte_json(self.d, ensure_ascii=False, indent=1, sort_keys=True)
        if texte != self._texte_ecrit:
            fichiers.ecrire_atomique(self.chemin, texte)
            self._texte_ecrit = texte
            self.signature = fichiers.signature_fichier(self.chemin)
        self._cliche = _copie(self.d)

    def accorder_horloge(self):
        """Reckons how far this editor's present is from the project's time the state holds its
        instants on, so that every editor of the project computes the same progress, charges
        and limits from it; done when the state was just loaded, then kept for each call.

        An editor that reads the state for the first time is behind the project's time by as much
        as the latest instant written lies ahead of its present; otherwise it takes its present
        for the project's and is yet to be measured: an editor already measured, or that came
        before it, measures it when it reads what it wrote, and leaves it its lead when it was
        ahead beyond what this clock may have lost while it stands back. This editor catches up
        with the latest instant written when it lies a little ahead, or, written by an editor
        already measured, as far as this clock was set back and has not caught up yet (the time
        it stood back was lost here). An instant of something that happened that still lies more
        than a minute ahead comes from a clock this could not tell: it is put back to the present,
        once, in the state."""
        if not self._a_accorder:
            horloge.fixer_ecart(self.ecart)
            return
        self._a_accorder = False
        projet = _horloge_du_projet(self.d)
        a_mesurer, avances = projet["a_mesurer"], projet["avances"]
        # A state made anew, or another project's copied in, has a time of its own: what this
        # editor reckoned of another says nothing of it.
        base = _texte_lu(projet.get("id"))
        ecart = _ecarts.get((self.chemin, base)) if base is not None else None
        avance = _avance_lue(avances.pop(ID_PROCESSUS, None))
        vu, auteur = _instant_vu(self.d), _texte_lu(projet.get("auteur"))
        propre = horloge.present_propre()
        if base is None:
            projet["id"] = secrets.token_hex(8)
        if ecart is not None:
            ecart += avance or 0.0
        elif vu is None:
            # A state made here from nothing: on the project's time this editor already knew for
            # the file, else on its own clock.
            ecart = _ecarts.get(self.chemin, 0.0)
        else:
            ecart = ecart_a_premiere_vue(self.d, propre)
            if ecart == 0 or auteur in a_mesurer:
                a_mesurer.append(ID_PROCESSUS)
        _garder_les_derniers(a_mesurer)
        ecart = _ecart_borne(ecart, propre)
        horloge.fixer_ecart(ecart)
        present = horloge.maintenant()
        if auteur is not None and auteur != ID_PROCESSUS and vu is not None:
            if auteur in a_mesurer and (ID_PROCESSUS not in a_mesurer or a_mesurer.index(auteur) > a_mesurer.index(ID_PROCESSUS)):
                # Read here, its instants are measured: within the tolerance, or put right by its lead.
                # What this clock may have lost while it stands back is this editor's lag, not a
                # lead of the other's.
                a_mesurer.remove(auteur)
                if vu > present:
                    # Found again in this editor's present, which stands back: the reckoning
                    # against the project's time does not move.
                    perdu = min(vu - present, horloge.recul_en_cours())
                    horloge.rattrape(perdu)
                    avance, present = vu - present - perdu, horloge.maintenant()
                    if avance > 0:
                        avances[auteur] = avance
                        _garder_les_derniers(avances)
            elif vu > present and auteur not in avances:
                # (An editor left its lead is put right by it, not followed.)
                mesure = auteur not in a_mesurer
                if vu - present <= AVANCE_MAX_S + (horloge.recul_en_attente() if mesure else 0.0):
                    ecart -= horloge.rattrape(vu - present)
                    horloge.fixer_ecart(ecart)
                    present = horloge.maintenant()
                    if mesure and ID_PROCESSUS in a_mesurer:
                        a_mesurer.remove(ID_PROCESSUS)
        plus_loin = formes.redater(self.d, present, AVANCE_MAX_S)
        if plus_loin:
            if self.chemin not in _horloges_fausses_dites:
                _horloges_fausses_dites.add(self.chemin)
                _dire("instants of %s lay up to %d s ahead of this editor's present: a wrong clock dated them, they are put back to it"
                      % (self.chemin, plus_loin))
            if vu is not None and _instant_vu(self.d) != vu:
                projet["auteur"] = ID_PROCESSUS
        self.ecart = ecart
        _ecarts[(self.chemin, projet["id"])] = _ecarts[self.chemin] = ecart

    def _noter_instant(self):
        instant = horloge.maintenant()
        vu = _instant_vu(self.d)
        if vu is None or instant > vu:
            self.d["instant_vu"] = instant
            _horloge_du_projet(self.d)["auteur"] = ID_PROCESSUS

    def _change(self):
        """Whether the data differ from those last read or written. The instant seen moving on
        by less than a second is no change by itself, nor is a live session's, which moves with
        it: they are written with the next one; a wrong clock's instant replaced by an earlier
        one is written at once."""
        if self.d == self._cliche:
            return False
        vu, ecrit = _instant_vu(self.d), _instant_vu(self._cliche)
        if vu is None or ecrit is None or not 0 < vu - ecrit < INSTANT_A_ECRIRE_S:
            return True
        return _avec_instants_vus(self.d, self._cliche) != self._cliche

    def enregistrer_ou_signaler(self, reponse):
        """Writes the state; when it cannot, the reply says so in its "message" and the log
        says it once, until a write succeeds again."""
        try:
            self.enregistrer()
        except OSError as panne:
            if self.panne_ecriture is None:
                _dire("the service state cannot be written to %s: %s" % (self.chemin, panne.strerror or panne))
            self.panne_ecriture = panne
            avis = texte(
                "The service could not save its state in %s: your latest changes last only until the editor closes.",
                "Le service n'a pas pu enregistrer son état dans %s : vos dernières modifications ne durent que jusqu'à la fermeture de l'éditeur.",
                es="El servicio no ha podido guardar su estado en %s: sus últimos cambios solo duran hasta que se cierre el editor.",
                de="Der Dienst konnte seinen Zustand nicht in %s speichern: Ihre letzten Änderungen gelten nur, bis der Editor geschlossen wird.",
                ja="サービスの状態を %s に保存できませんでした。直近の変更はエディターを閉じるまでしか保持されません。",
                zh="服务无法将状态保存到 %s：您最近的更改仅保留到编辑器关闭。",
                ko="서비스 상태를 %s에 저장할 수 없습니다. 최근 변경 사항은 에디터를 닫을 때까지만 유지됩니다.") % os.path.dirname(self.chemin)
            reponse = dict(reponse)
            reponse["message"] = joindre_phrases(reponse["message"], avis) if isinstance(reponse.get("message"), str) and reponse["message"] else avis
            return reponse
        self.panne_ecriture = None
        return reponse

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

    def a_recu(self, scenario):
        """Whether this state was given the starting state of that name."""
        return scenario in self.d.get("scenarios", ())
