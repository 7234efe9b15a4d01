"""Hourly reservation of remote GPU cards."""

import math

from . import formats, horloge
from .langues import texte
from .reponses import erreur_connexion

TARIFS_CENTS_H_CARTE = {"rtx4090": 250, "rtx5090": 390}
NOMS_CARTES = {"rtx4090": "RTX 4090", "rtx5090": "RTX 5090"}
PREPARATION_S = 30
PROLONGATION_S = 1800
RAPPEL_FIN_S = 600


def cout_cents(cartes, tarif, secondes):
    return math.ceil(cartes * tarif * secondes / 3600)


def cartes_texte(session):
    return "%d × %s" % (session["cartes"], NOMS_CARTES[session["modele"]])


def session(etat):
    if not etat.connecte():
        return dict(erreur_connexion(), connecte=False)
    reponse = {
        "connecte": True,
        "offre": {"tarifs_cents_h_carte": dict(TARIFS_CENTS_H_CARTE)},
        "regles": texte("Billed by the hour and by card, for the cards you get. A session can be extended by 30 minutes while it runs. "
                        "Ending it early charges the time used only.",
                        "Facturé à l'heure et par carte, pour les cartes obtenues. Une session se prolonge de 30 minutes tant qu'elle tourne. "
                        "Y mettre fin plus tôt ne facture que le temps utilisé.",
                        es="Se cobra por hora y por tarjeta, por las tarjetas que obtenga. Una sesión en curso se puede prolongar 30 minutos. Si la finaliza antes, solo se cobra el tiempo usado.",
                        de="Berechnet wird pro Stunde und Karte, für die Karten, die Sie erhalten. Eine laufende Sitzung lässt sich um 30 Minuten verlängern. Bei vorzeitigem Beenden wird nur die genutzte Zeit berechnet.",
                        ja="確保できたカードの分だけ、時間単位・カード単位で請求します。セッションは実行中に 30 分ずつ延長できます。早めに終了した場合は使用した時間分のみ請求します。",
                        zh="按小时、按显卡收费，仅限实际获得的显卡。会话进行中可延长 30 分钟。提前结束仅按已用时间收费。",
                        ko="확보된 카드에 대해 시간당, 카드당 청구됩니다. 세션은 진행 중에 30분씩 연장할 수 있습니다. 일찍 종료하면 사용한 시간만 청구됩니다."),
    }
    courante = etat.d["session"]
    if courante is None:
        return reponse
    maintenant = horloge.maintenant()
    vivante = courante["etat"] == "vivante"
    active = vivante and maintenant >= courante["debut"] + PREPARATION_S
    objet = {
        "vivante": vivante,
        "cartes_texte": cartes_texte(courante),
        "tarif_cents_h_carte": courante["tarif"],
        "cartes": courante["cartes"],
        "fin_a": courante["fin_a"],
        "fin_texte": horloge.heure(courante["fin_a"]),
        "du_cents": courante["du_cents"],
    }
    if active:
        objet.update(etat="active", etat_texte=texte("Your cards are running", "Vos cartes tournent",
                                                     es="Sus tarjetas están en marcha",
                                                     de="Ihre Karten laufen",
                                                     ja="予約したカードが稼働中",
                                                     zh="您预留的显卡正在运行",
                                                     ko="예약한 카드 실행 중"))
    elif vivante:
        objet.update(etat="preparation", etat_texte=texte("Preparing your cards…", "Préparation de vos cartes…",
                                                          es="Preparando sus tarjetas…",
                                                          de="Ihre Karten werden vorbereitet…",
                                                          ja="予約したカードを準備中…",
                                                          zh="正在准备您预留的显卡…",
                                                          ko="예약한 카드 준비 중…"))
    elif courante["etat"] == "echec":
        objet.update(etat="echec", etat_texte=texte("The cards could not be prepared: nothing was charged.",
                                                    "Les cartes n'ont pas pu être préparées : rien n'a été débité.",
                                                    es="No se han podido preparar las tarjetas: no se ha cobrado nada.",
                                                    de="Die Karten konnten nicht vorbereitet werden: Es wurde nichts berechnet.",
                                                    ja="カードを準備できませんでした。料金は請求されていません。",
                                                    zh="显卡无法准备就绪：未收取任何费用。",
                                                    ko="카드를 준비할 수 없었습니다. 청구된 금액은 없습니다."))
    else:
        objet.update(etat="termine", etat_texte=texte("Session over", "Session terminée",
                                                      es="Sesión terminada",
                                                      de="Sitzung beendet",
                                                      ja="セッション終了",
                                                      zh="会话已结束",
                                                      ko="세션 종료"))
    reponse["session"] = objet
    return reponse


