"""Student and teacher pricing: a school address proved by a code, yearly
renewal, school requests and a teacher's classes."""

import secrets

from . import confirmation, formats, horloge
from . import etat as etat_service
from .langues import texte, quantite
from .devis import PLAFOND_SCOLAIRE_MOIS_CENTS, RABAIS_ETUDIANT_PCT
from .reponses import erreur_connexion

ECOLES_CONNUES = ("univ-demo.fr", "demo.edu")
DUREE_STATUT_S = 365 * 86400
PREAVIS_RENOUVELLEMENT_S = 30 * 86400
CREDITS_ETUDIANT_CENTS = 1500
ECOLES_DEMANDEES_GARDEES = 5
ALPHABET_CLASSE = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789"


def _ecole_connue(domaine):
    return any(domaine == d or domaine.endswith("." + d) for d in ECOLES_CONNUES)


def _texte_classe(classe):
    return texte("%s · %s · up to %d students · code %s · until %s", "%s · %s · %d élèves au plus · code %s · jusqu'au %s",
                 es="%s · %s · hasta %d estudiantes · código %s · hasta el %s",
                 de="%s · %s · bis zu %d Studierende · Code %s · bis %s",
                 ja="%s · %s · 最大 %d 人 · コード %s · %s まで",
                 zh="%s · %s · 最多 %d 名学生 · 代码 %s · 至 %s",
                 ko="%s · %s · 최대 %d명 · 코드 %s · %s까지") % (
        classe["nom"],
        quantite(classe["semaines"], "%d week|%d weeks", "%d semaine|%d semaines", es="%d semana|%d semanas", de="%d Woche|%d Wochen",
                 ja="%d 週間", zh="%d 周", ko="%d주"),
        classe["eleves"], classe["code"], horloge.date(classe["cree_a"] + classe["semaines"] * 7 * 86400))


def _envoi_possible(s):
    return s.get("envoi_possible", True)


def _pas_ouvert():
    return {"erreur": texte("Verification of school addresses is not open yet.", "La vérification des adresses scolaires n'est pas encore ouverte.",
                            es="La verificación de direcciones de centros aún no está abierta.",
                            de="Die Prüfung von Hochschuladressen ist noch nicht freigeschaltet.",
                            ja="学校のアドレスの確認はまだ開始していません。",
                            zh="学校邮箱验证尚未开放。",
                            ko="학교 이메일 주소 인증은 아직 시작되지 않았습니다.")}


