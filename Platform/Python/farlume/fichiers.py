"""Files the service keeps safely on disk, whatever else runs on the machine.

A file is replaced atomically (a temporary file in the same folder, then os.replace), so a
crash leaves either the old content or the new one; the temporary files an interrupted write
left are removed by nettoyer_temporaires, those a live process still writes are left alone.
A file is read only when it is a regular one, an unusable one is moved aside without
overwriting an earlier copy, and processes that share a file take turns through verrou().
"""

import contextlib
import errno
import fcntl
import hashlib
import os
import re
import stat
import tempfile


# The longest file name the common file systems take, in UTF-8 bytes (ext4 and its kin count
# bytes, NTFS 255 UTF-16 units, which 255 UTF-8 bytes never exceed).
NOM_MAX_OCTETS = 255
# What a folder name made from an outside name never holds: separators, NUL and the other control
# characters, the characters Windows refuses, and lone surrogates (no UTF-8 for them).
INTERDITS_DANS_UN_NOM = re.compile(r'[\x00-\x1f\x7f/\\<>:"|?*\ud800-\udfff]')


# The names Windows keeps for its devices: no file or folder can have one, whatever extension
# follows it. Compared upper-cased; the ports' digits include the superscripts ¹, ² and ³.
APPAREILS_WINDOWS = frozenset({"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"}
                              | {port + chiffre for port in ("COM", "LPT") for chiffre in "0123456789¹²³"})


def _appareil_windows(nom):
    """Whether Windows takes the name for one of its devices: it looks at the part before the
    first dot, without the blanks that end it, in any letter case ("nul.txt", "CON .txt")."""
    return nom.split(".", 1)[0].rstrip(" ").upper() in APPAREILS_WINDOWS


def nom_de_dossier(nom):
    """One folder name made from an outside name (a render job's, say), usable on its own inside
    a folder: a name that needs no change is kept; otherwise it takes its changed form (see
    _nom_change), so that two names never share a folder because they were changed alike."""
    propre = INTERDITS_DANS_UN_NOM.sub("_", nom).rstrip(" .")
    if nom and propre == nom and len(nom.encode("utf-8")) <= NOM_MAX_OCTETS and not _appareil_windows(nom):
        return nom
    return _nom_change(nom)


def _nom_change(nom, rang=0):
    """The changed form of a name: the refused characters become "_", trailing dots and blanks go
    (Windows drops them; "." and ".." are no names), the length is cut to what the file system
    takes without splitting a character, and a digest of the whole name ends it. A rank above 0
    goes into the digest too, for the rare name whose first changed form is already taken."""
    propre = INTERDITS_DANS_UN_NOM.sub("_", nom).rstrip(" .")
    # 0xFF is no byte of UTF-8, so the rank never reads as part of a name.
    octets = nom.encode("utf-8", "surrogatepass") + (b"\xff%d" % rang if rang else b"")
    empreinte = "~" + hashlib.sha256(octets).hexdigest()[:8]
    debut = propre.encode("utf-8")[:NOM_MAX_OCTETS - len(empreinte)].decode("utf-8", "ignore").rstrip(" .")
    change = (debut or "_") + empreinte
    if _appareil_windows(change):
        # "nul.txt~1a2b3c4d" is still the device NUL to Windows: the dot that ends its part goes.
        change = change.replace(".", "_", 1)
    return change


def _sans_casse(nom):
    """A name as Windows compares names, letter case aside: upper-cased, as its file systems do,
    then folded, so that the letters it takes for one ("ı" and "i", "ſ" and "s") are one here."""
    return nom.upper().casefold()


def noms_de_dossiers(noms):
    """One folder name for each of outside names whose folders share a parent, by name: each
    as nom_de_dossier makes it, unless a name that came before has a folder equal to it ignoring
    letter case (one folder on Windows and macOS): then the changed form, whose digest of the
    exact name differs from the other's. Only the names that came before decide a name's folder:
    names added after never move it."""
    dossiers = {}
    pris = set()
    for nom in noms:
        if nom in dossiers:
            continue
        dossier, rang = nom_de_dossier(nom), 0
        while _sans_casse(dossier) in pris:
            dossier, rang = _nom_change(nom, rang), rang + 1
        dossiers[nom] = dossier
        pris.add(_sans_casse(dossier))
    return dossiers


