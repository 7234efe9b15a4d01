"""Driver of the editor's interface test pilot: command files in, acknowledgements, window
lists, captures and the click journal out. Standard library only."""

import json
import os
import re
import struct
import time
import zlib
from dataclasses import dataclass
from pathlib import Path

# Longest time one command may take before a test gives up on it (wall clock).
DELAI_COMMANDE = 20.0

LIGNE_JOURNAL = re.compile(
    r"^(?P<heure>\d\d:\d\d:\d\d) (?P<sens>bas|haut) \((?P<x>-?\d+), (?P<y>-?\d+)\) "
    r"traité=(?P<traite>[01]) -> (?P<cible>.*)$"
)


def dossier_pilote(projet):
    return Path(projet) / "Saved" / "Farlume" / "pilote"


@dataclass
class LigneJournal:
    heure: str
    sens: str
    x: int
    y: int
    traite: bool
    cible: str


@dataclass
class Image:
    largeur: int
    hauteur: int
    # Rows of RGBA bytes, top row first.
    lignes: list

    def pixel(self, x, y):
        debut = 4 * x
        return tuple(self.lignes[y][debut:debut + 4])

    def alphas(self):
        return {octet for ligne in self.lignes for octet in ligne[3::4]}

    def zone(self, x0, y0, x1, y1):
        """The RGBA bytes of a rectangle, row by row (pixel coordinates, end excluded)."""
        x0, y0 = max(0, int(x0)), max(0, int(y0))
        x1, y1 = min(self.largeur, int(x1)), min(self.hauteur, int(y1))
        return b"".join(self.lignes[y][4 * x0:4 * x1] for y in range(y0, y1))

    def rouge_max(self, x0, y0, x1, y1):
        """The brightest red of a rectangle: on grey text, how light the text is drawn."""
        return max(self.zone(x0, y0, x1, y1)[0::4], default=0)


class PiloteTimeout(AssertionError):
    pass


class Pilote:
    """The outside test tool's side of the pilot's files, for one project folder."""

    def __init__(self, projet, hote=None):
        self.dossier = dossier_pilote(projet)
        self.dossier.mkdir(parents=True, exist_ok=True)
        # A running farlume-host (hote.Hote), watched while waiting.
        self.hote = hote
        self.dernier_id = 0

    # -- files the tool writes --------------------------------------------------------------

    def activer(self):
        (self.dossier / "ACTIF").write_text("1")

    def ecrire_texte_commande(self, texte):
        """Replaces "commande.json" at once with exactly this text (which may be any bytes)."""
        temporaire = self.dossier / "commande.json.tmp"
        donnees = texte.encode("utf-8") if isinstance(texte, str) else texte
        temporaire.write_bytes(donnees)
        os.replace(temporaire, self.dossier / "commande.json")

    def patienter(self, secondes):
        """Lets the editor run for a while (wall clock), watching that it keeps running."""
        fin = time.monotonic() + secondes
        while time.monotonic() < fin:
            self._surveiller(fin + DELAI_COMMANDE, "the editor stopped")
            time.sleep(0.01)

    def ecrire_commande(self, actions=None, id=None):
        """Writes a command with a new id (or the given one) and returns that id."""
        if id is None:
            id = self.dernier_id + 1
        if isinstance(id, (int, float)) and id > self.dernier_id:
            self.dernier_id = int(id)
        commande = {"id": id}
        if actions is not None:
            commande["actions"] = actions
        self.ecrire_texte_commande(json.dumps(commande, ensure_ascii=False))
        return id

    # -- files the pilot writes -------------------------------------------------------------

    def fait(self):
        """The text of "fait.json", or None while there is none."""
        try:
            return (self.dossier / "fait.json").read_bytes().decode("latin-1")
        except FileNotFoundError:
            return None

    def attendre_fait(self, texte_attendu, delai=DELAI_COMMANDE):
        """Waits until "fait.json" holds exactly the given text."""
        fin = time.monotonic() + delai
        while self.fait() != texte_attendu:
            self._surveiller(fin, f"no {texte_attendu!r} in fait.json after {delai} s (it holds {self.fait()!r})")
            time.sleep(0.01)

    def _surveiller(self, fin, message):
        if self.hote is not None:
            self.hote.lire_disponible()
            code = self.hote.processus.poll()
            if code is not None:
                raise PiloteTimeout(f"the host ended (code {code}): {message}")
        if time.monotonic() > fin:
            raise PiloteTimeout(message)

    def commander(self, actions=None, delai=DELAI_COMMANDE):
        """Sends one command and waits for its acknowledgement."""
        id = self.ecrire_commande(actions)
        self.attendre_fait(f'{{"id": {id}}}', delai)
        return id

    def fenetres(self):
        texte = (self.dossier / "fenetres.json").read_bytes()
        assert not texte.startswith(b"\xef\xbb\xbf"), "fenetres.json starts with a byte-order mark"
        return json.loads(texte.decode("utf-8"))

    def fenetre(self, titre):
        """The listed window whose title contains the given text."""
        trouvees = [f for f in self.fenetres() if titre in f["titre"]]
        assert trouvees, f"no window titled {titre!r} in {self.fenetres()}"
        return trouvees[0]

    def image(self, index):
        return lire_png((self.dossier / f"fenetre_{index}.png").read_bytes())

    def journal(self):
        chemin = self.dossier / "journal.txt"
        if not chemin.exists():
            return []
        lignes = []
        texte = chemin.read_bytes().decode("utf-8")
        assert texte == "" or texte.endswith("\n"), "the journal's last line is cut"
        for brute in texte.split("\n")[:-1]:
            trouve = LIGNE_JOURNAL.match(brute)
            assert trouve, f"journal line out of format: {brute!r}"
            lignes.append(LigneJournal(
                trouve["heure"], trouve["sens"], int(trouve["x"]), int(trouve["y"]),
                trouve["traite"] == "1", trouve["cible"]))
        return lignes

    def fichiers(self):
        return sorted(p.name for p in self.dossier.iterdir())


