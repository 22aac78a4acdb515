#pragma once

enum EBGM : int;

/// Loads a slot with its own file. The two hardest challenge slots have none and stay empty.
void loadMenuMusic(EBGM slot);

/// Loads the slot when that is still to do, and cross-fades to it. An empty slot fades the music out.
void playMenuMusic(EBGM slot);

void fadeOutMusic();
