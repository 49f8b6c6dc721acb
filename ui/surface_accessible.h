#pragma once
// The play surface as a screen reader finds it: Image2 with every part of the surface as an
// accessible child (the 81 squares, the twenty hand cells, the four faces and the four buttons)
// with its name, its states and a press action that does what a click on it does. The keyboard
// cursor's part is the focused child, so that moving the cursor is announced.

namespace korvani {

class SurfaceView;

// Has Qt make Image2's accessible interface when a screen reader (or a suite) first asks for
// it; calling it again changes nothing.
void InstallSurfaceAccessibility();

// After a repaint: tells a screen reader of each part whose name or states changed.
void AnnounceSurfaceChanges(SurfaceView& view);

// After the cursor moved: tells a screen reader that the focus is on its part now, or on the
// surface when the cursor is hidden.
void AnnounceCursor(SurfaceView& view);

}  // namespace korvani
