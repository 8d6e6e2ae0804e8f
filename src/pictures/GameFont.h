#pragma once

// The game's typeface: Liberation Sans 2, metric-compatible with Arial, the
// face the windows were laid out in. The program carries its regular and
// bold faces in its resources, and every text the game sets asks for this
// family first, so the texts are measured and drawn from the same files on
// every system (where Arial is missing, or stands for another face, as under
// wine). The artwork generator letters the pictures with the same files.
namespace GameFont {

inline constexpr const char* kFamily = "Liberation Sans";

// The carried faces, under this folder of the resources.
inline constexpr const char* kResourceFolder = ":/fonts/";
inline constexpr const char* kFaces[] = {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"};

} // namespace GameFont
