"""Pictures: items."""


def build():
    pass
