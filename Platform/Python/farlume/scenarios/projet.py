"""Starting states for the project page and the other computers."""

from . import scenario  # noqa: F401
