#pragma once

namespace kestrune {

// Lets go of what a closed window left in Qt's caches: the font engines no
// shown text uses any more (with the font files they keep mapped), the
// style's cached pixmaps, and the heap they took. Qt keeps unused engines
// for as long as they cost under a few megabytes, a limit a tray program
// never reaches, so the window's fonts would stay for the whole session.
// Main thread; call on a turn after the window is gone.
void releaseUnusedCaches();

} // namespace kestrune
