"""Six-digit confirmation codes mailed to an address.

The simulated service has no mail server: each mail it sends is written, as a
text file, into the demo mailbox `<Saved>/Farlume/courrier/`, where the user
reads it as they would read their mail. Replies never carry a code, and the
state keeps only its SHA-256; a code allows a few wrong tries, then a new one
must be asked for.
"""

import hashlib
import os
import secrets

from . import etat as etat_service
from . import horloge, limites
from .langues import texte

VALIDITE_S = 900
ESSAIS_MAX = 5


def empreinte(valeur):
    return hashlib.sha256(valeur.encode("utf-8")).hexdigest()


def generer_code():
    return "%06d" % secrets.randbelow(1_000_000)


def boite_courrier():
    return os.path.join(etat_service.dossier_farlume(), "courrier")


def poster(adresse, objet, corps):
    """Drops one mail into the demo mailbox, numbered after the newest one (000001.txt, ...).
    A new file each time, never one that exists: a mail is never overwritten."""
    boite = boite_courrier()
    os.makedirs(boite, exist_ok=True)
    numeros = [int(nom[:-4]) for nom in os.listdir(boite) if nom.endswith(".txt") and nom[:-4].isdigit()]
    with open(os.path.join(boite, "%06d.txt" % (max(numeros, default=0) + 1)), "x", encoding="utf-8") as fichier:
        fichier.write("To: %s\nSubject: %s\n\n%s\n" % (adresse, objet, corps))


def envoyer(etat, porteur, adresse):
    """Mails a new code for the holder (a dict of the state); the reply to give the user.
    A code that could not be mailed is not kept. New codes are limited per address and per
    account, so that a code's few tries cannot be multiplied by asking again."""
    refus = limites.refus_demande_code(etat, adresse)
    if refus:
        return refus
    code = generer_code()
    try:
        poster(adresse, texte("Your Farlume code", "Votre code Farlume",
                              es="Su código de Farlume",
                              de="Ihr Farlume-Code",
                              ja="Farlume のコード",
                              zh="您的 Farlume 验证码",
                              ko="Farlume 코드"),
               texte("Your confirmation code: %s\nIt is valid for 15 minutes.", "Votre code de confirmation : %s\nIl est valable 15 minutes.",
                     es="Su código de confirmación: %s\nEs válido durante 15 minutos.",
                     de="Ihr Bestätigungscode: %s\nEr ist 15 Minuten gültig.",
                     ja="確認コード：%s\n有効期間は 15 分です。",
                     zh="您的验证码：%s\n15 分钟内有效。",
                     ko="확인 코드: %s\n15분 동안 유효합니다.") % code)
    except OSError:
        return {"erreur": texte("The code could not be sent: try again in a moment.", "Le code n'a pas pu être envoyé : réessayez dans un instant.",
                                es="No se ha podido enviar el código: vuelva a intentarlo dentro de un momento.",
                                de="Der Code konnte nicht gesendet werden: Versuchen Sie es gleich noch einmal.",
                                ja="コードを送信できませんでした。しばらくしてからもう一度お試しください。",
                                zh="验证码发送失败：请稍后再试。",
                                ko="코드를 보낼 수 없습니다. 잠시 후 다시 시도하세요.")}
    limites.noter_demande_code(etat, adresse)
    porteur.update(code_sha256=empreinte(code), code_expire_a=horloge.maintenant() + VALIDITE_S, essais=0)
    return {"message": texte("Code sent to %s: enter it below. (Demo service: the mail is in %s.)",
                             "Code envoyé à %s : entrez-le ci-dessous. (Service de démonstration : le courriel est dans %s.)",
                             es="Código enviado a %s: introdúzcalo abajo. (Servicio de demostración: el correo está en %s.)",
                             de="Code an %s gesendet: Geben Sie ihn unten ein. (Demo-Dienst: Die E-Mail liegt in %s.)",
                             ja="%s にコードを送信しました。下に入力してください。（デモサービス：メールは %s にあります。）",
                             zh="验证码已发送至 %s：请在下方输入。（演示服务：邮件位于 %s。）",
                             ko="%s 주소로 코드를 보냈습니다. 아래에 입력하세요. (데모 서비스: 메일은 %s에 있습니다.)") % (adresse, boite_courrier())}


