"""The tour's render steps: the main road of one request, starting from the renders of the
open project: analyze them, after which the estimate can be asked for."""

# The texts the steps look for, in the interface's languages (English when one is missing).
TEXTES = {
    "analyser": {"en": "Analyze", "fr": "Analyser", "es": "Analizar", "de": "Analysieren", "ja": "分析", "zh": "分析", "ko": "분석"},
    "estimer": {"en": "Estimate the cloud render", "fr": "Estimer le rendu dans le cloud", "es": "Estimar el render en la nube",
                "de": "Cloud-Rendering schätzen", "ja": "クラウドレンダーを見積もる", "zh": "估价云端渲染", "ko": "클라우드 렌더 견적 받기"},
}


def texte(visite, cle):
    variantes = TEXTES[cle]
    return variantes.get(visite.langue, variantes["en"])


def analyser(visite):
    visite.cliquer(texte(visite, "analyser"))
    visite.exiger(texte(visite, "estimer"))


ETAPES = [
    ("analyse", analyser),
]
