"""A scripted stand-in of the `farlume` back end for the plug-in's tests.

A test sets the reply of each call name through `farlume.script` and reads
back the calls made and the language codes given; see script.py.
"""

from . import script  # noqa: F401  (so that `farlume.script` works after `import farlume`)
