# Renders assets/sound into sound files.
