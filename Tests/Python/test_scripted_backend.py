"""The scripted back end that the plug-in's own tests drive."""

import base64

import pytest

from conftest import b64, decoder

# The expression the plug-in evaluates for each call.
EXPRESSION = ("__import__('farlume.langues', fromlist=['langues']).fixer('%s') or "
              "__import__('farlume.pont', fromlist=['pont']).%s")


def evaluer(langue, texte_appel):
    return eval(EXPRESSION % (langue, texte_appel))  # the plug-in's own expression, as a test input


def test_calls_are_recorded_as_the_plugin_writes_them(scripte):
    assert evaluer("fr", "jobs()") == "e30="
    evaluer("fr", "choisir_niveau('rush')")
    evaluer("en", "accepter(1, 1)")
    evaluer("ko", "basculer_plan(2, '%s')" % b64("sh010"))
    evaluer("ko", "reserver_session('rtx5090', 2, 60, 0, 1)")
    assert scripte.script.appels() == [
        "jobs()", "choisir_niveau('rush')", "accepter(1, 1)", "basculer_plan(2, 'c2gwMTA=')",
        "reserver_session('rtx5090', 2, 60, 0, 1)"]
    assert scripte.script.langues() == ["fr", "fr", "en", "ko", "ko"]
    assert scripte.script.appels_json().startswith('["jobs()", "choisir_niveau(\'rush\')"')


def test_scripted_replies(scripte):
    script = __import__("farlume").script
    script.repondre("jobs", {"jobs": [{"nom": "SEQ_Intro", "coche": True}], "gpu_local": "RTX"})
    script.repondre_json("estimer", '{"erreur": "mesurer", "code": "benchmark_requis", "vide": null}')
    script.repondre_suite("etat_benchmark", [{"en_cours": True, "pct": 0.5}, {"fini": True}])
    assert decoder(evaluer("en", "jobs()"))["jobs"][0]["coche"] is True
    assert decoder(evaluer("en", "jobs()"))["gpu_local"] == "RTX"
    assert decoder(evaluer("en", "estimer()")) == {"erreur": "mesurer", "code": "benchmark_requis", "vide": None}
    assert [decoder(evaluer("en", "etat_benchmark()")) for _ in range(3)] == [
        {"en_cours": True, "pct": 0.5}, {"fini": True}, {"fini": True}]
    assert decoder(evaluer("en", "compte()")) == {}


@pytest.mark.parametrize("brut", ["not base64", base64.b64encode(b"[1, 2]").decode(), 42])
def test_raw_replies_are_returned_as_they_are(scripte, brut):
    scripte.script.repondre_brut("jobs", brut)
    assert evaluer("en", "jobs()") == brut


def test_a_scripted_failure_raises_and_is_still_recorded(scripte):
    scripte.script.lever("suivi", "service down")
    with pytest.raises(RuntimeError, match="service down"):
        evaluer("en", "suivi()")
    assert scripte.script.appels() == ["suivi()"]


def test_clearing_forgets_replies_calls_and_languages(scripte):
    scripte.script.repondre("jobs", {"jobs": []})
    evaluer("de", "jobs()")
    scripte.script.effacer()
    assert (scripte.script.appels(), scripte.script.langues()) == ([], [])
    assert evaluer("de", "jobs()") == "e30="


def test_the_service_answers_the_plugin_expression_too(service):
    reponse = decoder(eval(EXPRESSION % ("fr", "entete()")))
    assert reponse["connecte"] is True
    assert service.langues.code() == "fr"
