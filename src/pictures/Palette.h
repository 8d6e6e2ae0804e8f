#pragma once

#include <QColor>

// The colours the pictures share, so that buttons, badges, title bands and
// boards look like one set.
namespace Palette {

// The dialogs' window colour; plates and emblems sit on it.
inline const QColor DialogFace(237, 237, 237);

// Deep blue of the badges, title bands and window buttons.
inline const QColor BlueLight(74, 144, 226);
inline const QColor Blue(29, 95, 174);
inline const QColor BlueDark(13, 52, 112);
inline const QColor BlueNight(8, 33, 74);

// Orange accents: grid lines, panel border, highlighted lettering.
inline const QColor Orange(238, 128, 22);
inline const QColor OrangeDeep(206, 98, 10);
inline const QColor OrangeLetter(255, 150, 30);
inline const QColor YellowLetter(255, 226, 64);

// Grey metal of the button plates.
inline const QColor MetalTop(214, 219, 226);
inline const QColor MetalMid(150, 158, 170);
inline const QColor MetalLow(112, 120, 133);
inline const QColor MetalEdge(72, 79, 90);

// Main window surface.
inline const QColor FrameLight(246, 249, 253);
inline const QColor FrameMid(221, 231, 243);
inline const QColor FrameDeep(188, 206, 228);
inline const QColor FrameEdge(120, 146, 182);

// Dark frame of a selected preview.
inline const QColor SelectFrame(22, 34, 64);

} // namespace Palette
