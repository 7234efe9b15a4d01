"""Starting states for the account page, the purchases and the codes."""

from . import scenario  # noqa: F401
