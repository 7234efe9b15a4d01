"""Problem reports sent to the team, with an optional reference frame."""

import hashlib
import os
import stat

from . import confirmation, horloge
from . import etat as etat_service
from .langues import particules, texte
from .reponses import erreur_connexion

TAILLE_IMAGE_MAX = 200_000_000
DESCRIPTION_MAX = 10_000
RAPPORTS_GARDES = 5
BLOC_LECTURE = 1 << 20

_TIFF = (b"II*\x00", b"MM\x00*", b"II+\x00", b"MM\x00+")
# The first bytes that each accepted extension's file must start with.
SIGNATURES = {
    ".png": (b"\x89PNG\r\n\x1a\n",),
    ".jpg": (b"\xff\xd8\xff",),
    ".jpeg": (b"\xff\xd8\xff",),
    ".exr": (b"\x76\x2f\x31\x01",),
    ".tif": _TIFF,
    ".tiff": _TIFF,
}
LONGUEUR_SIGNATURE = max(len(s) for signatures in SIGNATURES.values() for s in signatures)


class ImageRefusee(Exception):
    """The reference frame cannot be attached; the message is the user's text."""


def _pas_une_image():
    return ImageRefusee(texte("The reference frame must be a PNG, JPEG, EXR or TIFF image.",
                              "L'image de référence doit être une image PNG, JPEG, EXR ou TIFF.",
                              es="El fotograma de referencia debe ser una imagen PNG, JPEG, EXR o TIFF.",
                              de="Das Referenzbild muss ein PNG-, JPEG-, EXR- oder TIFF-Bild sein.",
                              ja="参照フレームは PNG、JPEG、EXR、TIFF のいずれかの画像にしてください。",
                              zh="参考帧必须是 PNG、JPEG、EXR 或 TIFF 图像。",
                              ko="참조 프레임은 PNG, JPEG, EXR 또는 TIFF 이미지여야 합니다."))


def _trop_grande():
    return ImageRefusee(texte("The reference frame is too large (200 MB at most).", "L'image de référence est trop grande (200 Mo au plus).",
                              es="El fotograma de referencia es demasiado grande (200 MB como máximo).",
                              de="Das Referenzbild ist zu groß (höchstens 200 MB).",
                              ja="参照フレームが大きすぎます（最大 200 MB）。",
                              zh="参考帧太大（最大 200 MB）。",
                              ko="참조 프레임이 너무 큽니다(최대 200 MB)."))


def lire_image(chemin):
    """Reads the reference frame the user named, as data only.

    Only an existing regular file whose extension and first bytes both say PNG,
    JPEG, EXR or TIFF is read, up to the size limit; folders, devices, pipes and
    links to anything but such a file are refused before a byte is read. What the
    descriptor finally names is checked again, so that a file swapped in between
    is not read either. A relative path is taken from the project's folder.
    Returns what the team receives about the file.
    """
    complet = os.path.abspath(os.path.join(etat_service.dossier_projet(), chemin))
    signatures = SIGNATURES.get(os.path.splitext(complet)[1].lower())
    if signatures is None:
        raise _pas_une_image()
    try:
        avant = os.stat(complet)
    except (OSError, ValueError):
        raise ImageRefusee(texte("The reference frame was not found: %s", "L'image de référence est introuvable : %s",
                                 es="No se ha encontrado el fotograma de referencia: %s",
                                 de="Referenzbild nicht gefunden: %s",
                                 ja="参照フレームが見つかりません：%s",
                                 zh="未找到参考帧：%s",
                                 ko="참조 프레임을 찾을 수 없습니다: %s") % chemin) from None
    if not stat.S_ISREG(avant.st_mode):
        raise _pas_une_image()
    if avant.st_size > TAILLE_IMAGE_MAX:
        raise _trop_grande()
    drapeaux = os.O_RDONLY | getattr(os, "O_NONBLOCK", 0) | getattr(os, "O_NOCTTY", 0) | getattr(os, "O_CLOEXEC", 0) | getattr(os, "O_BINARY", 0)
    try:
        descripteur = os.open(complet, drapeaux)
        with os.fdopen(descripteur, "rb") as fichier:
            ouvert = os.fstat(fichier.fileno())
            if not stat.S_ISREG(ouvert.st_mode) or (ouvert.st_dev, ouvert.st_ino) != (avant.st_dev, avant.st_ino):
                raise _pas_une_image()
            debut = fichier.read(LONGUEUR_SIGNATURE)
            if not debut.startswith(signatures):
                raise _pas_une_image()
            empreinte = hashlib.sha256(debut)
            octets = len(debut)
            while True:
                bloc = fichier.read(BLOC_LECTURE)
                if not bloc:
                    break
                octets += len(bloc)
                if octets > TAILLE_IMAGE_MAX:
                    raise _trop_grande()
                empreinte.update(bloc)
    except OSError:
        # Also a file that opens but fails on reading, as a kernel file that calls itself regular does.
        raise ImageRefusee(texte("The reference frame could not be read: %s", "L'image de référence n'a pas pu être lue : %s",
                                 es="No se ha podido leer el fotograma de referencia: %s",
                                 de="Referenzbild konnte nicht gelesen werden: %s",
                                 ja="参照フレームを読み込めません：%s",
                                 zh="无法读取参考帧：%s",
                                 ko="참조 프레임을 읽을 수 없습니다: %s") % chemin) from None
    return {"chemin": complet, "octets": octets, "sha256": empreinte.hexdigest()}


