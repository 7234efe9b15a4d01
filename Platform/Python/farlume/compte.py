"""The account: sign-in, balance and movements, credit purchases, gift and
promo codes and interface language."""

import hashlib
import json
import os
import re
import secrets

from . import confirmation
from . import etat as etat_service
from . import fichiers, formats, horloge, limites
from .codage import texte_json
from .langues import texte
from .reponses import erreur_connexion

FORFAITS_CENTS = [1000, 2500, 5000, 10000]
MIN_ACHAT_CENTS = 500
MAX_ACHAT_CENTS = 200000
ARRIVEE_ACHAT_S = 15
STOCKAGE_INCLUS = 50_000_000_000
FORME_CLE = re.compile(r"[A-Za-z0-9_-]{20,128}")
CARTES_CADEAU_DEMO = {"FL-DEMO-GIFT-2025": 2000}
CODES_PROMO_DEMO = {"BIENVENUE": 10}
CODES_CREATEUR_DEMO = {"ANNA3D": 500, "LUMEN42": 500}
COMPTE_NOUVEAU_S = 30 * 86400
CODES_LANGUE = ("auto", "fr", "en", "es", "de", "ja", "zh", "ko")

# The account keys this service knows, each as a salt and the PBKDF2 digest of the key with
# it; no key is written anywhere in clear. The one account here is the demo account, whose
# key the README gives.
ITERATIONS_CLE = 60_000
COMPTES_CONNUS = (
    ("6bea1a356d945967f933156328bdd671", "c7b3d43812c544c18974896c29b5aeacc4935a2eab468c36897767abed52d15f"),
)


def entete(etat):
    if not etat.connecte():
        return {"connecte": False, "message": texte("Not signed in — Account tab", "Non connecté — onglet Compte",
                                                    es="Sin sesión iniciada — pestaña Cuenta",
                                                    de="Nicht angemeldet — Registerkarte „Konto“",
                                                    ja="未サインイン —「アカウント」タブ",
                                                    zh="未登录 — “账户”选项卡",
                                                    ko="로그인 안 됨 — “계정” 탭")}
    compte = etat.d["compte"]
    return {"connecte": True, "solde_cents": compte["solde_cents"], "reserve_cents": compte["reserve_cents"]}


def _libelle(genre):
    return {
        "achat": texte("Credit purchase", "Achat de crédits",
                       es="Compra de créditos",
                       de="Credit-Kauf",
                       ja="クレジット購入",
                       zh="购买点数",
                       ko="크레딧 구매"),
        "rendu": texte("Cloud render", "Rendu dans le cloud",
                       es="Render en la nube",
                       de="Cloud-Rendering",
                       ja="クラウドレンダリング",
                       zh="云端渲染",
                       ko="클라우드 렌더링"),
        "benchmark": texte("Paid benchmark", "Benchmark payant",
                           es="Benchmark de pago",
                           de="Kostenpflichtiger Benchmark",
                           ja="有料ベンチマーク",
                           zh="付费基准测试",
                           ko="유료 벤치마크"),
        "session": texte("GPU session", "Session GPU",
                         es="Sesión de GPU",
                         de="GPU-Sitzung",
                         ja="GPU セッション",
                         zh="GPU 会话",
                         ko="GPU 세션"),
        "carte_cadeau": texte("Gift card", "Carte cadeau",
                              es="Tarjeta regalo",
                              de="Geschenkkarte",
                              ja="ギフトカード",
                              zh="礼品卡",
                              ko="기프트 카드"),
        "code_createur": texte("Creator code", "Code créateur",
                               es="Código de creador",
                               de="Creator-Code",
                               ja="クリエイターコード",
                               zh="创作者代码",
                               ko="크리에이터 코드"),
        "offert_etudiant": texte("Student credits", "Crédits étudiant",
                                 es="Créditos de estudiante",
                                 de="Studierenden-Credits",
                                 ja="学生向けクレジット",
                                 zh="学生点数",
                                 ko="학생 크레딧"),
    }.get(genre, genre)


