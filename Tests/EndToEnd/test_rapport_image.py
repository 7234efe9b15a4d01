"""The problem report end to end: a reference frame chosen in the desktop's file dialog reaches
the simulated service, which reads it only as the image file it claims to be."""

import hashlib
import json
import struct
import sys
import zlib
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent / "tour"))

from etapes_cartes import amener, textes  # noqa: E402
from visite import Visite  # noqa: E402


def png_gris(chemin, largeur=4, hauteur=3):
    def bloc(genre, donnees):
        return struct.pack(">I", len(donnees)) + genre + donnees + struct.pack(">I", zlib.crc32(genre + donnees) & 0xFFFFFFFF)
    lignes = b"".join(b"\x00" + bytes([128] * largeur) for _ in range(hauteur))
    octets = (b"\x89PNG\r\n\x1a\n" + bloc(b"IHDR", struct.pack(">IIBBBBB", largeur, hauteur, 8, 0, 0, 0, 0))
              + bloc(b"IDAT", zlib.compress(lignes)) + bloc(b"IEND", b""))
    chemin.write_bytes(octets)
    return octets


def test_a_reference_frame_chosen_in_the_file_dialog_is_sent_with_the_report(tmp_path):
    image = tmp_path / "images" / "sh010.0012.png"
    image.parent.mkdir()
    octets = png_gris(image)

    with Visite(tmp_path / "visite", options=["--dialog-file", str(image)]) as visite:
        t = textes(visite)
        visite.cliquer(t["compte"])
        amener(visite, lambda v: v.champ(t["description"]))
        visite.saisir(t["description"], "Frame 12 is darker than mine.")
        amener(visite, lambda v: v.champ("Frame no."))
        visite.saisir("Frame no.", "#12")
        amener(visite, lambda v: v.case(t["accord"]))
        visite.cocher(t["accord"])
        visite.cliquer_noeud(amener(visite, lambda v: v.trouver("Browse…")))

        # The path box shows the chosen file at once, without the page being rebuilt.
        assert visite.champ("Path to the frame (or “Browse”)")["text"] == str(image)
        assert "Effect: dialog Farlume -> %s" % image in visite.journal()

        visite.cliquer_noeud(amener(visite, lambda v: v.trouver(t["envoyer_rapport"])))
        amener(visite, lambda v: v.trouver("Report R-", partiel=True))
        assert visite.champ("Path to the frame (or “Browse”)").get("text", "") == ""

        etat = json.loads((visite.projet / "Saved" / "Farlume" / "service.json").read_text(encoding="utf-8"))
    rapport = etat["rapports"][-1]
    assert (rapport["description"], rapport["numero_image"]) == ("Frame 12 is darker than mine.", "12")
    assert rapport["image"] == {"chemin": str(image), "octets": len(octets), "sha256": hashlib.sha256(octets).hexdigest()}
