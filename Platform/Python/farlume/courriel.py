"""The notification e-mail address, confirmed by a six-digit code."""

from . import confirmation
from .langues import texte
from .reponses import erreur_connexion


def _envoi_possible(donnees):
    return donnees.get("envoi_possible", True)


def courriel(etat):
    if not etat.connecte():
        return erreur_connexion()
    donnees = etat.d["courriel"]
    return {"verifiee": donnees["verifiee"], "envoi_possible": _envoi_possible(donnees), "adresse": donnees["adresse"]}


def demander_code(etat, adresse):
    if not etat.connecte():
        return erreur_connexion()
    donnees = etat.d["courriel"]
    if not _envoi_possible(donnees):
        return {"erreur": texte("Codes cannot be sent right now: try again later.", "Les codes ne peuvent pas être envoyés pour l'instant : réessayez plus tard.",
                                es="Ahora no se pueden enviar códigos: vuelva a intentarlo más tarde.",
                                de="Codes können gerade nicht gesendet werden: Versuchen Sie es später erneut.",
                                ja="現在コードを送信できません。後でもう一度お試しください。",
                                zh="暂时无法发送验证码：请稍后再试。",
                                ko="지금은 코드를 보낼 수 없습니다. 나중에 다시 시도하세요.")}
    adresse = adresse.strip()
    if not confirmation.adresse_valide(adresse):
        return {"erreur": texte("This e-mail address does not look right.", "Cette adresse électronique ne semble pas correcte.",
                                es="Esta dirección de correo no parece correcta.",
                                de="Diese E-Mail-Adresse scheint nicht zu stimmen.",
                                ja="このメールアドレスは正しくないようです。",
                                zh="此邮箱地址似乎不正确。",
                                ko="이 이메일 주소가 올바르지 않은 것 같습니다.")}
    reponse = confirmation.envoyer(etat, donnees, adresse)
    if "erreur" not in reponse:
        donnees.update(adresse=adresse, verifiee=False)
    return reponse


def confirmer_code(etat, code):
    if not etat.connecte():
        return erreur_connexion()
    donnees = etat.d["courriel"]
    if not donnees["adresse"]:
        return {"erreur": texte("Give an address first.", "Donnez d'abord une adresse.",
                                es="Indique primero una dirección.",
                                de="Geben Sie zuerst eine Adresse an.",
                                ja="先にアドレスを入力してください。",
                                zh="请先填写邮箱。",
                                ko="먼저 주소를 입력하세요.")}
    if donnees["verifiee"]:
        return {"erreur": texte("This address is already confirmed.", "Cette adresse est déjà confirmée.",
                                es="Esta dirección ya está confirmada.",
                                de="Diese Adresse ist bereits bestätigt.",
                                ja="このアドレスは確認済みです。",
                                zh="此邮箱已确认。",
                                ko="이 주소는 이미 확인되었습니다.")}
    erreur = confirmation.verifier(donnees, code)
    if erreur:
        return {"erreur": erreur}
    donnees["verifiee"] = True
    return {"message": texte("Address confirmed: notices now go to %s.", "Adresse confirmée : les avis partent maintenant à %s.",
                             es="Dirección confirmada: los avisos se envían ahora a %s.",
                             de="Adresse bestätigt: Benachrichtigungen gehen jetzt an %s.",
                             ja="アドレスを確認しました。通知は %s に届きます。",
                             zh="邮箱已确认：通知将发送至 %s。",
                             ko="주소가 확인되었습니다. 이제 알림이 %s 주소로 갑니다.") % donnees["adresse"]}


def oublier_courriel(etat):
    if not etat.connecte():
        return erreur_connexion()
    etat.d["courriel"].update(adresse="", verifiee=False, code_sha256="", essais=0)
    return {"message": texte("Address removed: you are notified in Unreal and Windows only.",
                             "Adresse retirée : vous êtes prévenu dans Unreal et Windows seulement.",
                             es="Dirección eliminada: solo recibe avisos en Unreal y Windows.",
                             de="Adresse entfernt: Sie werden nur in Unreal und Windows benachrichtigt.",
                             ja="アドレスを削除しました。通知は Unreal と Windows にのみ届きます。",
                             zh="邮箱已移除：仅在 Unreal 和 Windows 中通知您。",
                             ko="주소가 삭제되었습니다. Unreal과 Windows에서만 알림을 받습니다.")}