def compte(etat):
    if not etat.connecte():
        return {"connecte": False}
    donnees = etat.d["compte"]
    stockes = etat.d["projet"]["octets_stockes"] if etat.d["projet"]["copie"] != "retiree" else 0
    return {
        "connecte": True,
        "disponible_cents": etat.disponible_cents(),
        "reserve_cents": donnees["reserve_cents"],
        "stockage_alerte": stockes > 0.8 * STOCKAGE_INCLUS,
        "stockage_texte": texte("Cloud storage: %s used of %s included.", "Stockage dans le cloud : %s utilisés sur %s inclus.",
                                es="Almacenamiento en la nube: %s usados de %s incluidos.",
                                de="Cloud-Speicher: %s von %s Inklusivvolumen belegt.",
                                ja="クラウドストレージ：%s 使用中（%s まで含まれます）。",
                                zh="云端存储：已用 %s（含 %s 免费额度）。",
                                ko="클라우드 저장 공간: %s 사용 중(포함 용량 %s).")
        % (formats.taille(stockes), formats.taille(STOCKAGE_INCLUS)),
        "mouvements": [{"date": horloge.date_heure(m["a"]), "libelle": _libelle(m["genre"]), "nature": m["genre"],
                        "detail": m["ref"], "montant": formats.montant_signe(m["cents"]), "cents": m["cents"]}
                       for m in reversed(donnees["mouvements"])],
    }


def empreinte_cle(cle, sel):
    return hashlib.pbkdf2_hmac("sha256", cle.encode("utf-8"), bytes.fromhex(sel), ITERATIONS_CLE).hex()


def cle_reconnue(cle):
    """Compares with every known account in constant time, so the time taken tells nothing."""
    reconnue = False
    for sel, empreinte in COMPTES_CONNUS:
        reconnue |= secrets.compare_digest(empreinte_cle(cle, sel), empreinte)
    return reconnue


def se_connecter(etat, cle):
    cle = cle.strip()
    if not FORME_CLE.fullmatch(cle) or not cle_reconnue(cle):
        return {"erreur": texte("This account key is not valid: copy it again from your account on the Farlume website.",
                                "Cette clé de compte n'est pas valide : copiez-la de nouveau depuis votre compte sur le site Farlume.",
                                es="Esta clave de cuenta no es válida: vuelva a copiarla desde su cuenta en el sitio web de Farlume.",
                                de="Dieser Kontoschlüssel ist ungültig: Kopieren Sie ihn erneut aus Ihrem Konto auf der Farlume-Website.",
                                ja="このアカウントキーは無効です。Farlume ウェブサイトのアカウントからもう一度コピーしてください。",
                                zh="此账户密钥无效：请从 Farlume 网站上的账户中重新复制。",
                                ko="이 계정 키는 유효하지 않습니다. Farlume 웹사이트의 계정에서 다시 복사하세요.")}
    # Kept as a digest with a salt of its own, as a real client would keep a secret it may
    # have to check again, never as the key.
    sel = secrets.token_hex(16)
    etat.d["compte"].pop("cle_sha256", None)
    etat.d["compte"].update(connecte=True, cle_sel=sel, cle_empreinte=empreinte_cle(cle, sel))
    return {"connecte": True, "message": texte("Signed in.", "Connecté.",
                                               es="Sesión iniciada.",
                                               de="Angemeldet.",
                                               ja="サインインしました。",
                                               zh="已登录。",
                                               ko="로그인되었습니다.")}


def se_deconnecter(etat):
    etat.d["compte"].pop("cle_sha256", None)
    etat.d["compte"].update(connecte=False, cle_sel="", cle_empreinte="")
    return {"connecte": False, "message": texte("Signed out.", "Déconnecté.",
                                                es="Sesión cerrada.",
                                                de="Abgemeldet.",
                                                ja="サインアウトしました。",
                                                zh="已退出登录。",
                                                ko="로그아웃되었습니다.")}


