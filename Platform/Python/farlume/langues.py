"""Language of the reply texts, set by the plug-in before every call.

Every reply text has its seven variants, worded with the interface glossary
(Source/FarlumeEditor/Private/Core/Glossaire.md): one word for one thing, the
same words as the plug-in's own texts."""

import re

CODES = ("fr", "en", "es", "de", "ja", "zh", "ko")

_code = "en"


def fixer(code):
    """Sets the language of the texts of the next replies.

    Returns None, so that the plug-in's expression goes on to the call itself.
    An unknown code keeps the replies in English.
    """
    global _code
    _code = code if isinstance(code, str) and code in CODES else "en"
    return None


def code():
    return _code


def texte(en, fr, **autres):
    """Picks the variant of the current language; languages without a
    variant of their own read English."""
    if _code == "fr":
        return fr
    return autres.get(_code, en)


def joindre_phrases(phrase, suivante):
    """Two sentences one after the other: a blank between them, except in Japanese and Chinese,
    whose full-width stop ends a sentence without one."""
    return phrase + ("" if _code in ("ja", "zh") else " ") + suivante


def quantite(n, en, fr, **autres):
    """A count with its noun, in the current language: each variant is
    "singular|plural" with %d for the count, or one form for the languages
    without a plural (ja, zh, ko). French keeps 0 in the singular."""
    variante = fr if _code == "fr" else autres.get(_code, en)
    formes = variante.split("|")
    singulier = n <= 1 if _code == "fr" else n == 1
    forme = formes[0] if singulier or len(formes) == 1 else formes[1]
    return forme % n


# Korean particles whose form follows the sound that ends the word before them: written in a
# sentence as the pair "을(를)", the first form after a final consonant, the second after a vowel.
# "(으)로" takes 로 after a vowel and after ㄹ too.
_PARTICULES = re.compile(r"(?<=\S)(을\(를\)|이\(가\)|은\(는\)|과\(와\)|\(으\)로)")
_FORMES = {"을(를)": ("을", "를"), "이(가)": ("이", "가"), "은(는)": ("은", "는"), "과(와)": ("과", "와"), "(으)로": ("으로", "로")}
# The final consonant of each digit's Sino-Korean reading (영, 일, 이, 삼, 사, 오, 육, 칠, 팔, 구):
# "" for none, "ㄹ" apart because "(으)로" treats it as a vowel.
_FINALE_CHIFFRE = ("ㅇ", "ㄹ", "", "ㅁ", "", "", "ㄱ", "ㄹ", "ㄹ", "")
# After trailing zeros the reading ends on a unit: 십, 백, 천, then 만, 억, 조 every four.
_FINALE_DIZAINES = ("ㅂ", "ㄱ", "ㄴ")
_FINALE_MYRIADES = ("ㄴ", "ㄱ", "")  # 만, 억, 조
# The final consonant of the Latin letters' Korean names (엘, 엠, 엔, 알); the others end in a vowel.
_FINALE_LETTRE = {"l": "ㄹ", "m": "ㅁ", "n": "ㄴ", "r": "ㄹ"}
_JONGSEONG_RIEUL = 8


def _finale_nombre(chiffres):
    zeros = len(chiffres) - len(chiffres.rstrip("0"))
    if zeros == len(chiffres):
        return _FINALE_CHIFFRE[0]
    if zeros == 0:
        return _FINALE_CHIFFRE[int(chiffres[-1])]
    if zeros % 4:
        return _FINALE_DIZAINES[zeros % 4 - 1]
    return _FINALE_MYRIADES[min(zeros // 4, len(_FINALE_MYRIADES)) - 1]


def _finale(mot):
    """The final consonant of the word's last syllable as read aloud: "" after a vowel."""
    if re.search(r"US\$[\d.,]+$", mot):
        return ""  # an amount is read "… 달러"
    mot = mot.rstrip(" .,;:!?)]}>\"'”’」』）")
    if not mot:
        return ""
    dernier = mot[-1]
    if "가" <= dernier <= "힣":
        jong = (ord(dernier) - ord("가")) % 28
        return "" if jong == 0 else ("ㄹ" if jong == _JONGSEONG_RIEUL else "*")
    if dernier.isascii() and dernier.isdigit():
        entier = re.search(r"(\d+)(?:\.(\d+))?$", mot)
        # Decimals are read digit by digit (점 영 오); the whole part as a number.
        return _FINALE_CHIFFRE[int(dernier)] if entier.group(2) else _finale_nombre(entier.group(1))
    if dernier.isascii() and dernier.isalpha():
        return _FINALE_LETTRE.get(dernier.lower(), "")
    return ""


def particules(phrase):
    """A Korean sentence with each particle pair (을(를), 이(가), 은(는), 과(와), (으)로) after an
    inserted word replaced by the one form that the word's last sound takes. A digit is read in
    Sino-Korean, an amount in US$ as "… 달러", a Latin letter by its name. Other languages'
    sentences are returned unchanged."""
    if _code != "ko":
        return phrase

    def choisir(trouve):
        avec, sans = _FORMES[trouve.group(1)]
        finale = _finale(phrase[:trouve.start()])
        if avec == "으로":
            return avec if finale not in ("", "ㄹ") else sans
        return avec if finale else sans

    return _PARTICULES.sub(choisir, phrase)
