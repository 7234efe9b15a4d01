"""The account page in the tour: sign out, sign in with the demo key, buy credits and watch them
arrive, apply a gift card. Starts wherever the previous steps left the window."""

import re

from visite import VisiteErreur, noeuds

# The demo account's key, as the README gives it.
CLE_DEMO = "fl_demo_4Rk8Wm2Qx7Tz5Ln9Hc3V"
CARTE_CADEAU = "FL-DEMO-GIFT-2025"
FORFAIT_CENTS = 1000
CARTE_CADEAU_CENTS = 2000
# A purchase reaches the balance some seconds after it is paid; the page looks every 10 seconds.
ATTENTE_CREDITS_S = 25.0

# The window's own texts that the steps look for, by interface language.
TEXTES = {
    "fr": {"page": "Compte", "deconnexion": "Se déconnecter", "connexion": "Se connecter", "connecte": "Connecté à votre compte Farlume",
           "cle": "Clé de compte (site Farlume) — conservée chiffrée par Windows", "appliquer": "Appliquer",
           "code": "FL-XXXX-XXXX-XXXX ou code créateur", "solde": "Solde disponible", "achats": "Vos achats"},
    "en": {"page": "Account", "deconnexion": "Sign out", "connexion": "Sign in", "connecte": "Signed in to your Farlume account",
           "cle": "Account key (Farlume website) — kept encrypted by Windows", "appliquer": "Apply",
           "code": "FL-XXXX-XXXX-XXXX or creator code", "solde": "Available balance", "achats": "Your purchases"},
    "es": {"page": "Cuenta", "deconnexion": "Cerrar sesión", "connexion": "Iniciar sesión", "connecte": "Sesión iniciada en su cuenta de Farlume",
           "cle": "Clave de cuenta (sitio web de Farlume) — Windows la guarda cifrada", "appliquer": "Aplicar",
           "code": "FL-XXXX-XXXX-XXXX o código de creador", "solde": "Saldo disponible", "achats": "Sus compras"},
    "de": {"page": "Konto", "deconnexion": "Abmelden", "connexion": "Anmelden", "connecte": "Bei Ihrem Farlume-Konto angemeldet",
           "cle": "Kontoschlüssel (Farlume-Website) — von Windows verschlüsselt gespeichert", "appliquer": "Einlösen",
           "code": "FL-XXXX-XXXX-XXXX oder Creator-Code", "solde": "Verfügbares Guthaben", "achats": "Ihre Käufe"},
    "ja": {"page": "アカウント", "deconnexion": "サインアウト", "connexion": "サインイン", "connecte": "Farlume アカウントにサインイン中",
           "cle": "アカウントキー（Farlume ウェブサイト）— Windows が暗号化して保存", "appliquer": "適用",
           "code": "FL-XXXX-XXXX-XXXX またはクリエイターコード", "solde": "利用可能な残高", "achats": "購入履歴"},
    "zh": {"page": "账户", "deconnexion": "退出登录", "connexion": "登录", "connecte": "已登录 Farlume 账户",
           "cle": "账户密钥（Farlume 网站）— 由 Windows 加密保存", "appliquer": "兑换",
           "code": "FL-XXXX-XXXX-XXXX 或创作者代码", "solde": "可用余额", "achats": "您的购买记录"},
    "ko": {"page": "계정", "deconnexion": "로그아웃", "connexion": "로그인", "connecte": "Farlume 계정에 로그인됨",
           "cle": "계정 키(Farlume 웹사이트) — Windows가 암호화하여 보관", "appliquer": "적용",
           "code": "FL-XXXX-XXXX-XXXX 또는 크리에이터 코드", "solde": "사용 가능한 잔액", "achats": "구매 내역"},
}

# What the steps remember from one to the next.
_memoire = {}