# --- Credit purchases ------------------------------------------------------------

def _texte_achats_suspendus():
    return texte("Card payments are paused for maintenance: try again in a few hours.",
                 "Les paiements par carte sont suspendus pour maintenance : réessayez dans quelques heures.",
                 es="Los pagos con tarjeta están en pausa por mantenimiento: vuelva a intentarlo dentro de unas horas.",
                 de="Kartenzahlungen sind wegen Wartung pausiert: Versuchen Sie es in einigen Stunden erneut.",
                 ja="メンテナンスのためカード決済を一時停止しています。数時間後にもう一度お試しください。",
                 zh="银行卡支付因维护暂停：请几小时后再试。",
                 ko="점검으로 카드 결제가 일시 중지되었습니다. 몇 시간 후 다시 시도하세요.")


def achat(etat):
    if not etat.connecte():
        return {"disponible": False, "texte": texte("Sign in to buy credits.", "Connectez-vous pour acheter des crédits.",
                                                    es="Inicie sesión para comprar créditos.",
                                                    de="Melden Sie sich an, um Credits zu kaufen.",
                                                    ja="クレジットを購入するにはサインインしてください。",
                                                    zh="请登录后购买点数。",
                                                    ko="크레딧을 구매하려면 로그인하세요.")}
    lignes = ["%s · %s · %s" % (horloge.date_heure(a["a"]), formats.montant(a["cents"]),
                                texte("credited", "crédité",
                                      es="abonado",
                                      de="gutgeschrieben",
                                      ja="反映済み",
                                      zh="已到账",
                                      ko="입금됨") if a["credite"] else texte("pending", "en attente",
                                                                                          es="pendiente",
                                                                                          de="ausstehend",
                                                                                          ja="保留中",
                                                                                          zh="处理中",
                                                                                          ko="대기 중"))
              for a in reversed(etat.d["achats"])]
    if etat.d.get("achats_suspendus"):
        return {"disponible": False, "texte": _texte_achats_suspendus(), "achats": lignes}
    return {"disponible": True,
            "texte": texte("Card payment; the credits reach your balance within a minute (demo service: no real payment).",
                           "Paiement par carte ; les crédits arrivent sur votre solde en moins d'une minute (service de démonstration : aucun paiement réel).",
                           es="Pago con tarjeta; los créditos llegan a su saldo en menos de un minuto (servicio de demostración: sin pago real).",
                           de="Kartenzahlung; die Credits werden Ihrem Guthaben innerhalb einer Minute gutgeschrieben (Demo-Dienst: keine echte Zahlung).",
                           ja="カード決済。クレジットは 1 分以内に残高に反映されます（デモサービス：実際の支払いは発生しません）。",
                           zh="银行卡支付；点数一分钟内到账（演示服务：不会真实付款）。",
                           ko="카드 결제. 크레딧은 1분 안에 잔액에 들어옵니다(데모 서비스: 실제 결제 없음)."),
            "forfaits_cents": list(FORFAITS_CENTS), "min_cents": MIN_ACHAT_CENTS, "max_cents": MAX_ACHAT_CENTS, "achats": lignes}


