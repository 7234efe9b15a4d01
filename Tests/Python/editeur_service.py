"""One editor's simulated service in a process of its own, as each editor on a project has.

Reads one JSON command a line on its standard input and answers one JSON line:
  {"horloge": t}                    the editor's clock is now t
  {"appel": "name(args)", "langue": "en"}   the call's decoded reply
  {"ecrire": text}                  writes the state file as the service writes it
  {"pause": true}                   from now on, each write stops before it replaces the file:
                                    it says {"pause": temporary file} and goes on at the next line
"""

import ast
import base64
import json
import os
import sys

from farlume import etat, fichiers, horloge, langues, pont

instant = [0.0]
horloge.horloge_editeur = lambda: instant[0]


def dire(objet):
    print(json.dumps(objet), flush=True)


def remplacer_apres_pause(remplacer):
    def remplacer_en_pause(source, destination):
        dire({"pause": source})
        sys.stdin.readline()
        return remplacer(source, destination)
    return remplacer_en_pause


for ligne in sys.stdin:
    commande = json.loads(ligne)
    if "horloge" in commande:
        instant[0] = commande["horloge"]
        dire({})
    elif "appel" in commande:
        langues.fixer(commande.get("langue", "en"))
        appel = ast.parse(commande["appel"], mode="eval").body
        reponse = getattr(pont, appel.func.id)(*[ast.literal_eval(a) for a in appel.args])
        dire(json.loads(base64.b64decode(reponse).decode("utf-8")))
    elif "ecrire" in commande:
        try:
            fichiers.ecrire_atomique(etat.chemin_etat(), commande["ecrire"])
            dire({"fait": True})
        except OSError as panne:
            dire({"panne": str(panne)})
    elif commande.get("pause"):
        os.replace = remplacer_apres_pause(os.replace)
        dire({})
