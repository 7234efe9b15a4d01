"""Page "Reserved cards": reserve one card, watch the cards get ready and the countdown move,
extend the session, end it."""

import re

from visite import VisiteErreur, noeuds, textes

# The page's texts that the steps look for, by interface language.
ONGLET = {"fr": "Cartes réservées", "en": "Reserved cards", "es": "Tarjetas reservadas", "de": "Reservierte Karten",
          "ja": "予約カード", "zh": "预留显卡", "ko": "예약 카드"}
RESERVER = {"fr": "Réserver les cartes", "en": "Reserve the cards", "es": "Reservar las tarjetas", "de": "Karten reservieren",
            "ja": "カードを予約", "zh": "预留所选显卡", "ko": "카드 예약"}
TERMINER = {"fr": "Terminer la session", "en": "End the session", "es": "Finalizar la sesión", "de": "Sitzung beenden",
            "ja": "セッションを終了", "zh": "结束会话", "ko": "세션 종료"}
PROLONGER = {"fr": "Prolonger de 30 min", "en": "Extend by 30 min", "es": "Prolongar 30 min", "de": "Um 30 Min. verlängern",
             "ja": "30 分延長", "zh": "延长 30 分钟", "ko": "30분 연장"}
DERNIERE = {"fr": "Dernière session", "en": "Last session", "es": "Última sesión", "de": "Letzte Sitzung",
            "ja": "前回のセッション", "zh": "上次会话", "ko": "지난 세션"}

DECOMPTE = re.compile(r"^(\d+):(\d\d):(\d\d)$")


def _page(visite):
    """The Farlume window's visible nodes."""
    return [n for n in noeuds(visite.fenetre()[1]["root"]) if n.get("visible")]


def decompte(visite):
    """The seconds the countdown shows, or None when it is not shown."""
    for noeud in _page(visite):
        trouve = DECOMPTE.match(noeud.get("text", ""))
        if trouve:
            heures, minutes, secondes = (int(g) for g in trouve.groups())
            return heures * 3600 + minutes * 60 + secondes
    return None


def exiger_decompte(visite):
    secondes = decompte(visite)
    if secondes is None:
        raise VisiteErreur("no countdown is shown; shown: %r" % visite.textes())
    return secondes


def ouvrir(visite):
    visite.cliquer(ONGLET[visite.langue])
    visite.exiger(RESERVER[visite.langue])
    # One card, whatever the steps before spent: the first "−" is the number of cards.
    for _ in range(3):
        visite.cliquer_noeud(visite.exiger("\u2212"))


def confirmer(visite):
    # The confirmation is the form's last check box, after the automatic extension.
    cases = [n for n in _page(visite) if n["type"] == "SCheckBox"]
    if len(cases) < 2:
        raise VisiteErreur("the reservation form has no confirmation box")
    visite.cliquer_noeud(cases[-1])
    if not [n for n in _page(visite) if n["type"] == "SCheckBox"][-1].get("checked"):
        raise VisiteErreur("the confirmation box did not tick")


def reserver(visite):
    visite.cliquer(RESERVER[visite.langue])
    visite.exiger(TERMINER[visite.langue])


def decompter(visite):
    # The cards get ready, then the page's 10-second reload shows the countdown.
    visite.attendre(45.0)
    avant = exiger_decompte(visite)
    visite.attendre(5.0)
    apres = exiger_decompte(visite)
    if not 4 <= avant - apres <= 6:
        raise VisiteErreur("the countdown went from %d to %d seconds in 5 seconds" % (avant, apres))


def prolonger(visite):
    avant = exiger_decompte(visite)
    visite.cliquer(PROLONGER[visite.langue], partiel=True)
    apres = exiger_decompte(visite)
    if not 1790 <= apres - avant <= 1800:
        raise VisiteErreur("the extension moved the end by %d seconds" % (apres - avant))


def terminer(visite):
    visite.cliquer(TERMINER[visite.langue])
    visite.exiger(RESERVER[visite.langue])
    visite.exiger(DERNIERE[visite.langue], partiel=True)
    if decompte(visite) is not None:
        raise VisiteErreur("the countdown is still shown: %r" % textes(visite.fenetre()[1]["root"]))


ETAPES = [
    ("cartes_formulaire", ouvrir),
    ("cartes_confirmation", confirmer),
    ("cartes_preparation", reserver),
    ("cartes_decompte", decompter),
    ("cartes_prolongation", prolonger),
    ("cartes_fin", terminer),
]
