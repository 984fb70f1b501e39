# Rasterises assets/art into atlases.
