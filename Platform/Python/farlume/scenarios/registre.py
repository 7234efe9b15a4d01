"""The starting states known to the service, which each area's module of the package registers."""

# name -> (one-line description, function(donnees, maintenant))
SCENARIOS = {}


def scenario(nom, description):
    def enregistrer(fonction):
        if nom in SCENARIOS:
            raise ValueError("starting state registered twice: " + nom)
        SCENARIOS[nom] = (description, fonction)
        return fonction
    return enregistrer
