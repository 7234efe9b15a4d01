"""Page "This project" end to end: the pilot saves a changed budget and settles the sync
conflict on the simulated service, then, in the editor's virtual time, the other computer
changes the same files again and the conflict comes back on the next visit."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent / "tour"))

import etapes_projet  # noqa: E402
from visite import Visite  # noqa: E402


def test_a_saved_budget_shows_its_consequences_and_a_settled_conflict_comes_back(tmp_path):
    with Visite(tmp_path, scenarios=["projet_conflit_revient"]) as visite:
        etapes_projet.voir_projet(visite)
        etapes_projet.enregistrer_budget(visite)
        etapes_projet.regler_conflit(visite)

        # The page is not polled: two minutes later it still shows the settled state.
        visite.attendre(121)
        visite.exiger("The project is the same on your 2 computers.")

        visite.cliquer("This project")
        visite.exiger("Files differ between this computer and PORTABLE-ANNA.")
        visite.exiger("Take the files of PORTABLE-ANNA")
        # Entering the page again forgets the last save's result; the stored budget stays.
        assert visite.trouver("Settings saved.") is None
        assert etapes_projet.boite_budget(visite)["text"] == "8.00"

        visite.cliquer("Take the files of PORTABLE-ANNA")
        visite.exiger("Received from PORTABLE-ANNA: 2 files.")