def lire_png(octets):
    """Decodes a non-interlaced 8-bit grey, RGB or RGBA PNG into RGBA rows."""
    assert octets[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    position = 8
    entete = None
    donnees = bytearray()
    while position < len(octets):
        (longueur,) = struct.unpack(">I", octets[position:position + 4])
        genre = octets[position + 4:position + 8]
        contenu = octets[position + 8:position + 8 + longueur]
        (crc,) = struct.unpack(">I", octets[position + 8 + longueur:position + 12 + longueur])
        assert zlib.crc32(genre + contenu) == crc, f"bad CRC in chunk {genre!r}"
        if genre == b"IHDR":
            entete = struct.unpack(">IIBBBBB", contenu)
        elif genre == b"IDAT":
            donnees += contenu
        elif genre == b"IEND":
            break
        position += 12 + longueur
    assert entete is not None, "PNG without IHDR"
    largeur, hauteur, profondeur, couleur, _, _, entrelacement = entete
    assert profondeur == 8 and entrelacement == 0, f"unsupported PNG: depth {profondeur}, interlace {entrelacement}"
    canaux = {0: 1, 2: 3, 6: 4}[couleur]
    brut = zlib.decompress(bytes(donnees))
    pas = largeur * canaux
    assert len(brut) == hauteur * (pas + 1), "PNG data of the wrong size"

    # Whole rows as big integers: "None", "Sub" and "Up" rows (most rows of a window capture)
    # are undone with a few integer operations instead of a loop over every byte.
    hauts = int.from_bytes(b"\x80" * pas, "big")
    bas = hauts ^ ((1 << (8 * pas)) - 1)

    def ajouter(a, b):
        return ((a & bas) + (b & bas)) ^ ((a ^ b) & hauts)

    lignes = []
    precedente = bytes(pas)
    for y in range(hauteur):
        filtre = brut[y * (pas + 1)]
        ligne = brut[y * (pas + 1) + 1:(y + 1) * (pas + 1)]
        if filtre == 1:
            valeur, decalage = int.from_bytes(ligne, "big"), canaux
            while decalage < pas:
                valeur = ajouter(valeur, valeur >> (8 * decalage))
                decalage *= 2
            ligne = valeur.to_bytes(pas, "big")
        elif filtre == 2:
            ligne = ajouter(int.from_bytes(ligne, "big"), int.from_bytes(precedente, "big")).to_bytes(pas, "big")
        elif filtre in (3, 4):
            ligne = _defiltrer_octet_par_octet(filtre, bytearray(ligne), precedente, canaux)
        else:
            assert filtre == 0, f"unknown PNG filter {filtre}"
        precedente = ligne
        lignes.append(_en_rgba(ligne, canaux))
    return Image(largeur, hauteur, lignes)


def _defiltrer_octet_par_octet(filtre, ligne, precedente, canaux):
    for i in range(len(ligne)):
        gauche = ligne[i - canaux] if i >= canaux else 0
        haut = precedente[i]
        if filtre == 3:
            ligne[i] = (ligne[i] + (gauche + haut) // 2) & 0xFF
        else:
            haut_gauche = precedente[i - canaux] if i >= canaux else 0
            p = gauche + haut - haut_gauche
            pa, pb, pc = abs(p - gauche), abs(p - haut), abs(p - haut_gauche)
            ligne[i] = (ligne[i] + (gauche if pa <= pb and pa <= pc else (haut if pb <= pc else haut_gauche))) & 0xFF
    return bytes(ligne)


def _en_rgba(ligne, canaux):
    if canaux == 4:
        return bytes(ligne)
    sortie = bytearray()
    for i in range(0, len(ligne), canaux):
        if canaux == 1:
            sortie += bytes((ligne[i], ligne[i], ligne[i], 255))
        else:
            sortie += bytes((ligne[i], ligne[i + 1], ligne[i + 2], 255))
    return bytes(sortie)
