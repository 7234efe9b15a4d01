"""The calls of the editor plug-in, one function per call name.

Each function takes the arguments of its call text (ints; Base64 text,
fixed words or filtered strings between quotes), brings the service's state
up to the present, answers, saves the state, and returns the standard Base64
of the UTF-8 bytes of one JSON object. A failure is an object with "erreur".
Arguments are decoded and checked as data; nothing here evaluates them.
The bridge owns the project's current state, which every call shares, and gives
it the starting states the host asked for whenever it is loaded.
"""

import functools

from . import etat as etat_service
from . import fichiers, journal, scenarios
from . import compte as _compte
from . import courriel as _courriel
from . import createur as _createur
from . import analyse, benchmark, commandes, devis, horloge, notifications, projet, rapport, sessions, synchro, travaux
from . import scolaire as _scolaire
from .codage import ArgumentInvalide, chiffres, encoder_reponse, entier, mot, texte_base64
from .langues import texte

ROLES = ("etudiant", "enseignant")

_etat = None


def etat_courant():
    """The state of the project whose Saved folder the host gave, as its file holds it now, read
    on this editor's clock: loaded once, and again whenever another service wrote the file.
    Called under the lock."""
    global _etat
    chemin = etat_service.chemin_etat()
    charge = _etat is None or _etat.chemin != chemin or _etat.signature != fichiers.signature_fichier(chemin)
    if charge:
        _etat = etat_service.Etat.charger(chemin)
    _etat.accorder_horloge()
    if charge:
        # Dated on the project's time, which this editor has just reckoned.
        scenarios.appliquer_demandes(_etat)
    return _etat


def oublier_etat():
    """Drops the state in memory; the next call reads the file again."""
    global _etat
    _etat = None


def _avancer(etat):
    maintenant = horloge.maintenant()
    analyse.avancer(etat, maintenant)
    benchmark.avancer(etat, maintenant)
    devis.avancer(etat, maintenant)
    commandes.avancer(etat, maintenant)
    sessions.avancer(etat, maintenant, lambda instant: commandes.envoi_ou_rendu_a(etat, instant))
    _compte.avancer(etat, maintenant)


def _appel(fonction):
    @functools.wraps(fonction)
    def appel(*arguments):
        # Other editors on the project wait from the read of the state to its write; without
        # the lock nothing is read or changed, as another editor's write could undo this one.
        try:
            with fichiers.verrou(etat_service.chemin_verrou()):
                reponse = _executer(fonction, arguments)
        except fichiers.VerrouIndisponible as panne:
            reponse = _refus_sans_verrou(fonction, panne)
        return encoder_reponse(reponse)
    return appel


def _refus_sans_verrou(fonction, panne):
    """The refusal of a call whose lock cannot be taken. The account page also says what the
    state file holds, read without the lock and without writing anything, so that a signed-in
    user is not shown as signed out, asked for the key, and refused again."""
    refus = etat_service.refus_sans_verrou(panne)
    if fonction.__name__ != "compte":
        return refus
    try:
        etat = etat_service.etat_lu_sans_verrou()
        return refus if etat is None else dict(_compte.compte(etat), **refus)
    except Exception:
        journal.dire_panne("the account could not be read without the lock:")
        return refus


