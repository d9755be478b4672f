"""Pictures: endings."""


def build():
    pass