def reserver_session(etat, modele, cartes, minutes, prolongation_auto, _confirme):
    if not etat.connecte():
        return erreur_connexion()
    courante = etat.d["session"]
    if courante is not None and courante["etat"] == "vivante":
        return {"erreur": texte("A session is already running.", "Une session est déjà en cours.",
                                es="Ya hay una sesión en curso.",
                                de="Eine Sitzung läuft bereits.",
                                ja="実行中のセッションがあります。",
                                zh="已有会话正在进行。",
                                ko="이미 진행 중인 세션이 있습니다.")}
    if minutes % 30:
        return {"erreur": texte("Sessions are booked by half hours.", "Les sessions se réservent par demi-heures.",
                                es="Las sesiones se reservan por medias horas.",
                                de="Sitzungen werden in halben Stunden gebucht.",
                                ja="セッションは 30 分単位で予約します。",
                                zh="会话以半小时为单位预留。",
                                ko="세션은 30분 단위로 예약합니다.")}
    tarif = TARIFS_CENTS_H_CARTE[modele]
    cout = cout_cents(cartes, tarif, minutes * 60)
    if etat.disponible_cents() < cout:
        return {"erreur": texte("Insufficient balance (%s needed): add credits in the Account tab.", "Solde insuffisant (%s nécessaires) : ajoutez des crédits dans l'onglet Compte.",
                                es="Saldo insuficiente (se necesitan %s): añada créditos en la pestaña Cuenta.",
                                de="Guthaben reicht nicht (%s nötig): Laden Sie in der Registerkarte „Konto“ Credits auf.",
                                ja="残高が不足しています（%s 必要）。「アカウント」タブでクレジットを追加してください。",
                                zh="余额不足（需要 %s）：请在“账户”选项卡中充值点数。",
                                ko="잔액이 부족합니다(%s 필요). “계정” 탭에서 크레딧을 추가하세요.")
                % formats.montant(cout)}
    maintenant = horloge.maintenant()
    etat.d["compte"]["reserve_cents"] += cout
    etat.d["session"] = {
        "id": etat.nouvel_id("S"), "etat": "vivante", "modele": modele, "cartes": cartes, "tarif": tarif,
        "debut": maintenant, "fin_a": maintenant + PREPARATION_S + minutes * 60, "reserve_cents": cout,
        "prolongation_auto": prolongation_auto == 1, "du_cents": 0, "rappel_fait": False,
        "echec_prevu": bool(etat.d.get("sessions_echouent")),
    }
    return {"message": texte("Session reserved (%s): your cards are being prepared.", "Session réservée (%s) : vos cartes sont en préparation.",
                             es="Sesión reservada (%s): se están preparando sus tarjetas.",
                             de="Sitzung reserviert (%s): Ihre Karten werden vorbereitet.",
                             ja="セッションを予約しました（%s）。予約したカードを準備中です。",
                             zh="会话已预留（%s）：正在准备您预留的显卡。",
                             ko="세션이 예약되었습니다(%s). 예약한 카드를 준비하고 있습니다.") % cartes_texte(etat.d["session"])}


def _prolonger(etat, courante):
    cout = cout_cents(courante["cartes"], courante["tarif"], PROLONGATION_S)
    if etat.disponible_cents() < cout:
        return False
    etat.d["compte"]["reserve_cents"] += cout
    courante["reserve_cents"] += cout
    courante["fin_a"] += PROLONGATION_S
    courante["rappel_fait"] = False
    return True


def session_vivante(etat):
    """The session whose cards are reserved now (being prepared or running), else None."""
    courante = etat.d["session"]
    return courante if courante is not None and courante["etat"] == "vivante" else None


def texte_inclus(session):
    """What a quote says of a render launched during the session."""
    return texte("Included in your session of reserved cards (%s): no extra cost",
                 "Inclus dans votre session de cartes réservées (%s) : sans surcoût",
                 es="Incluido en su sesión de tarjetas reservadas (%s): sin coste adicional",
                 de="In Ihrer Sitzung mit reservierten Karten (%s) inbegriffen: ohne Aufpreis",
                 ja="予約したカードのセッション（%s）に含まれるため、追加料金なし",
                 zh="已包含在您预留的显卡会话（%s）中：不额外收费",
                 ko="예약한 카드 세션(%s)에 포함: 추가 비용 없음") % cartes_texte(session)


