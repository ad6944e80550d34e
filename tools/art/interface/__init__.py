"""The art of the screens. Each family has a `sprites()` that yields (path, sprite)."""