def dossiers_dans(racine, noms):
    """The folder named after each of outside names inside racine, by name, beside one another
    (see noms_de_dossiers); ValueError if one were not inside."""
    racine = os.path.normpath(racine)
    dossiers = {}
    for nom, nom_dossier in noms_de_dossiers(noms).items():
        dossiers[nom] = os.path.normpath(os.path.join(racine, nom_dossier))
        if os.path.dirname(dossiers[nom]) != racine:
            raise ValueError("the folder made from %r is not inside %s" % (nom, racine))
    return dossiers


# The temporary files of ecrire_atomique: "." + the file's name + random letters + ".tmp".
TEMPORAIRE = re.compile(r"^\..+\.tmp$")


def _temporaire_verrouille(chemin):
    """A new temporary file beside the file, locked for as long as it stays open: the lock tells
    a starting service that a live process is writing it."""
    dossier = os.path.dirname(chemin)
    while True:
        descripteur, temporaire = tempfile.mkstemp(prefix="." + os.path.basename(chemin) + ".", suffix=".tmp", dir=dossier)
        fcntl.flock(descripteur, fcntl.LOCK_EX)
        try:
            # Removed between its creation and the lock by a cleaning that took it for a leftover.
            if os.stat(temporaire).st_ino == os.fstat(descripteur).st_ino:
                return descripteur, temporaire
        except FileNotFoundError:
            pass
        os.close(descripteur)


def ecrire_atomique(chemin, texte):
    dossier = os.path.dirname(chemin)
    os.makedirs(dossier, exist_ok=True)
    descripteur, temporaire = _temporaire_verrouille(chemin)
    try:
        _garder_permissions(chemin, descripteur)
        # Closed (and so unlocked) only once it replaced the file.
        with os.fdopen(descripteur, "w", encoding="utf-8") as fichier:
            fichier.write(texte)
            fichier.flush()
            os.fsync(fichier.fileno())
            os.replace(temporaire, chemin)
    except BaseException:
        try:
            os.unlink(temporaire)
        except OSError:
            pass
        raise
    _synchroniser_dossier(dossier)


def _garder_permissions(chemin, descripteur):
    """The new file gets the permissions of the one it replaces (a new one keeps the private
    ones of a temporary file), so that whoever could read or share it still can."""
    try:
        mode = stat.S_IMODE(os.stat(chemin).st_mode)
    except OSError:
        return
    os.fchmod(descripteur, mode)


def _synchroniser_dossier(dossier):
    """Makes the replacement itself survive a power cut, not only the new file's bytes."""
    try:
        descripteur = os.open(dossier, os.O_RDONLY | os.O_DIRECTORY)
    except OSError:
        return
    try:
        os.fsync(descripteur)
    except OSError:
        pass
    finally:
        os.close(descripteur)


def nettoyer_temporaires(dossier):
    """Removes what writes interrupted before their replacement left behind (a kill, a power cut).
    A file that a live process is writing holds its lock and is left alone."""
    try:
        noms = os.listdir(dossier)
    except OSError:
        return
    for nom in noms:
        chemin = os.path.join(dossier, nom)
        if TEMPORAIRE.match(nom) and os.path.isfile(chemin) and not os.path.islink(chemin):
            _retirer_si_abandonne(chemin)


def _retirer_si_abandonne(chemin):
    try:
        descripteur = os.open(chemin, os.O_RDONLY | os.O_NONBLOCK | os.O_NOFOLLOW | os.O_CLOEXEC)
    except OSError:
        return
    try:
        fcntl.flock(descripteur, fcntl.LOCK_EX | fcntl.LOCK_NB)
        # Unlinked under the lock, so a writer that opened it just before cannot take it meanwhile.
        if os.stat(chemin).st_ino == os.fstat(descripteur).st_ino:
            os.unlink(chemin)
    except OSError:
        pass
    finally:
        os.close(descripteur)


