"""Pictures: events."""


def build():
    pass
