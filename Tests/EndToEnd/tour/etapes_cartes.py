"""Tour steps of the account page's cards: confirm a notification address with the code the
service mails, send a problem report, then ask for a code for another address. They start wherever the earlier steps left the
window, signed in, and speak the tour's language."""

import re

from visite import VisiteErreur, noeuds

ADRESSE = "artist@example.com"
NOUVELLE_ADRESSE = "artist.studio@example.com"
DESCRIPTION = "Shot sh010 renders darker in the cloud than on my computer."

# The window's own texts that these steps look for, in each interface language.
TEXTES = {
    "fr": {"gardee": "Les avis partent toujours à %s tant que la nouvelle adresse n'est pas confirmée.", "compte": "Compte", "exemple": "marie.martin@example.com", "envoyer_code": "Envoyer le code", "code": "Code à 6 chiffres",
           "confirmer": "Confirmer", "verifiee": "Adresse vérifiée : %s", "description": "Que s'est-il passé ? Qu'attendiez-vous ?",
           "accord": "J'accepte d'envoyer ces informations à l'équipe Farlume", "envoyer_rapport": "Envoyer le rapport"},
    "en": {"gardee": "Notices keep going to %s until the new address is confirmed.", "compte": "Account", "exemple": "alex@example.com", "envoyer_code": "Send the code", "code": "6-digit code",
           "confirmer": "Confirm", "verifiee": "Verified address: %s", "description": "What happened? What did you expect?",
           "accord": "I agree to send this information to the Farlume team", "envoyer_rapport": "Send the report"},
    "es": {"gardee": "Los avisos siguen enviándose a %s hasta que se verifique la nueva dirección.", "compte": "Cuenta", "exemple": "lucia.garcia@example.com", "envoyer_code": "Enviar el código", "code": "Código de 6 dígitos",
           "confirmer": "Confirmar", "verifiee": "Dirección verificada: %s", "description": "¿Qué ha pasado? ¿Qué esperaba?",
           "accord": "Acepto enviar esta información al equipo de Farlume", "envoyer_rapport": "Enviar el informe"},
    "de": {"gardee": "Benachrichtigungen gehen weiter an %s, bis die neue Adresse bestätigt ist.", "compte": "Konto", "exemple": "max.mustermann@example.com", "envoyer_code": "Code senden", "code": "6-stelliger Code",
           "confirmer": "Bestätigen", "verifiee": "Bestätigte Adresse: %s", "description": "Was ist passiert? Was haben Sie erwartet?",
           "accord": "Ich bin einverstanden, diese Informationen an das Farlume-Team zu senden", "envoyer_rapport": "Bericht senden"},
    "ja": {"gardee": "新しいアドレスが確認されるまで、通知は引き続き %s に届きます。", "compte": "アカウント", "exemple": "alex@example.com", "envoyer_code": "コードを送信", "code": "6 桁のコード",
           "confirmer": "確認", "verifiee": "確認済みのアドレス: %s", "description": "何が起きましたか？ 何を期待していましたか？",
           "accord": "この情報を Farlume チームに送信することに同意します", "envoyer_rapport": "レポートを送信"},
    "zh": {"gardee": "新邮箱验证之前，通知仍发送至 %s。", "compte": "账户", "exemple": "alex@example.com", "envoyer_code": "发送验证码", "code": "6 位验证码",
           "confirmer": "确认", "verifiee": "已验证的邮箱：%s", "description": "发生了什么？您期望的结果是什么？",
           "accord": "我同意将这些信息发送给 Farlume 团队", "envoyer_rapport": "发送报告"},
    "ko": {"gardee": "새 주소가 확인될 때까지 알림은 기존 주소(%s)로 계속 갑니다.", "compte": "계정", "exemple": "alex@example.com", "envoyer_code": "코드 보내기", "code": "6자리 코드",
           "confirmer": "확인", "verifiee": "확인된 주소: %s", "description": "무슨 일이 있었습니까? 어떤 결과를 예상하셨습니까?",
           "accord": "이 정보를 Farlume 팀에 보내는 데 동의합니다", "envoyer_rapport": "보고서 보내기"},
}


