"""The language choice in the tour, last of all: the interface switches on the account page, then
every page is shown in the new language, so that the pictures that follow show it too."""

from etapes_compte import amener, texte
from visite import VisiteErreur

NOMS_LANGUES = {"fr": "Français", "en": "English", "es": "Español", "de": "Deutsch", "ja": "日本語", "zh": "中文（简体）", "ko": "한국어"}

# The page buttons of the header, in screen order, by language.
BOUTONS_PAGES = {
    "fr": ["1 · Préparer et analyser", "2 · Estimer et accepter", "3 · Suivi et récupération", "Ce projet", "Cartes réservées", "Compte"],
    "en": ["1 · Prepare and analyze", "2 · Estimate and accept", "3 · Track and retrieve", "This project", "Reserved cards", "Account"],
    "es": ["1 · Preparar y analizar", "2 · Estimar y aceptar", "3 · Seguimiento y descarga", "Este proyecto", "Tarjetas reservadas", "Cuenta"],
    "de": ["1 · Vorbereiten und analysieren", "2 · Schätzen und annehmen", "3 · Verfolgen und abrufen", "Dieses Projekt", "Reservierte Karten", "Konto"],
    "ja": ["1 · 準備と分析", "2 · 見積もりと承認", "3 · 進行状況と受け取り", "このプロジェクト", "予約カード", "アカウント"],
    "zh": ["1 · 准备与分析", "2 · 估价与确认", "3 · 跟踪与取回", "此项目", "预留显卡", "账户"],
    "ko": ["1 · 준비 및 분석", "2 · 견적 및 승인", "3 · 진행 상황 및 받기", "이 프로젝트", "예약 카드", "계정"],
}


def langue_cible(langue):
    """French, or English when the tour already runs in French."""
    return "en" if langue == "fr" else "fr"


def verifier_entete(visite):
    """Every page button is labelled in the window's language, and in no other."""
    montres = visite.textes()
    for bouton in BOUTONS_PAGES[visite.langue]:
        if bouton not in montres:
            raise VisiteErreur("the page button %r is not shown; shown: %r" % (bouton, montres))
    for langue, boutons in BOUTONS_PAGES.items():
        restes = [b for b in boutons if b in montres and b not in BOUTONS_PAGES[visite.langue]]
        if restes:
            raise VisiteErreur("page buttons still in %s: %r" % (langue, restes))


def choisir_langue(visite):
    visite.cliquer(texte(visite, "page"))
    cible = langue_cible(visite.langue)
    amener(visite, NOMS_LANGUES[cible])
    visite.cocher(NOMS_LANGUES[cible])
    visite.langue = cible
    verifier_entete(visite)


def page(indice):
    def montrer(visite):
        visite.cliquer(BOUTONS_PAGES[visite.langue][indice])
        verifier_entete(visite)
    return montrer


PAGES = ["preparer", "devis", "suivi", "projet", "session", "compte"]

ETAPES = [("langue_choix", choisir_langue)] + [("langue_" + nom, page(indice)) for indice, nom in enumerate(PAGES)]
