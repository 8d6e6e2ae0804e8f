#pragma once

#include <QString>

#include <random>

// Names a player might type for a record: short and long, plain and
// non-ASCII (accents, Cyrillic, CJK, right-to-left, emoji beyond the basic
// plane, combining marks), and text that a settings file must escape.
QString RandomPlayerName(std::mt19937& random);
