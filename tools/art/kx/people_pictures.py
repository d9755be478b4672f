"""Pictures: people_pictures."""


def build():
    pass
