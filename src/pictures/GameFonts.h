#pragma once

// Registers the faces of the game's typeface that the program carries
// (pictures/GameFont.h) with Qt's font database, once. Runs before the
// first text is measured, when the first dialog is shown: registering
// loads the font system, which a start does not need for anything else.
// Returns whether every face is registered.
bool LoadGameFonts();
