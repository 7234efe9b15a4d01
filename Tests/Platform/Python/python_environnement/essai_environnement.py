"""Reachable only through PYTHONPATH, which the editor's Python must ignore."""
