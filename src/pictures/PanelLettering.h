#pragma once

#include "pictures/Lettering.h"

#include <QPainter>
#include <QPointF>
#include <QRect>
#include <QRegion>
#include <QString>

// The words on the main window's background, in its layout pixels: the
// badges' words over the status labels (TIME, MOVE, COUNT) and the rule at
// the foot of the side panel. Each comes with the area that holds the word
// and nothing but what its Erase* redraws there, so a drawn background can
// be lettered anew.

// The side panel: a light rounded column behind the badges and commands.
inline constexpr QRectF kSidePanel(32, 67, 176, 500);
void DrawSidePanelFace(QPainter& painter);

// The centre of the badge above a status label.
QPointF BadgeCentre(const QRect& label);
// A badge's blue disc with its gloss, the word's ground.
void DrawBadgeDisc(QPainter& painter, const QPointF& centre);
void DrawBadgeWord(QPainter& painter, const QPointF& centre, const QString& word, const LetteringOptions& options);
QRegion BadgeWordArea(const QPointF& centre);
void EraseBadgeWord(QPainter& painter, const QPointF& centre);

void DrawFootLine(QPainter& painter, const QString& line, const LetteringOptions& options);
QRegion FootLineArea();
void EraseFootLine(QPainter& painter);