def envoyer_rapport(etat, description, consentement, relance, chemin_image, numero_image, courriel):
    if not etat.connecte():
        return erreur_connexion()
    description, chemin_image, courriel = description.strip(), chemin_image.strip(), courriel.strip()
    if consentement != 1:
        return {"erreur": texte("Tick the consent box to send the report.", "Cochez la case d'accord pour envoyer le rapport.",
                                es="Marque la casilla de consentimiento para enviar el informe.",
                                de="Setzen Sie das Häkchen bei der Einwilligung, um den Bericht zu senden.",
                                ja="レポートを送信するには同意のチェックボックスをオンにしてください。",
                                zh="请勾选同意框以发送报告。",
                                ko="보고서를 보내려면 동의 확인란을 선택하세요.")}
    if len(description) < 3:
        return {"erreur": texte("Describe the problem in a few words.", "Décrivez le problème en quelques mots.",
                                es="Describa el problema en pocas palabras.",
                                de="Beschreiben Sie das Problem in wenigen Worten.",
                                ja="問題の内容を簡単に記入してください。",
                                zh="请用几句话描述问题。",
                                ko="문제를 간단히 설명하세요.")}
    if len(description) > DESCRIPTION_MAX:
        return {"erreur": texte("The description is too long (10,000 characters at most).", "La description est trop longue (10 000 caractères au plus).",
                                es="La descripción es demasiado larga (10 000 caracteres como máximo).",
                                de="Die Beschreibung ist zu lang (höchstens 10.000 Zeichen).",
                                ja="説明が長すぎます（最大 10,000 文字）。",
                                zh="描述太长（最多 10,000 个字符）。",
                                ko="설명이 너무 깁니다(최대 10,000자).")}
    if courriel and not confirmation.adresse_valide(courriel):
        return {"erreur": texte("The reply address does not look right.", "L'adresse de réponse ne semble pas correcte.",
                                es="La dirección de respuesta no parece correcta.",
                                de="Die Antwortadresse scheint nicht zu stimmen.",
                                ja="返信用のアドレスが正しくないようです。",
                                zh="回复邮箱似乎不正确。",
                                ko="답변받을 주소가 올바르지 않은 것 같습니다.")}
    image = None
    if chemin_image:
        try:
            image = lire_image(chemin_image)
        except ImageRefusee as refus:
            return {"erreur": str(refus)}
    reference = etat.nouvel_id("R")
    rapport_envoye = {"id": reference, "a": horloge.maintenant(), "description": description, "relance": relance == 1,
                      "image": image, "numero_image": numero_image, "courriel": courriel}
    etat_service.ajouter_aux_derniers(etat.d["rapports"], rapport_envoye, RAPPORTS_GARDES)
    if courriel or etat.d["courriel"]["verifiee"]:
        phrase = texte("Report %s sent: we reply by e-mail within 2 working days.", "Rapport %s envoyé : nous répondons par courriel sous 2 jours ouvrés.",
                       es="Informe %s enviado: respondemos por correo en un plazo de 2 días laborables.",
                       de="Bericht %s gesendet: Wir antworten innerhalb von 2 Werktagen per E-Mail.",
                       ja="レポート %s を送信しました。2 営業日以内にメールで回答します。",
                       zh="报告 %s 已发送：我们将在 2 个工作日内通过邮件答复。",
                       ko="보고서 %s을(를) 보냈습니다. 영업일 기준 2일 안에 이메일로 답변합니다.")
    else:
        phrase = texte("Report %s sent: our answer will come as a notification in Unreal.", "Rapport %s envoyé : notre réponse arrivera en notification dans Unreal.",
                       es="Informe %s enviado: nuestra respuesta llegará como notificación en Unreal.",
                       de="Bericht %s gesendet: Unsere Antwort kommt als Benachrichtigung in Unreal.",
                       ja="レポート %s を送信しました。回答は Unreal の通知で届きます。",
                       zh="报告 %s 已发送：我们的答复将以 Unreal 通知的形式送达。",
                       ko="보고서 %s을(를) 보냈습니다. 답변은 Unreal 알림으로 옵니다.")
    return {"message": particules(phrase % reference)}
