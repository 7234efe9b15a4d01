"""Helpers for the stand-in Python plug-in's tests."""

import sys


def chemin():
    return list(sys.path)


def ecrire(sortie, erreur):
    print(sortie)
    print(erreur, file=sys.stderr)
    return "fini"


def appeler_outil():
    import unreal
    return unreal.EssaiOutils.etat_essai()


def lever_long(longueur):
    raise ValueError("x" * longueur)
