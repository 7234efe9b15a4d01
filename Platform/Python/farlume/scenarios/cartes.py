"""Starting states for the e-mail, creator, report and education cards."""

from .registre import scenario

JOUR = 86400
ANNEE = 365 * JOUR


def _statut_scolaire(donnees, maintenant, role, adresse, expire_dans, approuve=True):
    donnees["scolaire"].update(verifie=True, approuve=approuve, role=role, adresse=adresse,
                               expire_a=maintenant + expire_dans, credit_offert=role == "etudiant")


@scenario("courriel_ferme", "the service cannot send e-mail codes: the notification e-mail card is hidden")
def courriel_ferme(donnees, maintenant):
    donnees["courriel"]["envoi_possible"] = False


@scenario("courriel_verifie", "a confirmed notification address (the problem report then hides its reply-address box)")
def courriel_verifie(donnees, maintenant):
    donnees["courriel"].update(adresse="alex@example.com", verifiee=True, code_sha256="", essais=0)


@scenario("createur_aucun", "the account has no creator space: the creator card is hidden")
def createur_aucun(donnees, maintenant):
    donnees["createur"] = {"createur": False, "codes": []}


@scenario("createur_sans_code", "a creator space without any code yet")
def createur_sans_code(donnees, maintenant):
    donnees["createur"] = {"createur": True, "codes": []}


@scenario("scolaire_ferme", "school address verification is not open yet: the education card shows no form")
def scolaire_ferme(donnees, maintenant):
    donnees["scolaire"]["envoi_possible"] = False


@scenario("scolaire_a_renouveler", "an active student status that ends in 10 days and asks to be renewed")
def scolaire_a_renouveler(donnees, maintenant):
    _statut_scolaire(donnees, maintenant, "etudiant", "alex@etu.univ-demo.fr", 10 * JOUR)


@scenario("scolaire_termine", "a student status that ended 5 days ago: verified, no longer active, to renew")
def scolaire_termine(donnees, maintenant):
    _statut_scolaire(donnees, maintenant, "etudiant", "alex@etu.univ-demo.fr", -5 * JOUR)


@scenario("enseignant_en_attente", "a verified teacher address that the team has not approved yet: no classes")
def enseignant_en_attente(donnees, maintenant):
    _statut_scolaire(donnees, maintenant, "enseignant", "prof@demo.edu", ANNEE, approuve=False)


@scenario("enseignant_classes", "an approved teacher with one open and one closed class")
def enseignant_classes(donnees, maintenant):
    _statut_scolaire(donnees, maintenant, "enseignant", "prof@demo.edu", ANNEE)
    donnees["scolaire"]["classes"] = [
        {"code": "CL-LUMI", "nom": "Lumière 1", "semaines": 16, "eleves": 40, "cree_a": maintenant - 20 * JOUR, "actif": True},
        {"code": "CL-RNDR", "nom": "Rendu 2024", "semaines": 12, "eleves": 25, "cree_a": maintenant - 200 * JOUR, "actif": False},
    ]
