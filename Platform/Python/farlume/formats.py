"""Amounts, sizes and durations written into the service's own sentences,
in the money style of the reply language."""

from . import langues

MOINS = "\u2212"


def montant(cents):
    valeur = "%.2f" % (abs(cents) / 100.0)
    code = langues.code()
    if code == "fr":
        return "%s $ US" % valeur.replace(".", ",")
    if code in ("es", "de"):
        return "%s US$" % valeur
    return "US$%s" % valeur


def montant_signe(cents):
    """"+US$25.00" for a credit, "−US$12.34" (minus sign U+2212) for a debit."""
    return ("+" if cents >= 0 else MOINS) + montant(cents)


def taille(octets):
    fr = langues.code() == "fr"
    if octets >= 1e9:
        texte = "%.1f %s" % (octets / 1e9, "Go" if fr else "GB")
    else:
        texte = "%.1f %s" % (octets / 1e6, "Mo" if fr else "MB")
    return texte.replace(".", ",") if fr else texte


def duree(secondes):
    secondes = int(secondes + 0.5)
    if secondes < 60:
        return "%d s" % secondes
    if secondes < 3600:
        return "%d min" % (secondes // 60)
    return "%d h %02d min" % (secondes // 3600, secondes % 3600 // 60)


def montant_saisi(texte):
    """Cents of an amount of dollars typed by the user ("25", "12.50", "12,5").

    None when the text is not a plain amount with at most two decimals.
    """
    texte = texte.strip()
    entiers, separateur, decimales = texte.replace(",", ".").partition(".")
    if not entiers.isascii() or not entiers.isdigit() or len(entiers) > 9:
        return None
    if separateur and (not decimales.isascii() or not decimales.isdigit() or len(decimales) > 2):
        return None
    return int(entiers) * 100 + (int(decimales.ljust(2, "0")) if separateur else 0)