def _executer(fonction, arguments):
    """The call on the project's state, under its lock."""
    try:
        etat = etat_courant()
        _avancer(etat)
        reponse = fonction(etat, *arguments)
    except etat_service.EtatIllisible as panne:
        # Nothing was loaded: the file stays as it is and nothing is written.
        return etat_service.refus_etat_illisible(panne)
    except ArgumentInvalide as refus:
        reponse = {"erreur": str(refus)}
    except Exception:
        # The user sees a general text; the log keeps what happened, for the one who looks into it.
        journal.dire_panne("the call %s() ran into an unexpected problem:" % fonction.__name__)
        # Drop whatever a half-done change left in memory: the file holds the last good state.
        oublier_etat()
        reponse = {"code": "interne", "erreur": texte(
            "The Farlume service ran into an unexpected problem. Try again; if it keeps happening, write to us on Discord.",
            "Le service Farlume a rencontré un problème inattendu. Réessayez ; si cela continue, écrivez-nous sur Discord.",
            es="El servicio de Farlume encontró un problema inesperado. Inténtelo de nuevo; si continúa, escríbanos en Discord.",
            de="Im Farlume-Dienst ist ein unerwartetes Problem aufgetreten. Versuchen Sie es erneut; wenn es weiter auftritt, schreiben Sie uns auf Discord.",
            ja="Farlume サービスで予期しない問題が発生しました。もう一度お試しください。続く場合は Discord でご連絡ください。",
            zh="Farlume 服务遇到了意外问题。请重试；如果仍然出现，请在 Discord 上联系我们。",
            ko="Farlume 서비스에 예기치 않은 문제가 발생했습니다. 다시 시도하세요. 계속되면 Discord로 문의하세요.")}
    else:
        # The state stays in memory when it cannot be written, and the reply says so.
        reponse = etat.enregistrer_ou_signaler(reponse)
    return reponse


# --- Window and header ----------------------------------------------------------

@_appel
def version_support(etat):
    return travaux.version_support(etat)


@_appel
def entete(etat):
    return _compte.entete(etat)


@_appel
def verifier_notifications(etat):
    return notifications.verifier_notifications(etat)


# --- Prepare and analyze --------------------------------------------------------

@_appel
def jobs(etat):
    return travaux.jobs(etat)


@_appel
def analyser(etat):
    return analyse.analyser(etat)


@_appel
def accelere(etat):
    return analyse.accelere(etat)


@_appel
def choisir_accelere(etat, valeur):
    return analyse.choisir_accelere(etat, entier(valeur, 0, 1))


@_appel
def ajouter_sequence_ouverte(etat):
    return travaux.ajouter_sequence_ouverte(etat)


@_appel
def basculer_job(etat, index):
    return travaux.basculer_job(etat, entier(index))


@_appel
def basculer_plan(etat, index, identifiant):
    return travaux.basculer_plan(etat, entier(index), texte_base64(identifiant))


@_appel
def estimer(etat):
    return devis.estimer(etat)


@_appel
def niveau(etat):
    return devis.niveau(etat)


@_appel
def choisir_niveau(etat, cle):
    return devis.choisir_niveau(etat, mot(cle, devis.NIVEAUX))


# --- Estimate, accept, benchmark -------------------------------------------------

@_appel
def accepter(etat, confirme, nuit=0):
    return commandes.accepter(etat, entier(confirme, 1, 1), entier(nuit, 0, 1))


@_appel
def lancer_benchmark(etat, payant=0):
    return benchmark.lancer_benchmark(etat, entier(payant, 0, 1))


@_appel
def etat_benchmark(etat):
    return benchmark.etat_benchmark(etat)


# --- Track and retrieve ------------------------------------------------------------

@_appel
def suivi(etat):
    return commandes.suivi(etat)


@_appel
def dernier_recup(etat):
    return commandes.dernier_recup(etat)


@_appel
def options(etat):
    return commandes.options(etat)


@_appel
def annuler(etat):
    return commandes.annuler(etat)


@_appel
def recuperer(etat):
    return commandes.recuperer(etat)


@_appel
def ouvrir_dossier(etat):
    return commandes.ouvrir_dossier(etat)


@_appel
def basculer_auto_recup(etat):
    return commandes.basculer_auto_recup(etat)


# --- This project ------------------------------------------------------------------

@_appel
def projet_etat(etat):
    return projet.projet_etat(etat)


@_appel
def partage_etat(etat):
    return projet.partage_etat(etat)


@_appel
def projet_retirer(etat, confirme):
    entier(confirme, 1, 1)
    return projet.projet_retirer(etat)


@_appel
def projet_enregistrer(etat, document):
    return projet.projet_enregistrer(etat, texte_base64(document))


@_appel
def choisir_partage(etat, choix):
    return projet.choisir_partage(etat, mot(choix, ("garder", "prendre")))


@_appel
def basculer_agent(etat):
    return projet.basculer_agent(etat)


@_appel
def synchro_etat(etat):
    return synchro.synchro_etat(etat)


@_appel
def basculer_synchro(etat):
    return synchro.basculer_synchro(etat)


