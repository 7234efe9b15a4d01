"""Every attribute is a call of the back end: it records its call text and
answers what the test scripted for its name (Base64 of `{}` otherwise)."""

from . import script


def __getattr__(nom):
    if nom.startswith("_"):
        raise AttributeError(nom)

    def appel(*arguments):
        return script.repondre_appel(nom, arguments)

    appel.__name__ = nom
    return appel