def scolaire(etat):
    if not etat.connecte():
        return erreur_connexion()
    s = etat.d["scolaire"]
    maintenant = horloge.maintenant()
    actif = s["verifie"] and maintenant < s["expire_a"]
    enseignant = s["role"] == "enseignant"
    if actif and enseignant and not s["approuve"]:
        statut = texte("Teacher address verified (%s): our team approves teacher accounts within 2 working days.",
                       "Adresse enseignant vérifiée (%s) : notre équipe approuve les comptes enseignants sous 2 jours ouvrés.",
                       es="Dirección de docente verificada (%s): nuestro equipo aprueba las cuentas de docentes en un plazo de 2 días laborables.",
                       de="Lehrkraft-Adresse bestätigt (%s): Unser Team gibt Lehrkraft-Konten innerhalb von 2 Werktagen frei.",
                       ja="教員のアドレスを確認しました（%s）。教員アカウントは 2 営業日以内にチームが承認します。",
                       zh="教师邮箱已验证（%s）：我们的团队将在 2 个工作日内审核教师账户。",
                       ko="교사의 학교 이메일 주소가 인증되었습니다(%s). 교사 계정은 영업일 기준 2일 안에 팀이 승인합니다.") % s["adresse"]
    elif actif:
        statut = (texte("Teacher pricing active until %s (%s).", "Tarif enseignant actif jusqu'au %s (%s).",
                        es="Tarifa de docente activa hasta el %s (%s).",
                        de="Lehrkräftepreise aktiv bis %s (%s).",
                        ja="教員向け料金は %s まで有効（%s）。",
                        zh="教师价格有效期至 %s（%s）。",
                        ko="교사 요금은 %s까지 적용(%s).") if enseignant
                  else texte("Student pricing active until %s (%s).", "Tarif étudiant actif jusqu'au %s (%s).",
                             es="Tarifa de estudiante activa hasta el %s (%s).",
                             de="Studierendenpreise aktiv bis %s (%s).",
                             ja="学生向け料金は %s まで有効（%s）。",
                             zh="学生价格有效期至 %s（%s）。",
                             ko="학생 요금은 %s까지 적용(%s).")) % (horloge.date(s["expire_a"]), s["adresse"])
    elif s["verifie"]:
        statut = texte("Status ended on %s: renew it with the same address.", "Statut terminé le %s : renouvelez-le avec la même adresse.",
                       es="Estado terminado el %s: renuévelo con la misma dirección.",
                       de="Status am %s abgelaufen: Verlängern Sie ihn mit derselben Adresse.",
                       ja="ステータスは %s に終了しました。同じアドレスで更新してください。",
                       zh="身份已于 %s 到期：请使用同一邮箱续期。",
                       ko="자격이 %s에 끝났습니다. 같은 주소로 갱신하세요.") % horloge.date(s["expire_a"])
    elif s["code_sha256"]:
        statut = texte("Code sent to %s: enter it below.", "Code envoyé à %s : entrez-le ci-dessous.",
                       es="Código enviado a %s: introdúzcalo abajo.",
                       de="Code an %s gesendet: Geben Sie ihn unten ein.",
                       ja="%s にコードを送信しました。下に入力してください。",
                       zh="验证码已发送至 %s：请在下方输入。",
                       ko="%s 주소로 코드를 보냈습니다. 아래에 입력하세요.") % s.get("adresse_demandee", s["adresse"])
    else:
        statut = texte("Prove your school address to get the student or teacher pricing.", "Prouvez votre adresse scolaire pour obtenir le tarif étudiant ou enseignant.",
                       es="Confirme su dirección del centro para obtener la tarifa de estudiante o docente.",
                       de="Bestätigen Sie Ihre Hochschuladresse, um die Preise für Studierende oder Lehrkräfte zu erhalten.",
                       ja="学生・教員向け料金を受けるには、学校のアドレスを確認してください。",
                       zh="验证您的学校邮箱即可享受学生或教师价格。",
                       ko="학생 또는 교사 요금을 받으려면 학교 이메일 주소를 인증하세요.")
    return {
        "actif": actif, "verifie": s["verifie"], "approuve": s["approuve"], "envoi_possible": _envoi_possible(s), "role": s["role"],
        "texte": statut,
        "texte_plafond": texte("−%d%% on Normal renders, up to %s of discount per month.", "−%d %% sur les rendus Normal, jusqu'à %s de rabais par mois.",
                               es="−%d %% en los renders Normal, hasta %s de descuento al mes.",
                               de="−%d %% auf Normal-Renderings, bis zu %s Rabatt pro Monat.",
                               ja="通常レンダリングが −%d%%（割引は月 %s まで）。",
                               zh="普通渲染 −%d%%，每月最多优惠 %s。",
                               ko="일반 렌더링 −%d%%, 월 최대 %s 할인.")
        % (RABAIS_ETUDIANT_PCT, formats.montant(PLAFOND_SCOLAIRE_MOIS_CENTS)),
        "a_renouveler": s["verifie"] and s["expire_a"] - maintenant < PREAVIS_RENOUVELLEMENT_S,
        "renouvellement_en_cours": s["renouvellement"],
        "texte_echeance": texte("Your status ends on %s: renew it to keep the pricing.", "Votre statut se termine le %s : renouvelez-le pour garder le tarif.",
                                es="Su estado termina el %s: renuévelo para mantener la tarifa.",
                                de="Ihr Status endet am %s: Verlängern Sie ihn, um die Preise zu behalten.",
                                ja="ステータスは %s に終了します。料金を継続するには更新してください。",
                                zh="您的身份将于 %s 到期：续期即可保留价格。",
                                ko="자격이 %s에 끝납니다. 요금을 유지하려면 갱신하세요.")
        % horloge.date(s["expire_a"]) if s["verifie"] else "",
        "classes": [{"actif": c["actif"], "code": c["code"], "texte": _texte_classe(c)} for c in s["classes"]],
    }


