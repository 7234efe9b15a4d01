"""Starting states for the e-mail, creator, report and education cards."""

from . import scenario  # noqa: F401
