"""The background upload of the open project to the cloud.

While it is on, the service goes round a cycle: it looks for changed files,
uploads them, then is up to date until the next round. A few conditions
hold the cycle: a start-up, a lost connection (it resumes by itself at an
instant), a sync waiting for the project's next save, a service that cannot
be reached. Switching the sync off and on again clears them.
"""

from . import horloge, vu
from .langues import texte
from .reponses import erreur_connexion

CYCLE_S = 300
ANALYSE_S = 30
ENVOI_S = 60
DEMARRAGE_S = 20
OCTETS_ENVOI = 350_000_000

# What may hold the cycle, as kept in the state's "synchro"["condition"].
CONDITIONS = ("demarrage", "reprise_plus_tard", "pas_demarree", "injoignable")


def _derniere_heure(synchro, maintenant):
    """The end of the last complete round, or None before the first one."""
    ecoule = maintenant - synchro["depuis"]
    fin_premier_tour = ANALYSE_S + ENVOI_S
    if ecoule < fin_premier_tour:
        return synchro.get("derniere_a")
    tours = (ecoule - fin_premier_tour) // CYCLE_S
    return synchro["depuis"] + tours * CYCLE_S + fin_premier_tour


def _cycle(synchro, maintenant):
    reponse = {"active": True}
    dans_tour = (maintenant - synchro["depuis"]) % CYCLE_S
    if dans_tour < ANALYSE_S:
        reponse["etat"] = "analyse"
    elif dans_tour < ANALYSE_S + ENVOI_S:
        reponse.update(etat="envoi", total=OCTETS_ENVOI, fait=round(OCTETS_ENVOI * (dans_tour - ANALYSE_S) / ENVOI_S))
    else:
        reponse["etat"] = "a_jour"
    derniere = _derniere_heure(synchro, maintenant)
    if derniere is not None:
        reponse["derniere_heure"] = horloge.date_heure(derniere)
    return reponse


def _lever_condition_echue(synchro, maintenant):
    """A start-up or an interruption ends at its instant; the cycle starts from there."""
    condition = synchro.get("condition")
    jusqu_a = synchro.get("jusqu_a")
    if condition in ("demarrage", "reprise_plus_tard") and jusqu_a is not None and maintenant >= jusqu_a:
        synchro.update(condition=None, jusqu_a=None, depuis=jusqu_a)


def synchro_etat(etat):
    if not etat.connecte():
        return erreur_connexion()
    reponse = _etat(etat)
    # The card shows the sync on when the reply does not say.
    vu.retenir(etat, "synchro", reponse.get("active", True))
    return reponse


def _etat(etat):
    synchro = etat.d["synchro"]
    if etat.d["projet"]["confidentiel"]:
        return {"active": synchro["active"], "etat": "arretee_confidentiel",
                "erreur": texte("Confidential project: nothing leaves this computer.", "Projet confidentiel : rien ne quitte cet ordinateur.",
                                es="Proyecto confidencial: nada sale de este equipo.",
                                de="Vertrauliches Projekt: Nichts verlässt diesen Computer.",
                                ja="機密プロジェクト：このコンピューターの外には何も出しません。",
                                zh="保密项目：任何内容都不会离开此电脑。",
                                ko="기밀 프로젝트: 이 컴퓨터 밖으로 아무것도 내보내지 않습니다.")}
    if not synchro["active"]:
        return {"active": False, "etat": "pause"}
    maintenant = horloge.maintenant()
    _lever_condition_echue(synchro, maintenant)
    condition = synchro.get("condition")
    if condition == "injoignable":
        return {"erreur": texte("The sync service cannot be reached right now.", "Le service de synchronisation est injoignable pour le moment.",
                                es="Ahora no se puede contactar con el servicio de sincronización.",
                                de="Der Synchronisierungsdienst ist gerade nicht erreichbar.",
                                ja="現在、同期サービスに接続できません。",
                                zh="暂时无法连接同步服务。",
                                ko="지금은 동기화 서비스에 연결할 수 없습니다.")}
    if condition is None:
        return _cycle(synchro, maintenant)
    reponse = {"active": True, "etat": condition}
    if synchro.get("derniere_a") is not None:
        reponse["derniere_heure"] = horloge.date_heure(synchro["derniere_a"])
    return reponse


def basculer_synchro(etat):
    if not etat.connecte():
        return erreur_connexion()
    synchro = etat.d["synchro"]
    active = vu.basculer(etat, "synchro", synchro["active"])
    if active == synchro["active"]:
        return {"active": active}
    maintenant = horloge.maintenant()
    if synchro["active"] and synchro.get("condition") is None:
        # The last complete round stays the last one while the sync is off.
        synchro["derniere_a"] = _derniere_heure(synchro, maintenant)
    synchro.update(active=active, depuis=maintenant, condition=None, jusqu_a=None)
    return {"active": active}