def demander_scolaire(etat, adresse, role, code_classe):
    if not etat.connecte():
        return erreur_connexion()
    if not _envoi_possible(etat.d["scolaire"]):
        return _pas_ouvert()
    adresse = adresse.strip()
    if not confirmation.adresse_valide(adresse):
        return {"erreur": texte("This school address does not look right.", "Cette adresse scolaire ne semble pas correcte.",
                                es="Esta dirección del centro no parece correcta.",
                                de="Diese Hochschuladresse scheint nicht zu stimmen.",
                                ja="この学校のアドレスは正しくないようです。",
                                zh="此学校邮箱似乎不正确。",
                                ko="이 학교 이메일 주소가 올바르지 않은 것 같습니다.")}
    domaine = adresse.rpartition("@")[2].lower()
    if not _ecole_connue(domaine):
        return {"erreur": texte("This school is not in our list yet.", "Cet établissement n'est pas encore dans notre liste.",
                                es="Este centro aún no está en nuestra lista.",
                                de="Diese Hochschule ist noch nicht in unserer Liste.",
                                ja="この学校はまだリストにありません。",
                                zh="此学校尚未在我们的列表中。",
                                ko="이 학교는 아직 목록에 없습니다."),
                "demande_ecole": True, "domaine": domaine}
    if len(code_classe.strip()) > 20:
        return {"erreur": texte("This class code is not valid.", "Ce code de classe n'est pas valide.",
                                es="Este código de clase no es válido.",
                                de="Dieser Kurscode ist ungültig.",
                                ja="このクラスコードは無効です。",
                                zh="此班级代码无效。",
                                ko="이 클래스 코드는 유효하지 않습니다.")}
    s = etat.d["scolaire"]
    reponse = confirmation.envoyer(etat, s, adresse)
    if "erreur" not in reponse:
        # The status keeps its proven address until the new one is confirmed.
        s.update(adresse_demandee=adresse, role_demande=role, classe_demandee=code_classe.strip(), renouvellement=False)
    return reponse


def confirmer_scolaire(etat, code):
    if not etat.connecte():
        return erreur_connexion()
    s = etat.d["scolaire"]
    erreur = confirmation.verifier(s, code)
    if erreur:
        return {"erreur": erreur}
    maintenant = horloge.maintenant()
    if s["renouvellement"]:
        s.update(expire_a=max(s["expire_a"], maintenant) + DUREE_STATUT_S, renouvellement=False)
        return {"message": texte("Status renewed until %s.", "Statut renouvelé jusqu'au %s.",
                                 es="Estado renovado hasta el %s.",
                                 de="Status verlängert bis %s.",
                                 ja="ステータスを %s まで更新しました。",
                                 zh="身份已续期至 %s。",
                                 ko="자격이 %s까지 갱신되었습니다.") % horloge.date(s["expire_a"])}
    role = s.get("role_demande", "etudiant")
    s.update(verifie=True, adresse=s.get("adresse_demandee", s["adresse"]), role=role, approuve=role == "enseignant", expire_a=maintenant + DUREE_STATUT_S)
    if role == "etudiant" and not s["credit_offert"]:
        s["credit_offert"] = True
        etat.mouvement("offert_etudiant", CREDITS_ETUDIANT_CENTS)
        return {"message": texte("Student pricing active: %s of credits offered.", "Tarif étudiant actif : %s de crédits offerts.",
                                 es="Tarifa de estudiante activa: %s en créditos regalados.",
                                 de="Studierendenpreise aktiv: %s an Credits geschenkt.",
                                 ja="学生向け料金が有効になりました：%s 分のクレジットを進呈。",
                                 zh="学生价格已生效：赠送 %s 点数。",
                                 ko="학생 요금 적용: %s 크레딧 제공.") % formats.montant(CREDITS_ETUDIANT_CENTS)}
    return {"message": texte("Pricing active until %s.", "Tarif actif jusqu'au %s.",
                             es="Tarifa activa hasta el %s.",
                             de="Preise aktiv bis %s.",
                             ja="料金は %s まで有効です。",
                             zh="价格有效期至 %s。",
                             ko="요금은 %s까지 적용됩니다.") % horloge.date(s["expire_a"])}


def renouveler_scolaire(etat):
    if not etat.connecte():
        return erreur_connexion()
    s = etat.d["scolaire"]
    if not s["verifie"]:
        return {"erreur": texte("Prove your school address first.", "Prouvez d'abord votre adresse scolaire.",
                                es="Primero confirme su dirección del centro.",
                                de="Bestätigen Sie zuerst Ihre Hochschuladresse.",
                                ja="先に学校のアドレスを確認してください。",
                                zh="请先验证您的学校邮箱。",
                                ko="먼저 학교 이메일 주소를 인증하세요.")}
    if not _envoi_possible(s):
        return _pas_ouvert()
    reponse = confirmation.envoyer(etat, s, s["adresse"])
    if "erreur" not in reponse:
        s["renouvellement"] = True
    return reponse


