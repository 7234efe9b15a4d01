"""Starting states for the tracking and retrieval page."""

from . import scenario  # noqa: F401
