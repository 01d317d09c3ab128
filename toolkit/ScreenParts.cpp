/*
 * Builds the labels, buttons and lines that screens have in common, so that one change here
 * reaches every caller. Each function makes its control on the given screen, and all but the line
 * then get a place in twips, a font and, except for plain text, a colour. The bare pointer goes
 * back to the caller; nothing here keeps or deletes it.
 */
#include "toolkit/ScreenParts.h"
#include "toolkit/Colors.h"
#include "toolkit/Fonts.h"

namespace qs::parts {

Label* title(QWidget* screen, const QString& caption, int left, int top, int width, int height)
{
    auto* l = new Label(screen, caption);
    l->setTwipsGeometry(left, top, width, height);
    l->setFont(fonts::comicSans(36, true));
    l->setForeColor(colors::titleNavy());
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return l;
}

Label* prompt(QWidget* screen, const QString& caption, int left, int top, int width, int height, double points)
{
    auto* l = new Label(screen, caption);
    l->setTwipsGeometry(left, top, width, height);
    l->setFont(fonts::comicSans(points, true));
    l->setForeColor(colors::promptRed());
    return l;
}

Label* text(QWidget* screen, const QString& caption, int left, int top, int width, int height, double points)
{
    auto* l = new Label(screen, caption);
    l->setTwipsGeometry(left, top, width, height);
    l->setFont(fonts::comicSans(points));
    return l;
}

CommandButton* navButton(QWidget* screen, const QString& caption, int left, int top, int width, int height)
{
    auto* b = new CommandButton(screen, caption);
    b->setTwipsGeometry(left, top, width, height);
    b->setFont(fonts::comicSans(9.75, true));
    b->setButtonColor(colors::screenBlue());
    return b;
}

CommandButton* choiceButton(QWidget* screen, const QString& caption, int left, int top, const QColor& colour,
                            double points, bool bold)
{
    auto* b = new CommandButton(screen, caption);
    // Callers cannot choose the size: at 15 twips per pixel it is 200 by 77 pixels, as 1150 / 15 =
    // 76.7.
    b->setTwipsGeometry(left, top, 3000, 1150);
    b->setFont(fonts::comicSans(points, bold));
    b->setButtonColor(colour);
    return b;
}

Line* rule(QWidget* screen, int y, int x1, int x2)
{
    // One y serves both ends, which keeps the line level.
    return new Line(screen, x1, y, x2, y);
}

} // namespace qs::parts
