#pragma once
#include "toolkit/CommandButton.h"
#include "toolkit/Label.h"
#include "toolkit/Line.h"

namespace qs::parts {

// The pieces that every screen draws alike.

// A centred title in "Comic Sans MS" 36 bold navy.
Label* title(QWidget* screen, const QString& caption, int left, int top, int width, int height);
// A prompt label in "Comic Sans MS" bold dark red.
Label* prompt(QWidget* screen, const QString& caption, int left, int top, int width, int height, double points);
// A plain label in "Comic Sans MS", the default text colour.
Label* text(QWidget* screen, const QString& caption, int left, int top, int width, int height, double points);
// A navigation button ("Help", "Home", "Back", the exit button): "Comic Sans
// MS" 9.75 bold on the screen's colour, 1932 by 732 twips unless given.
CommandButton* navButton(QWidget* screen, const QString& caption, int left, int top, int width = 1932,
                         int height = 732);
// A large choice button, 3000 by 1150 twips, in one of the four light colours.
CommandButton* choiceButton(QWidget* screen, const QString& caption, int left, int top, const QColor& colour,
                            double points = 15.75, bool bold = false);
// A horizontal rule across the screen at the given height.
Line* rule(QWidget* screen, int y, int x1 = 0, int x2 = 14880);

} // namespace qs::parts