def demander_ecole(etat, nom, site):
    if not etat.connecte():
        return erreur_connexion()
    nom, site = nom.strip(), site.strip()
    if not nom or len(nom) > 120 or len(site) > 200:
        return {"erreur": texte("Give the school's name (and its website if you know it).", "Donnez le nom de l'établissement (et son site si vous le connaissez).",
                                es="Indique el nombre del centro (y su sitio web si lo conoce).",
                                de="Geben Sie den Namen der Hochschule an (und ihre Website, falls bekannt).",
                                ja="学校名を入力してください（わかればウェブサイトも）。",
                                zh="请填写学校名称（如知道，也请填写其网站）。",
                                ko="학교 이름을 입력하세요(알면 웹사이트도).")}
    etat_service.ajouter_aux_derniers(etat.d["scolaire"]["ecoles_demandees"], {"a": horloge.maintenant(), "nom": nom, "site": site}, ECOLES_DEMANDEES_GARDEES)
    return {"message": texte("Request sent for %s: we check it and add it within 2 working days.", "Demande envoyée pour %s : nous la vérifions et l'ajoutons sous 2 jours ouvrés.",
                             es="Solicitud enviada para %s: la verificamos y la añadimos en un plazo de 2 días laborables.",
                             de="Antrag für %s gesendet: Wir prüfen ihn und nehmen die Hochschule innerhalb von 2 Werktagen auf.",
                             ja="%s の申請を送信しました。2 営業日以内に確認して追加します。",
                             zh="已提交 %s 的申请：我们将在 2 个工作日内审核并添加。",
                             ko="%s 추가 요청을 보냈습니다. 영업일 기준 2일 안에 확인 후 추가합니다.") % nom}


def creer_classe(etat, nom, semaines, eleves):
    if not etat.connecte():
        return erreur_connexion()
    s = etat.d["scolaire"]
    if not (s["verifie"] and s["approuve"] and s["role"] == "enseignant" and horloge.maintenant() < s["expire_a"]):
        return {"erreur": texte("Classes are for approved teachers.", "Les classes sont réservées aux enseignants approuvés.",
                                es="Las clases son para docentes aprobados.",
                                de="Kurse sind freigegebenen Lehrkräften vorbehalten.",
                                ja="クラスは承認済みの教員のみ作成できます。",
                                zh="班级仅供已通过审核的教师使用。",
                                ko="클래스는 승인된 교사만 만들 수 있습니다.")}
    nom = nom.strip()
    if not nom or len(nom) > 80:
        return {"erreur": texte("Give the class a name (80 characters at most).", "Donnez un nom à la classe (80 caractères au plus).",
                                es="Ponga un nombre a la clase (80 caracteres como máximo).",
                                de="Geben Sie dem Kurs einen Namen (höchstens 80 Zeichen).",
                                ja="クラス名を入力してください（最大 80 文字）。",
                                zh="请为班级命名（最多 80 个字符）。",
                                ko="클래스 이름을 입력하세요(최대 80자).")}
    code = "CL-" + "".join(secrets.choice(ALPHABET_CLASSE) for _ in range(4))
    s["classes"].append({"code": code, "nom": nom, "semaines": semaines, "eleves": eleves, "cree_a": horloge.maintenant(), "actif": True})
    return {"message": texte("Class created: give the code %s to your students.", "Classe créée : donnez le code %s à vos élèves.",
                             es="Clase creada: dé el código %s a sus estudiantes.",
                             de="Kurs angelegt: Geben Sie den Code %s an Ihre Studierenden weiter.",
                             ja="クラスを作成しました。学生にコード %s を伝えてください。",
                             zh="班级已创建：请将代码 %s 发给您的学生。",
                             ko="클래스가 만들어졌습니다. 학생에게 알려 줄 코드는 %s입니다.") % code}


def fermer_classe(etat, code):
    if not etat.connecte():
        return erreur_connexion()
    for classe in etat.d["scolaire"]["classes"]:
        if classe["code"] == code:
            if not classe["actif"]:
                return {"erreur": texte("This class is already closed.", "Cette classe est déjà fermée.",
                                        es="Esta clase ya está cerrada.",
                                        de="Dieser Kurs ist bereits geschlossen.",
                                        ja="このクラスはすでに終了しています。",
                                        zh="此班级已关闭。",
                                        ko="이 클래스는 이미 닫혔습니다.")}
            classe["actif"] = False
            return {"message": texte("Class %s closed.", "Classe %s fermée.",
                                     es="Clase %s cerrada.",
                                     de="Kurs %s geschlossen.",
                                     ja="クラス %s を終了しました。",
                                     zh="班级 %s 已关闭。",
                                     ko="%s 클래스를 닫았습니다.") % code}
    return {"erreur": texte("This class does not exist.", "Cette classe n'existe pas.",
                            es="Esta clase no existe.",
                            de="Diesen Kurs gibt es nicht.",
                            ja="このクラスは存在しません。",
                            zh="此班级不存在。",
                            ko="이 클래스는 존재하지 않습니다.")}
