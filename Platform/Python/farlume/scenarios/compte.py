"""Starting states for the account page, the purchases and the codes."""

from .registre import scenario

JOUR = 86400


@scenario("deconnecte", "Signed out: the account page asks for the account key (the demo key is in the README).")
def deconnecte(donnees, maintenant):
    donnees["compte"].update(connecte=False, cle_sel="", cle_empreinte="")


@scenario("stockage_alerte", "Cloud storage almost full: the account page's storage note turns orange.")
def stockage_alerte(donnees, maintenant):
    donnees["projet"].update(copie="garder", octets_stockes=46_500_000_000)


@scenario("achats_indisponibles", "Card payments paused: the purchase card says why and offers no button.")
def achats_indisponibles(donnees, maintenant):
    donnees["achats_suspendus"] = True


@scenario("achat_en_attente", "Payments held by the bank: a purchase stays pending and the balance never moves.")
def achat_en_attente(donnees, maintenant):
    donnees["paiements_retenus"] = True
    donnees["achats"].append({"a": maintenant - 120, "cents": 2500, "credite": False})


@scenario("compte_ancien", "An account older than a year: creator codes are refused (new accounts only).")
def compte_ancien(donnees, maintenant):
    donnees["cree_a"] = maintenant - 400 * JOUR


@scenario("code_createur_utilise", "A creator code already used: any other creator code is refused (one per account).")
def code_createur_utilise(donnees, maintenant):
    if "ANNA3D" not in donnees["codes_utilises"]:
        donnees["codes_utilises"].append("ANNA3D")


@scenario("historique_long", "A long history: 150 more account movements, for scrolling the account page.")
def historique_long(donnees, maintenant):
    anciens = []
    for numero in range(150):
        debit = numero % 3 != 0
        cents = -(300 + 7 * numero) if debit else 2000
        anciens.append({"a": maintenant - (200 - numero) * JOUR, "genre": "rendu" if debit else "achat",
                        "cents": cents, "ref": "C-%d" % (500 + numero) if debit else ""})
    compte = donnees["compte"]
    # Older than the demo's own movements, and booked, so that the balance matches the history.
    compte["mouvements"][:0] = anciens
    compte["solde_cents"] += sum(m["cents"] for m in anciens)
