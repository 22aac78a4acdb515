"""Scores: their notation, their sound and the charts that are made from them."""
