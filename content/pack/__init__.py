"""The packer: turns content/ into the files that the game ships and downloads (see docs/content.md)."""
