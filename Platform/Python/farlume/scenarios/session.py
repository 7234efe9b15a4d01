"""Starting states for the reserved cards and the background sync."""

from . import scenario  # noqa: F401
