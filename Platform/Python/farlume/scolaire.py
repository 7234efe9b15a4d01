"""Student and teacher pricing: a school address proved by a code, yearly
renewal, school requests and a teacher's classes."""

import secrets

from . import confirmation, formats, horloge
from .langues import texte
from .devis import RABAIS_ETUDIANT_PCT
from .reponses import erreur_connexion

ECOLES_CONNUES = ("univ-demo.fr", "demo.edu")
DUREE_STATUT_S = 365 * 86400
PREAVIS_RENOUVELLEMENT_S = 30 * 86400
CREDITS_ETUDIANT_CENTS = 1500
PLAFOND_MOIS_CENTS = 4000
ALPHABET_CLASSE = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789"


def _ecole_connue(domaine):
    return any(domaine == d or domaine.endswith("." + d) for d in ECOLES_CONNUES)


def _texte_classe(classe):
    return texte("%s · %d week(s) · up to %d students · code %s · until %s", "%s · %d semaine(s) · %d élèves au plus · code %s · jusqu'au %s") % (
        classe["nom"], classe["semaines"], classe["eleves"], classe["code"], horloge.date(classe["cree_a"] + classe["semaines"] * 7 * 86400))


def _envoi_possible(s):
    return s.get("envoi_possible", True)


def _pas_ouvert():
    return {"erreur": texte("Verification of school addresses is not open yet.", "La vérification des adresses scolaires n'est pas encore ouverte.")}


def scolaire(etat):
    if not etat.connecte():
        return erreur_connexion()
    s = etat.d["scolaire"]
    maintenant = horloge.maintenant()
    actif = s["verifie"] and maintenant < s["expire_a"]
    enseignant = s["role"] == "enseignant"
    if actif and enseignant and not s["approuve"]:
        statut = texte("Teacher address verified (%s): our team approves teacher accounts within 2 working days.",
                       "Adresse enseignant vérifiée (%s) : notre équipe approuve les comptes enseignants sous 2 jours ouvrés.") % s["adresse"]
    elif actif:
        statut = (texte("Teacher pricing active until %s (%s).", "Tarif enseignant actif jusqu'au %s (%s).") if enseignant
                  else texte("Student pricing active until %s (%s).", "Tarif étudiant actif jusqu'au %s (%s).")) % (horloge.date(s["expire_a"]), s["adresse"])
    elif s["verifie"]:
        statut = texte("Status ended on %s: renew it with the same address.", "Statut terminé le %s : renouvelez-le avec la même adresse.") % horloge.date(s["expire_a"])
    elif s["code_sha256"]:
        statut = texte("Code sent to %s: enter it below.", "Code envoyé à %s : entrez-le ci-dessous.") % s.get("adresse_demandee", s["adresse"])
    else:
        statut = texte("Prove your school address to get the student or teacher pricing.", "Prouvez votre adresse scolaire pour obtenir le tarif étudiant ou enseignant.")
    return {
        "actif": actif, "verifie": s["verifie"], "approuve": s["approuve"], "envoi_possible": _envoi_possible(s), "role": s["role"],
        "texte": statut,
        "texte_plafond": texte("−%d%% on Normal renders, up to %s of discount per month.", "−%d %% sur les rendus Normal, jusqu'à %s de rabais par mois.")
        % (RABAIS_ETUDIANT_PCT, formats.montant(PLAFOND_MOIS_CENTS)),
        "a_renouveler": s["verifie"] and s["expire_a"] - maintenant < PREAVIS_RENOUVELLEMENT_S,
        "renouvellement_en_cours": s["renouvellement"],
        "texte_echeance": texte("Your status ends on %s: renew it to keep the pricing.", "Votre statut se termine le %s : renouvelez-le pour garder le tarif.")
        % horloge.date(s["expire_a"]) if s["verifie"] else "",
        "classes": [{"actif": c["actif"], "code": c["code"], "texte": _texte_classe(c)} for c in s["classes"]],
    }


def demander_scolaire(etat, adresse, role, code_classe):
    if not etat.connecte():
        return erreur_connexion()
    if not _envoi_possible(etat.d["scolaire"]):
        return _pas_ouvert()
    adresse = adresse.strip()
    if not confirmation.adresse_valide(adresse):
        return {"erreur": texte("This school address does not look right.", "Cette adresse scolaire ne semble pas correcte.")}
    domaine = adresse.rpartition("@")[2].lower()
    if not _ecole_connue(domaine):
        return {"erreur": texte("This school is not in our list yet.", "Cet établissement n'est pas encore dans notre liste."),
                "demande_ecole": True, "domaine": domaine}
    if len(code_classe.strip()) > 20:
        return {"erreur": texte("This class code is not valid.", "Ce code de classe n'est pas valide.")}
    s = etat.d["scolaire"]
    reponse = confirmation.envoyer(etat, s, adresse)
    if "erreur" not in reponse:
        # The status keeps its proven address until the new one is confirmed.
        s.update(adresse_demandee=adresse, role_demande=role, classe_demandee=code_classe.strip(), renouvellement=False)
    return reponse