def montant(cents, langue):
    """An amount as the window writes it in this language."""
    valeur = "%.2f" % (cents / 100.0)
    if langue == "fr":
        return "%s $ US" % valeur.replace(".", ",")
    if langue in ("es", "de"):
        return "%s US$" % valeur
    return "US$%s" % valeur


def texte(visite, cle):
    return TEXTES.get(visite.langue, TEXTES["en"])[cle]


def _defilement(visite, cible):
    """The scroll box that holds this node (the account page's)."""
    racine = visite.fenetre()[1]["root"]
    retenue = None
    for noeud in noeuds(racine):
        if noeud["type"] == "SScrollBox" and noeud.get("visible") and any(n is cible for n in noeuds(noeud)):
            retenue = noeud
    return retenue


def amener(visite, texte_cherche, indice=False):
    """Scrolls the page until the text (or the text box with this hint) is inside its view."""
    for _ in range(60):
        noeud = visite.champ(texte_cherche) if indice else visite.exiger(texte_cherche)
        boite = _defilement(visite, noeud)
        if boite is None or boite["y"] <= noeud["y"] and noeud["y"] + noeud["h"] <= boite["y"] + boite["h"]:
            return noeud
        index, fenetre = visite.fenetre()
        crans = 2 if noeud["y"] > boite["y"] else -2
        visite.commander([{"t": "molette", "f": index, "n": crans,
                           "x": int(boite["x"] + boite["w"] / 2 - fenetre["x"]), "y": int(boite["y"] + boite["h"] / 2 - fenetre["y"])}], 0.1)
    raise VisiteErreur("%r cannot be scrolled into view" % texte_cherche)


def solde(visite):
    """The available balance in cents, read from its tile."""
    textes = visite.textes()
    libelle = textes.index(texte(visite, "solde"))
    return int(re.sub(r"\D", "", textes[libelle + 1]))


def se_deconnecter(visite):
    visite.cliquer(texte(visite, "page"))
    amener(visite, texte(visite, "deconnexion"))
    visite.cliquer(texte(visite, "deconnexion"))
    visite.exiger(texte(visite, "connexion"))


def se_connecter(visite):
    amener(visite, texte(visite, "cle"), indice=True)
    visite.saisir(texte(visite, "cle"), CLE_DEMO)
    visite.cliquer(texte(visite, "connexion"))
    amener(visite, texte(visite, "connecte"))
    if CLE_DEMO in visite.textes():
        raise VisiteErreur("the account key is still on screen")


def acheter(visite):
    _memoire["solde"] = solde(visite)
    forfait = montant(FORFAIT_CENTS, visite.langue)
    amener(visite, forfait)
    visite.cliquer(forfait)
    # The service's answer names the amount, as the window writes it.
    if not any(forfait in t and t != forfait for t in visite.textes()):
        raise VisiteErreur("the purchase was not answered; shown: %r" % visite.textes())


def credits_arrives(visite):
    visite.attendre(ATTENTE_CREDITS_S)
    amener(visite, texte(visite, "solde"))
    if solde(visite) != _memoire["solde"] + FORFAIT_CENTS:
        raise VisiteErreur("the credits did not reach the balance: %d then %d" % (_memoire["solde"], solde(visite)))


def appliquer_carte_cadeau(visite):
    avant = solde(visite)
    amener(visite, texte(visite, "code"), indice=True)
    visite.saisir(texte(visite, "code"), CARTE_CADEAU)
    visite.cliquer(texte(visite, "appliquer"))
    amener(visite, texte(visite, "solde"))
    if solde(visite) != avant + CARTE_CADEAU_CENTS:
        raise VisiteErreur("the gift card did not reach the balance: %d then %d" % (avant, solde(visite)))


ETAPES = [
    ("compte_deconnexion", se_deconnecter),
    ("compte_connexion", se_connecter),
    ("compte_achat", acheter),
    ("compte_credits_arrives", credits_arrives),
    ("compte_carte_cadeau", appliquer_carte_cadeau),
]
