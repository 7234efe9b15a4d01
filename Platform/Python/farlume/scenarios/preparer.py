"""Starting states for the page that prepares and analyses the renders."""

from . import scenario  # noqa: F401
