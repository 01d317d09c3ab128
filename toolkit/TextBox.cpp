#include "toolkit/TextBox.h"
#include <QKeyEvent>

namespace qs {

TextBox::TextBox(QWidget* parent, const QString& text) : TwipsWidget<QLineEdit>(text, parent)
{
    setFrame(true);
}

void TextBox::setBoxColors(const QColor& back, const QColor& fore)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, back);
    p.setColor(QPalette::Text, fore);
    setPalette(p);
}

static int characterCode(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Backspace:
        return 8;
    default:
        break;
    }
    const QString text = event->text();
    if (text.size() == 1 && text.at(0).isPrint())
        return text.at(0).unicode();
    return 0;
}

void TextBox::typeKey(int keyAscii)
{
    int code = keyAscii;
    if (keyPress)
        keyPress(code);
    if (code == 0)
        return;
    if (code == 13) {
        Q_EMIT returnPressed();
        return;
    }
    if (code == 8) {
        backspace();
        return;
    }
    insert(QString(QChar(code)));
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    const int code = characterCode(event);
    if (code == 0 || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    typeKey(code);
}

} // namespace qs