def verifier(porteur, code):
    """None when the code is right (and then used up); else the user's error text."""
    return verifier_parmi(porteur, [porteur], code)[1]


def verifier_parmi(compteur, attentes, code):
    """The waiting code (a dict of the state) that this code matches, used up, and None; else None
    and the user's error text. Wrong tries are counted on `compteur`, for all the codes at once."""
    vivantes = [attente for attente in attentes if attente.get("code_sha256")]
    if not vivantes:
        return None, texte("No code is waiting: ask for one first.", "Aucun code en attente : demandez-en un d'abord.",
                           es="No hay ningún código pendiente: solicite uno primero.",
                           de="Kein Code ausstehend: Fordern Sie zuerst einen an.",
                           ja="待機中のコードはありません。先に「コードを送信」を押してください。",
                           zh="没有待验证的验证码：请先点击“发送验证码”。",
                           ko="대기 중인 코드가 없습니다. 먼저 “코드 보내기”를 클릭하세요.")
    maintenant = horloge.maintenant()
    for attente in vivantes:
        if maintenant > attente["code_expire_a"]:
            attente["code_sha256"] = ""
    vivantes = [attente for attente in vivantes if attente["code_sha256"]]
    if not vivantes:
        return None, texte("This code has expired: ask for a new one.", "Ce code a expiré : demandez-en un nouveau.",
                           es="Este código ha caducado: solicite uno nuevo.",
                           de="Dieser Code ist abgelaufen: Fordern Sie einen neuen an.",
                           ja="このコードは期限切れです。「コードを送信」で新しいコードを受け取ってください。",
                           zh="此验证码已过期：请重新点击“发送验证码”。",
                           ko="이 코드는 만료되었습니다. “코드 보내기”를 다시 클릭하세요.")
    if len(code) == 6:
        for attente in vivantes:
            if secrets.compare_digest(empreinte(code), attente["code_sha256"]):
                attente["code_sha256"] = ""
                return attente, None
    compteur["essais"] = compteur.get("essais", 0) + 1
    if compteur["essais"] >= ESSAIS_MAX:
        for attente in vivantes:
            attente["code_sha256"] = ""
        return None, texte("Wrong code, too many tries: ask for a new code.", "Code faux, trop d'essais : demandez un nouveau code.",
                           es="Código incorrecto, demasiados intentos: solicite un código nuevo.",
                           de="Falscher Code, zu viele Versuche: Fordern Sie einen neuen Code an.",
                           ja="コードが違います。試行回数が上限に達しました。「コードを送信」で新しいコードを受け取ってください。",
                           zh="验证码错误，尝试次数过多：请重新点击“发送验证码”。",
                           ko="코드가 틀렸고 시도 횟수를 초과했습니다. “코드 보내기”를 다시 클릭하세요.")
    return None, texte("Wrong code: check the 6 digits you received.", "Code faux : vérifiez les 6 chiffres reçus.",
                       es="Código incorrecto: compruebe los 6 dígitos recibidos.",
                       de="Falscher Code: Prüfen Sie die 6 erhaltenen Ziffern.",
                       ja="コードが違います。受け取った 6 桁を確認してください。",
                       zh="验证码错误：请核对收到的 6 位数字。",
                       ko="코드가 틀렸습니다. 받은 6자리를 확인하세요.")


def adresse_valide(adresse):
    nom, arobase, domaine = adresse.rpartition("@")
    return (bool(arobase) and 0 < len(nom) <= 64 and len(adresse) <= 254 and "." in domaine.strip(".")
            and not any(c.isspace() or c in "<>\"'@,;" for c in nom + domaine))
