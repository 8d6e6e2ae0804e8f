#pragma once

class QWidget;

// Makes everything of the top-level window outside its rounded outline (a
// rounded rectangle of its size with corner ellipses ellipseWidth x
// ellipseHeight) transparent, whatever its controls paint there. For window
// systems that take a mask only as the input region (Wayland). Call before
// the window is first shown, after its controls exist: controls added later
// must keep out of the corners.
void InstallOutlineCutout(QWidget* window, int ellipseWidth, int ellipseHeight);
