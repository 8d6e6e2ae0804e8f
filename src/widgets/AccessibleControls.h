#pragma once

// What a screen reader is told of the controls that draw themselves: a
// chosen-one-of-a-group picture is a radio button, a status label says its
// caption and its value. Installed once, before the first window is shown;
// later calls do nothing.
void InstallControlAccessibility();
