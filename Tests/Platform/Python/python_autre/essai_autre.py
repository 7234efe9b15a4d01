"""A module only the second test folder holds."""

NOM = "autre"
