"""Starting states for the quote page and the benchmark."""

from . import scenario  # noqa: F401