def acheter_credits(etat, montant):
    if not etat.connecte():
        return erreur_connexion()
    if etat.d.get("achats_suspendus"):
        return {"erreur": _texte_achats_suspendus()}
    cents = formats.montant_saisi(montant) if len(montant) <= 12 and all(c in "0123456789,." for c in montant) else None
    if cents is None:
        return {"erreur": texte("Amount not understood: write it in US dollars, for example 25 or 12.50.",
                                "Montant non compris : écrivez-le en dollars US, par exemple 25 ou 12,50.",
                                es="Importe no reconocido: escríbalo en dólares estadounidenses, por ejemplo 25 o 12.50.",
                                de="Betrag nicht erkannt: Geben Sie ihn in US-Dollar ein, zum Beispiel 25 oder 12.50.",
                                ja="金額を認識できません。米ドルで入力してください（例：25 または 12.50）。",
                                zh="无法识别金额：请以美元填写，例如 25 或 12.50。",
                                ko="금액을 인식할 수 없습니다. 미국 달러로 입력하세요(예: 25 또는 12.50).")}
    if not MIN_ACHAT_CENTS <= cents <= MAX_ACHAT_CENTS:
        return {"erreur": texte("Choose an amount from %s to %s.", "Choisissez un montant de %s à %s.",
                                es="Elija un importe de %s a %s.",
                                de="Wählen Sie einen Betrag von %s bis %s.",
                                ja="%s〜%s の金額を選んでください。",
                                zh="请选择 %s 至 %s 之间的金额。",
                                ko="%s~%s 사이의 금액을 선택하세요.")
                % (formats.montant(MIN_ACHAT_CENTS), formats.montant(MAX_ACHAT_CENTS))}
    etat.d["achats"].append({"a": horloge.maintenant(), "cents": cents, "credite": False})
    return {"message": texte("Payment of %s accepted: the credits arrive in a moment.", "Paiement de %s accepté : les crédits arrivent dans un instant.",
                             es="Pago de %s aceptado: los créditos llegan en un momento.",
                             de="Zahlung von %s angenommen: Die Credits werden in Kürze gutgeschrieben.",
                             ja="%s の支払いを受け付けました。クレジットはまもなく反映されます。",
                             zh="已受理 %s 的付款：点数即将到账。",
                             ko="%s 결제가 승인되었습니다. 크레딧이 곧 들어옵니다.")
            % formats.montant(cents)}


# --- Codes ---------------------------------------------------------------------

def code_promo(etat):
    if not etat.connecte():
        return erreur_connexion()
    if etat.d["rabais_pct"]:
        return {"texte": texte("Promo code active: −%d%% on your next render.", "Code promo actif : −%d %% sur votre prochain rendu.",
                               es="Código promocional activo: −%d %% en su próximo render.",
                               de="Gutscheincode aktiv: −%d %% auf Ihr nächstes Rendering.",
                               ja="プロモーションコード有効：次回のレンダリングが −%d%%。",
                               zh="优惠码已生效：下次渲染 −%d%%。",
                               ko="프로모션 코드 적용 중: 다음 렌더링 −%d%%.") % etat.d["rabais_pct"]}
    return {"texte": texte("Demo service — try FL-DEMO-GIFT-2025 (gift card), BIENVENUE (promo), ANNA3D or LUMEN42 (creator codes).",
                           "Service de démonstration — essayez FL-DEMO-GIFT-2025 (carte cadeau), BIENVENUE (promo), ANNA3D ou LUMEN42 (codes créateur).",
                           es="Servicio de demostración — pruebe FL-DEMO-GIFT-2025 (tarjeta regalo), BIENVENUE (promoción), ANNA3D o LUMEN42 (códigos de creador).",
                           de="Demo-Dienst — probieren Sie FL-DEMO-GIFT-2025 (Geschenkkarte), BIENVENUE (Gutschein), ANNA3D oder LUMEN42 (Creator-Codes).",
                           ja="デモサービス — FL-DEMO-GIFT-2025（ギフトカード）、BIENVENUE（プロモーション）、ANNA3D または LUMEN42（クリエイターコード）をお試しください。",
                           zh="演示服务 — 可试用 FL-DEMO-GIFT-2025（礼品卡）、BIENVENUE（优惠码）、ANNA3D 或 LUMEN42（创作者代码）。",
                           ko="데모 서비스 — FL-DEMO-GIFT-2025(기프트 카드), BIENVENUE(프로모션), ANNA3D 또는 LUMEN42(크리에이터 코드)를 사용해 보세요.")}


