"""Page "Reserved cards" end to end: the stand-in editor driven through the test pilot on the
simulated service, in virtual time, so that sessions reach their end in seconds of wall time."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent / "tour"))

import etapes_session  # noqa: E402
from visite import Visite, textes  # noqa: E402


def toasts(visite):
    """The texts of the editor's notification toasts on screen."""
    return [texte for f in visite.fenetres if f["title"] == "" for texte in textes(f["root"])]


def test_reserve_watch_the_countdown_extend_and_end(tmp_path):
    with Visite(tmp_path) as visite:
        etapes_session.ouvrir(visite)
        visite.exiger("Total: US$5.00")
        etapes_session.confirmer(visite)
        etapes_session.reserver(visite)
        visite.exiger("Session reserved (1 × RTX 4090): your cards are being prepared.")
        visite.exiger("Your hour starts when all your cards are ready (usually 2 to 4 min).")

        etapes_session.decompter(visite)
        visite.exiger("Your cards are running")
        visite.exiger("Extend by 30 min (US$1.25)")

        etapes_session.prolonger(visite)
        visite.exiger("Session extended until", partiel=True)

        etapes_session.terminer(visite)
        # The cards ran some twenty seconds: a cent or two, by the second.
        visite.exiger("Session ended: US$0.0", partiel=True)
        visite.exiger("Last session: 1 × RTX 4090 · US$0.0", partiel=True)


def test_a_session_brings_its_reminder_and_ends_by_itself_in_editor_time(tmp_path):
    with Visite(tmp_path, scenarios=["session_fin_proche"]) as visite:
        visite.cliquer("Reserved cards")
        restant = etapes_session.exiger_decompte(visite)
        assert 600 < restant <= 660
        assert "GPU session ending" not in toasts(visite)

        # Ten minutes before the end, the module's 20-second notification check shows the reminder.
        visite.attendre(restant - 600 - 5.0)
        assert "GPU session ending" not in toasts(visite)
        for _ in range(15):
            visite.attendre(2.0)
            if "GPU session ending" in toasts(visite):
                break
        assert "GPU session ending" in toasts(visite)

        # Past the end, the page's next 10-second reload shows the session over.
        visite.attendre(etapes_session.exiger_decompte(visite) + 12.0)
        visite.exiger("Reserve the cards")
        visite.exiger("Last session: 2 × RTX 5090 · US$1.56 charged")
        assert etapes_session.decompte(visite) is None


def test_cards_that_cannot_get_ready_end_the_session_without_charge(tmp_path):
    with Visite(tmp_path, scenarios=["session_echec"]) as visite:
        etapes_session.ouvrir(visite)
        etapes_session.confirmer(visite)
        etapes_session.reserver(visite)
        visite.attendre(45.0)
        visite.exiger("Reserve the cards")
        visite.exiger("Last session: 1 × RTX 4090 · US$0.00 charged")
