# The Windows program under Wine on a virtual X server: the same real key events.