def appliquer_code(etat, code):
    if not etat.connecte():
        return erreur_connexion()
    code = code.strip().upper()
    if not code:
        return {"erreur": texte("Type a code first.", "Saisissez d'abord un code.",
                                es="Escriba primero un código.",
                                de="Geben Sie zuerst einen Code ein.",
                                ja="先にコードを入力してください。",
                                zh="请先输入代码。",
                                ko="먼저 코드를 입력하세요.")}
    refus = limites.refus_code_faux(etat)
    if refus:
        return refus
    if code in etat.d["codes_utilises"]:
        return {"erreur": texte("This code was already used on your account.", "Ce code a déjà été utilisé sur votre compte.",
                                es="Este código ya se ha usado en su cuenta.",
                                de="Dieser Code wurde auf Ihrem Konto bereits verwendet.",
                                ja="このコードはこのアカウントで使用済みです。",
                                zh="此代码已在您的账户上使用过。",
                                ko="이 코드는 이 계정에서 이미 사용되었습니다.")}
    if code in CARTES_CADEAU_DEMO:
        etat.d["codes_utilises"].append(code)
        etat.mouvement("carte_cadeau", CARTES_CADEAU_DEMO[code], code)
        return {"message": texte("Gift card applied: %s added to your balance.", "Carte cadeau appliquée : %s ajoutés à votre solde.",
                                 es="Tarjeta regalo aplicada: %s añadidos a su saldo.",
                                 de="Geschenkkarte eingelöst: %s Ihrem Guthaben gutgeschrieben.",
                                 ja="ギフトカードを適用：%s を残高に追加しました。",
                                 zh="礼品卡已兑换：%s 已计入余额。",
                                 ko="기프트 카드 적용: 잔액에 %s 추가됨.") % formats.montant(CARTES_CADEAU_DEMO[code])}
    if code in CODES_PROMO_DEMO:
        etat.d["codes_utilises"].append(code)
        etat.d["rabais_pct"] = CODES_PROMO_DEMO[code]
        return {"message": texte("Promo code applied: −%d%% on your next render.", "Code promo appliqué : −%d %% sur votre prochain rendu.",
                                 es="Código promocional aplicado: −%d %% en su próximo render.",
                                 de="Gutscheincode eingelöst: −%d %% auf Ihr nächstes Rendering.",
                                 ja="プロモーションコードを適用：次回のレンダリングが −%d%%。",
                                 zh="优惠码已兑换：下次渲染 −%d%%。",
                                 ko="프로모션 코드 적용: 다음 렌더링 −%d%%.") % CODES_PROMO_DEMO[code]}
    if code in CODES_CREATEUR_DEMO:
        if any(c in CODES_CREATEUR_DEMO for c in etat.d["codes_utilises"]):
            return {"erreur": texte("A creator code was already used on your account (one per account).",
                                    "Un code créateur a déjà été utilisé sur votre compte (un par compte).",
                                    es="Ya se ha usado un código de creador en su cuenta (uno por cuenta).",
                                    de="Auf Ihrem Konto wurde bereits ein Creator-Code verwendet (einer pro Konto).",
                                    ja="このアカウントではクリエイターコードを使用済みです（1 アカウントにつき 1 つ）。",
                                    zh="您的账户已使用过创作者代码（每个账户限一个）。",
                                    ko="이 계정에서 이미 크리에이터 코드를 사용했습니다(계정당 1개).")}
        if horloge.maintenant() - etat.d["cree_a"] > COMPTE_NOUVEAU_S:
            return {"erreur": texte("Creator codes are for new accounts only.", "Les codes créateur sont réservés aux nouveaux comptes.",
                                    es="Los códigos de creador son solo para cuentas nuevas.",
                                    de="Creator-Codes gelten nur für neue Konten.",
                                    ja="クリエイターコードは新規アカウント専用です。",
                                    zh="创作者代码仅限新账户使用。",
                                    ko="크리에이터 코드는 신규 계정만 사용할 수 있습니다.")}
        etat.d["codes_utilises"].append(code)
        etat.mouvement("code_createur", CODES_CREATEUR_DEMO[code], code)
        return {"message": texte("Creator code applied: %s of credits offered.", "Code créateur appliqué : %s de crédits offerts.",
                                 es="Código de creador aplicado: %s en créditos regalados.",
                                 de="Creator-Code eingelöst: %s an Credits geschenkt.",
                                 ja="クリエイターコードを適用：%s 分のクレジットを進呈。",
                                 zh="创作者代码已兑换：赠送 %s 点数。",
                                 ko="크리에이터 코드 적용: %s 크레딧 제공.") % formats.montant(CODES_CREATEUR_DEMO[code])}
    # One refusal for every wrong code: its form tells nothing about which codes exist.
    limites.noter_code_faux(etat)
    return {"erreur": texte("This code is not valid.", "Ce code n'est pas valide.",
                            es="Este código no es válido.",
                            de="Dieser Code ist ungültig.",
                            ja="このコードは無効です。",
                            zh="此代码无效。",
                            ko="이 코드는 유효하지 않습니다.")}