def textes(visite):
    return TEXTES.get(visite.langue, TEXTES["en"])


def dernier_code(visite):
    """The code of the newest mail, read as the user reads their mail: the simulated service
    has no mail server and drops each mail it sends, as a numbered text file, into the
    project's demo mailbox, Saved/Farlume/courrier/."""
    boite = visite.projet / "Saved" / "Farlume" / "courrier"
    mails = sorted(boite.glob("*.txt"))
    if not mails:
        raise VisiteErreur("no mail in %s" % boite)
    trouve = re.search(r"\b\d{6}\b", mails[-1].read_text(encoding="utf-8"))
    if trouve is None:
        raise VisiteErreur("no code in the mail %s" % mails[-1])
    return trouve.group()


def amener(visite, trouver):
    """Scrolls the account page, as the user does with the wheel, until the widget that
    `trouver(visite)` gives sits inside the page's view; returns that widget."""
    for _ in range(80):
        noeud = trouver(visite)
        index, fenetre = visite.fenetre()
        vues = [n for n in noeuds(fenetre["root"]) if n["type"] == "SScrollBox" and n.get("visible")]
        if noeud is None or not vues:
            raise VisiteErreur("nothing to scroll to")
        vue = vues[0]
        milieu = noeud["y"] + noeud["h"] / 2
        if vue["y"] + 10 <= milieu <= vue["y"] + vue["h"] - 10:
            return noeud
        crans = 3 if milieu > vue["y"] + vue["h"] - 10 else -3
        x = int(vue["x"] + vue["w"] / 2 - fenetre["x"])
        y = int(vue["y"] + vue["h"] / 2 - fenetre["y"])
        visite.commander([{"t": "molette", "f": index, "x": x, "y": y, "n": crans}], 0.1)
    raise VisiteErreur("the page never brought the widget into view")


def confirmer_courriel(visite):
    t = textes(visite)
    visite.cliquer(t["compte"])
    visite.saisir(t["exemple"], ADRESSE)
    visite.cliquer(t["envoyer_code"])
    visite.saisir(t["code"], dernier_code(visite))
    visite.cliquer(t["confirmer"])
    visite.exiger(t["verifiee"] % ADRESSE)


def envoyer_rapport(visite):
    t = textes(visite)
    amener(visite, lambda v: v.champ(t["description"]))
    visite.saisir(t["description"], DESCRIPTION)
    amener(visite, lambda v: v.case(t["accord"]))
    visite.cocher(t["accord"])
    visite.cliquer_noeud(amener(visite, lambda v: v.trouver(t["envoyer_rapport"])))
    # The service's confirmation names the report: "Report R-1002 sent: ..." (in the interface's language).
    amener(visite, lambda v: v.trouver(" R-", partiel=True))
    if visite.trouver(DESCRIPTION) is not None:
        raise VisiteErreur("the form was not emptied after the report was sent")


def changer_courriel(visite):
    """The confirmed address keeps the notices until the new one is confirmed: the reply says so
    in a second sentence, after the first as the language joins sentences (no blank after a
    full-width stop)."""
    t = textes(visite)
    amener(visite, lambda v: v.champ(t["exemple"]))
    visite.saisir(t["exemple"], NOUVELLE_ADRESSE)
    visite.cliquer(t["envoyer_code"])
    reponse = amener(visite, lambda v: v.trouver(t["gardee"] % ADRESSE, partiel=True))["text"]
    if NOUVELLE_ADRESSE not in reponse:
        raise VisiteErreur("the reply does not name the new address: %r" % reponse)
    if visite.langue in ("ja", "zh") and re.search(r"[。）] ", reponse):
        raise VisiteErreur("a blank after a full-width stop: %r" % reponse)


ETAPES = [
    ("courriel_confirme", confirmer_courriel),
    ("rapport_envoye", envoyer_rapport),
    ("courriel_change", changer_courriel),
]