# --- Reserved cards --------------------------------------------------------------------

@_appel
def session(etat):
    return sessions.session(etat)


@_appel
def reserver_session(etat, modele, cartes, minutes, prolongation_auto, confirme):
    return sessions.reserver_session(etat, mot(modele, tuple(sessions.TARIFS_CENTS_H_CARTE)), entier(cartes, 1, 8),
                                     entier(minutes, 60, 720), entier(prolongation_auto, 0, 1), entier(confirme, 1, 1))


@_appel
def prolonger_session(etat, confirme):
    return sessions.prolonger_session(etat, entier(confirme, 1, 1))


@_appel
def fermer_session(etat):
    return sessions.fermer_session(etat)


# --- Account -------------------------------------------------------------------------

@_appel
def compte(etat):
    return _compte.compte(etat)


@_appel
def se_connecter(etat, cle):
    return _compte.se_connecter(etat, texte_base64(cle))


@_appel
def se_deconnecter(etat):
    return _compte.se_deconnecter(etat)


@_appel
def achat(etat):
    return _compte.achat(etat)


@_appel
def acheter_credits(etat, montant):
    if not isinstance(montant, str):
        raise ArgumentInvalide(texte("Amount not understood.", "Montant non compris.",
                                     es="Importe no reconocido.",
                                     de="Betrag nicht erkannt.",
                                     ja="金額を認識できません。",
                                     zh="无法识别金额。",
                                     ko="금액을 인식할 수 없습니다."))
    return _compte.acheter_credits(etat, montant)


@_appel
def code_promo(etat):
    return _compte.code_promo(etat)


@_appel
def appliquer_code(etat, code):
    return _compte.appliquer_code(etat, texte_base64(code))


@_appel
def createur(etat):
    return _createur.createur(etat)


@_appel
def choisir_langue(etat, code):
    return _compte.choisir_langue(etat, mot(code, _compte.CODES_LANGUE))


@_appel
def courriel(etat):
    return _courriel.courriel(etat)


@_appel
def demander_code(etat, adresse):
    return _courriel.demander_code(etat, texte_base64(adresse))


@_appel
def confirmer_code(etat, code):
    return _courriel.confirmer_code(etat, chiffres(code, 6))


@_appel
def oublier_courriel(etat):
    return _courriel.oublier_courriel(etat)


@_appel
def envoyer_rapport(etat, description, consentement, relance, chemin_image, numero_image, adresse):
    if not isinstance(numero_image, str) or not all(c.isascii() and (c.isdigit() or c == "-") for c in numero_image) or len(numero_image) > 200:
        raise ArgumentInvalide(texte("Frame number not understood.", "Numéro d'image non compris.",
                                     es="Número de fotograma no reconocido.",
                                     de="Bildnummer nicht erkannt.",
                                     ja="フレーム番号を認識できません。",
                                     zh="无法识别帧号。",
                                     ko="프레임 번호를 인식할 수 없습니다."))
    return rapport.envoyer_rapport(etat, texte_base64(description), entier(consentement, 0, 1), entier(relance, 0, 1),
                                   texte_base64(chemin_image), numero_image, texte_base64(adresse))


@_appel
def scolaire(etat):
    return _scolaire.scolaire(etat)


@_appel
def demander_scolaire(etat, adresse, role, code_classe):
    return _scolaire.demander_scolaire(etat, texte_base64(adresse), mot(role, ROLES), texte_base64(code_classe))


@_appel
def confirmer_scolaire(etat, code):
    return _scolaire.confirmer_scolaire(etat, chiffres(code, 6))


@_appel
def renouveler_scolaire(etat):
    return _scolaire.renouveler_scolaire(etat)


@_appel
def demander_ecole(etat, nom, site):
    return _scolaire.demander_ecole(etat, texte_base64(nom), texte_base64(site))


@_appel
def creer_classe(etat, nom, semaines, eleves):
    return _scolaire.creer_classe(etat, texte_base64(nom), entier(semaines, 1, 52), entier(eleves, 1, 200))


@_appel
def fermer_classe(etat, code):
    return _scolaire.fermer_classe(etat, texte_base64(code))