def _aucune_session():
    return {"erreur": texte("No session running.", "Aucune session en cours.",
                            es="No hay ninguna sesión en curso.",
                            de="Es läuft keine Sitzung.",
                            ja="実行中のセッションはありません。",
                            zh="没有正在进行的会话。",
                            ko="진행 중인 세션이 없습니다.")}


def prolonger_session(etat, _confirme):
    if not etat.connecte():
        return erreur_connexion()
    courante = session_vivante(etat)
    if courante is None:
        return _aucune_session()
    if not _prolonger(etat, courante):
        return {"erreur": texte("Insufficient balance to extend: add credits in the Account tab.", "Solde insuffisant pour prolonger : ajoutez des crédits dans l'onglet Compte.",
                                es="Saldo insuficiente para prolongar: añada créditos en la pestaña Cuenta.",
                                de="Guthaben reicht zum Verlängern nicht: Laden Sie in der Registerkarte „Konto“ Credits auf.",
                                ja="延長するには残高が不足しています。「アカウント」タブでクレジットを追加してください。",
                                zh="余额不足，无法延长：请在“账户”选项卡中充值点数。",
                                ko="연장할 잔액이 부족합니다. “계정” 탭에서 크레딧을 추가하세요.")}
    return {"message": texte("Session extended until %s.", "Session prolongée jusqu'à %s.",
                             es="Sesión prolongada hasta las %s.",
                             de="Sitzung verlängert bis %s.",
                             ja="セッションを %s まで延長しました。",
                             zh="会话已延长至 %s。",
                             ko="세션이 %s까지 연장되었습니다.") % horloge.heure(courante["fin_a"])}


def _terminer(etat, courante, fin):
    """Ends the session, charging the time the cards ran."""
    duree = max(0, fin - courante["debut"] - PREPARATION_S)
    du = min(courante["reserve_cents"], cout_cents(courante["cartes"], courante["tarif"], duree))
    etat.d["compte"]["reserve_cents"] -= courante["reserve_cents"]
    courante.update(etat="termine", fin_a=fin, du_cents=du)
    if du:
        etat.mouvement("session", -du, cartes_texte(courante))
    return du


def _vue_vivante_a(courante):
    """The latest instant any editor saw the session running: an editor whose clock is behind
    that still charges the time that has passed."""
    vue = horloge.instant_lu(courante.get("vue_vivante_a"))
    return courante["debut"] if vue is None else vue


def fermer_session(etat):
    # The cards run for the account whoever signed out where: ending them only stops the charge.
    courante = session_vivante(etat)
    if courante is None:
        return _aucune_session()
    du = _terminer(etat, courante, max(horloge.maintenant(), _vue_vivante_a(courante)))
    return {"message": texte("Session ended: %s charged.", "Session terminée : %s débités.",
                             es="Sesión finalizada: %s cobrados.",
                             de="Sitzung beendet: %s berechnet.",
                             ja="セッションを終了しました：%s を請求。",
                             zh="会话已结束：已扣费 %s。",
                             ko="세션 종료: %s 청구됨.") % formats.montant(du)}


def _echouer(etat, courante):
    """The cards could not be prepared: the reservation is released and nothing is charged."""
    etat.d["compte"]["reserve_cents"] -= courante["reserve_cents"]
    courante.update(etat="echec", fin_a=courante["debut"] + PREPARATION_S, du_cents=0)


def avancer(etat, maintenant, rendu_a):
    """Brings the session up to now; `rendu_a(instant)` says whether a render needed the cards then."""
    courante = etat.d["session"]
    if courante is None or courante["etat"] != "vivante":
        return
    if courante.get("echec_prevu") and maintenant >= courante["debut"] + PREPARATION_S:
        _echouer(etat, courante)
        return
    while maintenant >= courante["fin_a"]:
        # A render still running at the end is never cut off.
        if not (courante["prolongation_auto"] and rendu_a(courante["fin_a"]) and _prolonger(etat, courante)):
            _terminer(etat, courante, courante["fin_a"])
            return
    courante["vue_vivante_a"] = max(_vue_vivante_a(courante), maintenant)
    if not courante["rappel_fait"] and courante["fin_a"] - maintenant <= RAPPEL_FIN_S:
        courante["rappel_fait"] = True
        etat.notifier("echeance", "session_fin", heure=horloge.heure(courante["fin_a"]), a=courante["fin_a"])