# --- Interface language ------------------------------------------------------------

def choisir_langue(etat, code):
    """Stores the interface language in the options file that the plug-in
    reads at its next start ("auto" means the editor's language)."""
    chemin = os.path.join(etat_service.dossier_farlume(), "options.json")
    options = {}
    try:
        options = json.loads(fichiers.lire_fichier_regulier(chemin).decode("utf-8"))
    except FileNotFoundError:
        pass
    except (OSError, ValueError):
        options = None
    if not isinstance(options, dict):
        return {"erreur": texte("The options file could not be read; the language is kept for this session only.",
                                "Le fichier d'options est illisible ; la langue est gardée pour cette session seulement.",
                                es="No se ha podido leer el archivo de opciones; el idioma se mantiene solo durante esta sesión.",
                                de="Die Optionsdatei konnte nicht gelesen werden; die Sprache gilt nur für diese Sitzung.",
                                ja="オプションファイルを読み込めませんでした。言語はこのセッションの間だけ保持されます。",
                                zh="无法读取选项文件；语言仅在本次会话中保留。",
                                ko="옵션 파일을 읽을 수 없습니다. 언어는 이번 세션에만 유지됩니다.")}
    options["langue"] = code
    try:
        # Written as `"langue": "xx"` with one space, the form the plug-in looks for; a lone
        # surrogate another setting holds goes as its escape, as in the state file.
        fichiers.ecrire_atomique(chemin, texte_json(options, ensure_ascii=False, indent=2) + "\n")
    except OSError:
        return {"erreur": texte("The language could not be saved for the next start.", "La langue n'a pas pu être enregistrée pour le prochain démarrage.",
                                es="No se ha podido guardar el idioma para el próximo inicio.",
                                de="Die Sprache konnte nicht für den nächsten Start gespeichert werden.",
                                ja="次回起動時のための言語を保存できませんでした。",
                                zh="无法为下次启动保存语言。",
                                ko="다음 실행 때 사용할 언어를 저장하지 못했습니다.")}
    return {"message": texte("Language saved.", "Langue enregistrée.",
                             es="Idioma guardado.",
                             de="Sprache gespeichert.",
                             ja="言語を保存しました。",
                             zh="语言已保存。",
                             ko="언어가 저장되었습니다.")}


# --- Time ----------------------------------------------------------------------

def avancer(etat, maintenant):
    # A payment that the bank holds stays pending until the state says otherwise.
    if etat.d.get("paiements_retenus"):
        return
    for achat_en_cours in etat.d["achats"]:
        if not achat_en_cours["credite"] and maintenant >= achat_en_cours["a"] + ARRIVEE_ACHAT_S:
            achat_en_cours["credite"] = True
            etat.mouvement("achat", achat_en_cours["cents"])
