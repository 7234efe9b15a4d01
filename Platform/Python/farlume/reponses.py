"""Replies that several areas give alike."""

from .langues import texte


def erreur_connexion():
    return {"erreur": texte("Sign in first (Account tab).", "Connectez-vous d'abord (onglet Compte).")}