class PasUnFichier(OSError):
    """A file that is there but is not a regular one (a named pipe, a device, a socket)."""


def lire_fichier_regulier(chemin):
    """The bytes of a regular file. The open does not wait (a named pipe would hold the editor)
    and the opened file is checked, not the name before it: PasUnFichier for anything else."""
    descripteur = os.open(chemin, os.O_RDONLY | os.O_NONBLOCK | os.O_CLOEXEC)
    try:
        if not stat.S_ISREG(os.fstat(descripteur).st_mode):
            raise PasUnFichier("not a regular file")
        with os.fdopen(descripteur, "rb", closefd=False) as fichier:
            return fichier.read()
    finally:
        os.close(descripteur)


def mettre_de_cote(chemin):
    """Moves an unusable state file (or folder, or pipe) aside under a name no earlier copy
    holds, and returns that name; None when it cannot be moved."""
    for rang in range(1, 10000):
        cible = chemin + (".illisible" if rang == 1 else ".illisible-%d" % rang)
        if os.path.lexists(cible):
            continue
        try:
            os.rename(chemin, cible)
        except OSError:
            return None
        return cible
    return None


def signature_fichier(chemin):
    """What changes whenever any process replaces or rewrites the file; None without a file."""
    try:
        infos = os.stat(chemin)
    except OSError:
        return None
    return (infos.st_dev, infos.st_ino, infos.st_size, infos.st_mtime_ns, infos.st_ctime_ns)


class VerrouIndisponible(OSError):
    """The lock file cannot be used (a folder, a link, a socket, a file nobody may open)."""


class VerrouPasUnFichier(VerrouIndisponible, PasUnFichier):
    """A lock file that is neither a regular file nor a folder: the system has no error code
    for it, its cause is its kind."""


def _ouvrir_verrou(chemin):
    """A descriptor of the lock file, created when there is none. A file that cannot be written
    is locked through a read-only descriptor: a lock needs no right to write. None when there is
    no lock file and the folder cannot take one, so that nothing can be written there either."""
    drapeaux = os.O_NONBLOCK | os.O_NOFOLLOW | os.O_CLOEXEC
    try:
        os.makedirs(os.path.dirname(chemin), exist_ok=True)
        return os.open(chemin, os.O_RDWR | os.O_CREAT | drapeaux, 0o644)
    except OSError as panne:
        if not os.path.lexists(chemin):
            if panne.errno in (errno.EACCES, errno.EPERM, errno.EROFS):
                return None
            raise VerrouIndisponible(panne.errno, panne.strerror, chemin) from None
    try:
        return os.open(chemin, os.O_RDONLY | drapeaux)
    except OSError as panne:
        if panne.errno == errno.ENXIO:
            # A socket, or a device with nothing behind it: it cannot be opened, its kind is the cause.
            raise VerrouPasUnFichier(None, "not a regular file", chemin) from None
        raise VerrouIndisponible(panne.errno, panne.strerror, chemin) from None


@contextlib.contextmanager
def verrou(chemin):
    """Holds an exclusive lock on the file at chemin (created if needed) for the with block: no
    other process holding it meanwhile. VerrouIndisponible, before the block runs, when a lock
    file is there but cannot be locked. A folder that cannot be written and holds no lock file
    lets the block go on alone: nothing it guards can be written there, by this service or any."""
    descripteur = _ouvrir_verrou(chemin)
    if descripteur is None:
        yield
        return
    try:
        # Opened without waiting (a named pipe would hold the editor), then checked as opened.
        mode = os.fstat(descripteur).st_mode
        if stat.S_ISDIR(mode):
            raise VerrouIndisponible(errno.EISDIR, os.strerror(errno.EISDIR), chemin)
        if not stat.S_ISREG(mode):
            raise VerrouPasUnFichier(None, "not a regular file", chemin)
        try:
            fcntl.flock(descripteur, fcntl.LOCK_EX)
        except OSError as panne:
            raise VerrouIndisponible(panne.errno, panne.strerror, chemin) from None
        yield
    finally:
        os.close(descripteur)
