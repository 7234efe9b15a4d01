"""The creator space: the user's creator codes, what their subscribers bought and the
commissions owed, pending and paid. The demo account is a creator with two codes unless a
starting state says otherwise (state key "createur")."""

from . import formats, horloge
from .langues import texte

JOUR = 86400
MOIS = 30 * JOUR


def codes_demo(cree_a):
    debut = cree_a - 200 * JOUR
    return [
        {"code": "FARLUMEDEMO", "actif": True, "depuis": debut, "fin": None, "comptes": 12, "achats_cents": 48000,
         "a_payer_cents": 2400, "attente_cents": 1200, "paye_cents": 3600, "campagne": False,
         "paiements": [[debut + 2 * MOIS, 1600], [debut + 4 * MOIS, 2000]]},
        {"code": "FORET2024", "actif": False, "depuis": debut, "fin": debut + 3 * MOIS, "comptes": 3, "achats_cents": 9000,
         "a_payer_cents": 0, "attente_cents": 0, "paye_cents": 900, "campagne": True, "paiements": []},
    ]


def _code(code):
    if code["actif"]:
        etat_code = texte("Active since %s", "Actif depuis le %s",
                          es="Activo desde %s",
                          de="Aktiv seit %s",
                          ja="%s から有効",
                          zh="自 %s 起有效",
                          ko="%s부터 사용 중") % horloge.date(code["depuis"])
    else:
        etat_code = texte("Ended on %s", "Terminé le %s",
                          es="Finalizado el %s",
                          de="Beendet am %s",
                          ja="%s に終了",
                          zh="已于 %s 结束",
                          ko="%s에 종료됨") % horloge.date(code["fin"])
    conditions = (texte("Campaign code, closed.", "Code de campagne, clos.",
                        es="Código de campaña, cerrado.",
                        de="Kampagnencode, beendet.",
                        ja="キャンペーンコード（終了）。",
                        zh="活动代码，已结束。",
                        ko="캠페인 코드, 종료됨.") if code["campagne"] else
                  texte("10% of the paid purchases of your subscribers during their first year.",
                        "10 % des achats payés de vos abonnés pendant leur première année.",
                        es="El 10 % de las compras de pago de sus suscriptores durante su primer año.",
                        de="10 % der bezahlten Käufe Ihrer Abonnenten in deren erstem Jahr.",
                        ja="登録者の最初の 1 年間の有料購入額の 10%。",
                        zh="您的用户在第一年内付费购买金额的 10%。",
                        ko="가입자의 첫 1년간 유료 구매액의 10%."))
    return {"code": code["code"], "actif": code["actif"], "texte_etat": etat_code, "comptes": code["comptes"],
            "achats_cents": code["achats_cents"], "a_payer_cents": code["a_payer_cents"],
            "commission_en_attente_cents": code["attente_cents"], "commission_payee_cents": code["paye_cents"],
            "texte_conditions": conditions,
            "paiements_texte": ["%s · %s" % (horloge.date(a), formats.montant(cents)) for a, cents in code["paiements"]]}


def createur(etat):
    if not etat.connecte():
        return {"createur": False}
    donnees = etat.d.get("createur") or {"createur": True, "codes": codes_demo(etat.d["cree_a"])}
    if not donnees["createur"]:
        return {"createur": False}
    return {"createur": True, "codes": [_code(c) for c in donnees["codes"]]}