def confirmer_scolaire(etat, code):
    if not etat.connecte():
        return erreur_connexion()
    s = etat.d["scolaire"]
    erreur = confirmation.verifier(s, code)
    if erreur:
        return {"erreur": erreur}
    maintenant = horloge.maintenant()
    if s["renouvellement"]:
        s.update(expire_a=max(s["expire_a"], maintenant) + DUREE_STATUT_S, renouvellement=False)
        return {"message": texte("Status renewed until %s.", "Statut renouvelé jusqu'au %s.") % horloge.date(s["expire_a"])}
    role = s.get("role_demande", "etudiant")
    s.update(verifie=True, adresse=s.get("adresse_demandee", s["adresse"]), role=role, approuve=role == "enseignant", expire_a=maintenant + DUREE_STATUT_S)
    if role == "etudiant" and not s["credit_offert"]:
        s["credit_offert"] = True
        etat.mouvement("offert_etudiant", CREDITS_ETUDIANT_CENTS)
        return {"message": texte("Student pricing active: %s of credits offered.", "Tarif étudiant actif : %s de crédits offerts.") % formats.montant(CREDITS_ETUDIANT_CENTS)}
    return {"message": texte("Pricing active until %s.", "Tarif actif jusqu'au %s.") % horloge.date(s["expire_a"])}


def renouveler_scolaire(etat):
    if not etat.connecte():
        return erreur_connexion()
    s = etat.d["scolaire"]
    if not s["verifie"]:
        return {"erreur": texte("Prove your school address first.", "Prouvez d'abord votre adresse scolaire.")}
    if not _envoi_possible(s):
        return _pas_ouvert()
    reponse = confirmation.envoyer(etat, s, s["adresse"])
    if "erreur" not in reponse:
        s["renouvellement"] = True
    return reponse


def demander_ecole(etat, nom, site):
    if not etat.connecte():
        return erreur_connexion()
    nom, site = nom.strip(), site.strip()
    if not nom or len(nom) > 120 or len(site) > 200:
        return {"erreur": texte("Give the school's name (and its website if you know it).", "Donnez le nom de l'établissement (et son site si vous le connaissez).")}
    etat.d["scolaire"]["ecoles_demandees"].append({"a": horloge.maintenant(), "nom": nom, "site": site})
    return {"message": texte("Request sent for %s: we check it and add it within 2 working days.", "Demande envoyée pour %s : nous la vérifions et l'ajoutons sous 2 jours ouvrés.") % nom}


def creer_classe(etat, nom, semaines, eleves):
    if not etat.connecte():
        return erreur_connexion()
    s = etat.d["scolaire"]
    if not (s["verifie"] and s["approuve"] and s["role"] == "enseignant" and horloge.maintenant() < s["expire_a"]):
        return {"erreur": texte("Classes are for approved teachers.", "Les classes sont réservées aux enseignants approuvés.")}
    nom = nom.strip()
    if not nom or len(nom) > 80:
        return {"erreur": texte("Give the class a name (80 characters at most).", "Donnez un nom à la classe (80 caractères au plus).")}
    code = "CL-" + "".join(secrets.choice(ALPHABET_CLASSE) for _ in range(4))
    s["classes"].append({"code": code, "nom": nom, "semaines": semaines, "eleves": eleves, "cree_a": horloge.maintenant(), "actif": True})
    return {"message": texte("Class created: give the code %s to your students.", "Classe créée : donnez le code %s à vos élèves.") % code}


def fermer_classe(etat, code):
    if not etat.connecte():
        return erreur_connexion()
    for classe in etat.d["scolaire"]["classes"]:
        if classe["code"] == code:
            if not classe["actif"]:
                return {"erreur": texte("This class is already closed.", "Cette classe est déjà fermée.")}
            classe["actif"] = False
            return {"message": texte("Class %s closed.", "Classe %s fermée.") % code}
    return {"erreur": texte("This class does not exist.", "Cette classe n'existe pas.")}
