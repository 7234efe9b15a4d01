"""Farlume's simulated cloud service, as the editor plug-in reaches it.

The plug-in evaluates one expression per call: `farlume.langues.fixer(code)`
then one function of `farlume.pont`, which returns the Base64 of a UTF-8 JSON
object. Everything the service knows lives in one small state, kept in memory
and in `<Saved>/Farlume/service.json`.
"""
