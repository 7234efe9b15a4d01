"""Replies that several areas give alike."""

from .langues import texte


def erreur_connexion():
    return {"erreur": texte("Sign in first (Account tab).", "Connectez-vous d'abord (onglet Compte).",
                            es="Inicie sesión primero (pestaña Cuenta).",
                            de="Melden Sie sich zuerst an (Registerkarte „Konto“).",
                            ja="先にサインインしてください（「アカウント」タブ）。",
                            zh="请先登录（“账户”选项卡）。",
                            ko="먼저 로그인하세요(“계정” 탭).")}
