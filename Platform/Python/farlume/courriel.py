"""The notification e-mail address, confirmed by a six-digit code."""

from . import confirmation, horloge
from .langues import joindre_phrases, texte
from .reponses import erreur_connexion

# Codes waiting at once, each for its own address.
ATTENTES_MAX = 5


def _envoi_possible(donnees):
    return donnees.get("envoi_possible", True)


def _attentes(donnees):
    """The codes waiting for confirmation, oldest first, each with the address it was mailed to,
    so that a code confirms that address whichever editor asked for it. A code the state kept
    before, on the record itself, waits for the address on record."""
    attentes = donnees.get("attentes")
    if not isinstance(attentes, list):
        attentes = donnees["attentes"] = []
    if donnees.get("code_sha256"):
        attentes.append({"adresse": donnees["adresse"], "code_sha256": donnees["code_sha256"], "code_expire_a": donnees["code_expire_a"]})
        donnees["code_sha256"] = ""
    # Used codes go, and so does anything the service cannot read there.
    attentes[:] = [a for a in attentes if isinstance(a, dict) and isinstance(a.get("adresse"), str) and isinstance(a.get("code_sha256"), str)
                   and a["code_sha256"] and isinstance(a.get("code_expire_a"), (int, float)) and not isinstance(a["code_expire_a"], bool)]
    return attentes


def _vivantes(attentes):
    maintenant = horloge.maintenant()
    return [a for a in attentes if maintenant <= a["code_expire_a"]]


def courriel(etat):
    if not etat.connecte():
        return erreur_connexion()
    donnees = etat.d["courriel"]
    attentes = _vivantes(_attentes(donnees))
    # The address waiting for its code is shown, so that the code can be typed; notices go on to
    # the confirmed address meanwhile.
    adresse, verifiee = (attentes[-1]["adresse"], False) if attentes else (donnees["adresse"], donnees["verifiee"])
    return {"verifiee": verifiee, "envoi_possible": _envoi_possible(donnees), "adresse": adresse}


def _deja_confirmee():
    return texte("This address is already confirmed.", "Cette adresse est déjà confirmée.",
                 es="Esta dirección ya está verificada.",
                 de="Diese Adresse ist bereits bestätigt.",
                 ja="このアドレスは確認済みです。",
                 zh="此邮箱已验证。",
                 ko="이 주소는 이미 확인되었습니다.")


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
    confirmee = donnees["adresse"] if donnees["verifiee"] else ""
    if adresse == confirmee:
        # Keeping the confirmed address drops the codes asked for another one.
        _attentes(donnees).clear()
        return {"message": _deja_confirmee()}
    attente = {"adresse": adresse}
    reponse = confirmation.envoyer(etat, attente, adresse)
    if "erreur" in reponse:
        return reponse
    attentes = _attentes(donnees)
    attentes[:] = [a for a in _vivantes(attentes) if a["adresse"] != adresse][-(ATTENTES_MAX - 1):] + [attente]
    donnees["essais"] = 0
    if not confirmee:
        # Nothing was confirmed: the address on record is the one asked for.
        donnees.update(adresse=adresse, verifiee=False)
        return reponse
    # A confirmed address stays until the new one is confirmed: a typo never stops the notices.
    return dict(reponse, message=joindre_phrases(reponse["message"], texte(
        "Notices keep going to %s until the new address is confirmed.",
        "Les avis partent toujours à %s tant que la nouvelle adresse n'est pas confirmée.",
        es="Los avisos siguen enviándose a %s hasta que se verifique la nueva dirección.",
        de="Benachrichtigungen gehen weiter an %s, bis die neue Adresse bestätigt ist.",
        ja="新しいアドレスが確認されるまで、通知は引き続き %s に届きます。",
        zh="新邮箱验证之前，通知仍发送至 %s。",
        ko="새 주소가 확인될 때까지 알림은 기존 주소(%s)로 계속 갑니다.") % confirmee))


def confirmer_code(etat, code):
    if not etat.connecte():
        return erreur_connexion()
    donnees = etat.d["courriel"]
    attentes = _attentes(donnees)
    if not attentes and not donnees["adresse"]:
        return {"erreur": texte("Give an address first.", "Donnez d'abord une adresse.",
                                es="Indique primero una dirección.",
                                de="Geben Sie zuerst eine Adresse an.",
                                ja="先にアドレスを入力してください。",
                                zh="请先填写邮箱。",
                                ko="먼저 주소를 입력하세요.")}
    if not attentes and donnees["verifiee"]:
        return {"erreur": _deja_confirmee()}
    attente, erreur = confirmation.verifier_parmi(donnees, attentes, code)
    if erreur:
        return {"erreur": erreur}
    donnees.update(adresse=attente["adresse"], verifiee=True, attentes=[], essais=0)
    return {"message": texte("Address confirmed: notices now go to %s.", "Adresse confirmée : les avis partent maintenant à %s.",
                             es="Dirección verificada: los avisos se envían ahora a %s.",
                             de="Adresse bestätigt: Benachrichtigungen gehen jetzt an %s.",
                             ja="アドレスを確認しました。通知は %s に届きます。",
                             zh="邮箱已验证：通知将发送至 %s。",
                             ko="주소가 확인되었습니다. 이제 알림이 %s 주소로 갑니다.") % donnees["adresse"]}


def oublier_courriel(etat):
    if not etat.connecte():
        return erreur_connexion()
    etat.d["courriel"].update(adresse="", verifiee=False, code_sha256="", essais=0, attentes=[])
    return {"message": texte("Address removed: you are notified in Unreal and Windows only.",
                             "Adresse retirée : vous êtes prévenu dans Unreal et Windows seulement.",
                             es="Dirección eliminada: solo recibe avisos en Unreal y Windows.",
                             de="Adresse entfernt: Sie werden nur in Unreal und Windows benachrichtigt.",
                             ja="アドレスを削除しました。通知は Unreal と Windows にのみ届きます。",
                             zh="邮箱已移除：仅在 Unreal 和 Windows 中通知您。",
                             ko="주소가 삭제되었습니다. Unreal과 Windows에서만 알림을 받습니다.")}
