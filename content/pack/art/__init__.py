"""Drawing: a picture's layers become one SVG document, which is rendered and perhaps packed into a sheet."""
